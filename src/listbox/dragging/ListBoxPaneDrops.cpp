// The list pane's drop operations: a reorder drag of the list's own rows
// goes to its RowReorder first.
#include "listbox/pane/ListBoxPane.h"

// The reorder goes first; the scrolling list's edges and the delegate last.
bool ListBoxPane::DragOver(int32_t x, int32_t y, RuntimeObject* dragItem) {
  reorder_.DragOver(x, y);
  return NuListboxPane::DragOver(x, y, dragItem);
}

// A reorder scrolls one row per DragOver in its own, wider zones.
bool ListBoxPane::ScrollsAtDragEdges() { return !reorder_.Active(); }

void ListBoxPane::DropObject(int32_t x, int32_t y, RuntimeObject* dragItem) {
  if (reorder_.DropObject(dragItem)) NuListboxPane::DropObject(x, y, dragItem);
}

void ListBoxPane::DragExit(RuntimeObject* dragItem) {
  reorder_.DragExit();
  NuListboxPane::DragExit(dragItem);
}

SubPane* ListBoxPane::FindDropTarget(int32_t screenX, int32_t screenY, RuntimeObject* dragItem) {
  if (reorder_.Active()) return this;
  return NuListboxPane::FindDropTarget(screenX, screenY, dragItem);
}
