#pragma once
// Opening and closing folder rows of a list pane: the pane's keys, clicks and
// the Listbox exports reach them through this header.
#include <cstdint>

#include "listbox/hierarchy/FolderRules.h"

class ListBoxPane;
struct ListRow;

// A view of the pane's rows; it keeps no state of its own, so every step
// re-reads the rows that event handlers may have changed.
class ListFolders {
 public:
  explicit ListFolders(ListBoxPane& list) : list_(list) {}

  bool IsExpanded(int32_t row) const;
  // False unless the row is a collapsed folder of an unbound list.
  bool Expand(int32_t row);
  // False unless the row is an expanded folder of an unbound list.
  bool Collapse(int32_t row);
  // The deeper rows after the folder go as one removal.
  void RemoveChildRows(int32_t row);
  int32_t SubtreeEnd(int32_t row) const;
  int16_t Depth(int32_t row) const;
  // A press on a folder row (relative to the row's rectangle): true when it
  // hit the disclosure box and toggled the folder.
  bool DisclosureClick(ListRow* record, int32_t row, int32_t x, int32_t y);
  bool ExpandCollapseKey(uint32_t character);
  // Where a row the application adds now goes; the children an opening
  // folder is given one after another are placed without a walk of those
  // already there.
  NewRowPlace PlaceForNewRow() const;
  // After the row went there, with the rows' change count from before.
  void RowPlaced(const NewRowPlace& place, uint32_t changesBefore);
  // A plain row becomes a collapsed folder; a folder becomes plain, an open
  // one after it closed.
  void SetFolder(int32_t row, bool folder);

 private:
  class Depths : public FolderDepths {
   public:
    explicit Depths(const ListBoxPane& list) : list_(list) {}
    int32_t Count() const override;
    int16_t Depth(int32_t row) const override;

   private:
    const ListBoxPane& list_;
  };

  // The record's index now, -1 when a handler removed it.
  int32_t IndexNow(const ListRow* record, int32_t hint) const;

  ListBoxPane& list_;
};
