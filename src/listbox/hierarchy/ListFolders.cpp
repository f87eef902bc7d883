#include "listbox/hierarchy/ListFolders.h"

#include "graphics/port/ActivePort.h"
#include "listbox/pane/ListBoxPane.h"

int32_t ListFolders::Depths::Count() const { return const_cast<ListBoxPane&>(list_).RowCount(); }

int16_t ListFolders::Depths::Depth(int32_t row) const {
  ListRow* record = list_.RowRecord(row);
  return record ? record->depth : 0;
}

int32_t ListFolders::IndexNow(const ListRow* record, int32_t hint) const {
  return list_.Rows().IndexOf(record, hint);
}

bool ListFolders::IsExpanded(int32_t row) const {
  ListRow* record = list_.RowRecord(row);
  return record && record->expandState == kExpandedFolder;
}

int32_t ListFolders::SubtreeEnd(int32_t row) const { return ::SubtreeEnd(Depths(list_), row); }

int16_t ListFolders::Depth(int32_t row) const { return Depths(list_).Depth(row); }

NewRowPlace ListFolders::PlaceForNewRow() const {
  const ListBoxPane::ChildrenEnd& end = list_.OpeningChildrenEnd();
  int32_t folder = list_.ExpandingRow();
  if (list_.ExpandDepth() > 0 && end.folder == folder && end.changes == list_.Rows().Changes() &&
      list_.RowRecord(folder))
    return {false, end.index, static_cast<int16_t>(Depth(folder) + 1)};
  return PlaceNewRow(Depths(list_), list_.ExpandDepth(), folder);
}

// A child one level deeper than its folder ends the folder's children one
// row further on, unless something else changed the rows meanwhile.
void ListFolders::RowPlaced(const NewRowPlace& place, uint32_t changesBefore) {
  if (place.append || list_.Rows().Changes() != changesBefore + 1) return;
  list_.OpeningChildrenEnd() = {list_.ExpandingRow(), list_.Rows().Changes(), place.index + 1};
}

// Handlers already see the folder open while they add its children.
bool ListFolders::Expand(int32_t row) {
  ListRow* record = list_.RowRecord(row);
  if (!record || record->expandState != kCollapsedFolder) return false;
  record->expandState = kExpandedFolder;
  list_.FireExpandRow(row);
  list_.RowLayoutChanged(row);
  return true;
}

// The CollapseRow handler sees the children still there; a handler that
// removed the folder itself leaves nothing more to do.
bool ListFolders::Collapse(int32_t row) {
  ListRow* record = list_.RowRecord(row);
  if (!record || record->expandState != kExpandedFolder) return false;
  list_.FireCollapseRow(row);
  row = IndexNow(record, row);
  if (row < 0) return true;
  record->expandState = kCollapsedFolder;
  RemoveChildRows(row);
  list_.RowLayoutChanged(row);
  return true;
}

// The children go as one removal: one selection change however many of them
// were selected.
void ListFolders::RemoveChildRows(int32_t row) {
  ListRow* folder = list_.RowRecord(row);
  if (!folder || !list_.Hierarchical() || list_.RemoveRows(row + 1, SubtreeEnd(row) - row - 1)) return;
  int16_t depth = folder->depth;
  while (ListRow* child = list_.RowRecord(row + 1)) {
    if (child->depth <= depth) return;
    list_.RemoveRow(row + 1);
    // A removal already under way further up keeps its row: stop rather than spin.
    if (list_.RowRecord(row + 1) == child) return;
  }
}

bool ListFolders::DisclosureClick(ListRow* record, int32_t row, int32_t x, int32_t y) {
  Rect16 rect{};
  if (!record || !list_.RowRect(row, &rect)) return false;
  FolderBox box = DisclosureBox(record->depth, list_.Record(0).left - rect.left, list_.RowHeight());
  if (!InDisclosureBox(box, x, y)) return false;
  if (record->expandState == kExpandedFolder) {
    list_.FireCollapseRow(row);
    int32_t now = IndexNow(record, row);
    if (now < 0) {
      list_.InvalidateCell(-1, -1);
    } else {
      record->expandState = kCollapsedFolder;
      RemoveChildRows(now);
    }
  } else {
    record->expandState = kExpandedFolder;
    list_.FireExpandRow(row);
  }
  list_.RowLayoutChanged(row);
  EndCurrentGraphicsPort();  // one a handler drew through
  return true;
}

bool ListFolders::ExpandCollapseKey(uint32_t character) {
  switch (FolderKeyFor(character, list_.Hierarchical(), list_.SelectedCount() > 0)) {
    case FolderKey::Collapse: return Collapse(list_.FirstSelectedRow());
    case FolderKey::Expand: return Expand(list_.FirstSelectedRow());
    default: return false;
  }
}

void ListFolders::SetFolder(int32_t row, bool folder) {
  ListRow* record = list_.RowRecord(row);
  if (!record || (record->expandState != kPlainRow) == folder) return;
  if (!folder && record->expandState == kExpandedFolder) {
    Collapse(row);
    row = IndexNow(record, row);
    if (row < 0) return;
  }
  record->expandState = folder ? kCollapsedFolder : kPlainRow;
  list_.InvalidateRow(row);
}
