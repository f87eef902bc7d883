#pragma once
// The view delegate of each cell editor pane: the editor's object belongs to
// the list pane it edits for.
#include "app/windows/ViewDelegate.h"

class ListBoxPane;

class ListBoxPaneMixin : public ViewDelegate {
 public:
  explicit ListBoxPaneMixin(ListBoxPane& list) : list_(list) {}
  // The list pane for the editor's object, else nil.
  SubPane* PaneOwning(RuntimeObject* object) override;

 private:
  ListBoxPane& list_;
};
