// The Listbox's row tags, pictures, folders and depths, and what lies under a point.
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "listbox/hierarchy/ListFolders.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"

namespace {

// The pane when the row is one of its rows; OutOfBounds raised otherwise.
ListBoxPane* RowPane(RuntimeObject* list, int32_t row) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return nullptr;
  if (row < 0 || row >= pane->RowCount()) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  return pane;
}

ListRow* RowOf(RuntimeObject* list, int32_t row) {
  ListBoxPane* pane = RowPane(list, row);
  return pane ? pane->RowRecord(row) : nullptr;
}

ListBoxPane* PaneForGeometry(RuntimeObject* list) {
  ListBoxPane* pane = ListboxPaneOf(list);
  QV_CHECK_TEXT(pane, "lb");
  return pane;
}

}  // namespace

QV_EXPORT RuntimeObject* ListGetRowTag(RuntimeObject* list, int32_t row) {
  ListRow* record = RowOf(list, row);
  RuntimeObject* tag = record ? record->tag : nullptr;
  RuntimeLockObject(tag);
  return tag;
}

QV_EXPORT RuntimeObject* DebuggerRowTagGetter(RuntimeObject* list, uint32_t packed) {
  return ListGetRowTag(list, static_cast<int32_t>(packed & 0xFFFFFF));
}

QV_EXPORT void ListSetRowTag(RuntimeObject* list, int32_t row, RuntimeObject* tag) {
  if (ListRow* record = RowOf(list, row)) ReplaceHeldObject(record->tag, tag);
}

QV_EXPORT RuntimeObject* listGetRowPicture(RuntimeObject* list, int32_t row) {
  ListBoxPane* pane = RowPane(list, row);
  RuntimeObject* picture = pane ? pane->RowPicture(row) : nullptr;
  RuntimeLockObject(picture);
  return picture;
}

QV_EXPORT void listSetRowPicture(RuntimeObject* list, int32_t row, RuntimeObject* picture) {
  if (ListBoxPane* pane = RowPane(list, row)) pane->SetRowPicture(row, picture);
}

QV_EXPORT uint8_t listGetExpanded(RuntimeObject* list, int32_t row) {
  ListBoxPane* pane = RowPane(list, row);
  return pane && ListFolders(*pane).IsExpanded(row);
}

QV_EXPORT void listSetExpanded(RuntimeObject* list, int32_t row, uint8_t value) {
  ListBoxPane* pane = RowPane(list, row);
  if (!pane) return;
  value ? ListFolders(*pane).Expand(row) : ListFolders(*pane).Collapse(row);
}

QV_EXPORT uint8_t listGetFolder(RuntimeObject* list, int32_t row) {
  ListRow* record = RowOf(list, row);
  return record && record->expandState != kPlainRow;
}

QV_EXPORT void listSetFolder(RuntimeObject* list, int32_t row, uint8_t value) {
  if (ListBoxPane* pane = RowPane(list, row)) ListFolders(*pane).SetFolder(row, value != 0);
}

QV_EXPORT int32_t listGetDepth(RuntimeObject* list, int32_t row) {
  ListRow* record = RowOf(list, row);
  return record ? record->depth : 0;
}

QV_EXPORT int32_t listRowFromXY(RuntimeObject* list, int32_t x, int32_t y) {
  ListBoxPane* pane = PaneForGeometry(list);
  int32_t row = -1, column = -1;
  return pane && pane->CellFromPoint(x, y, &row, &column) ? row : -1;
}

QV_EXPORT int32_t listColFromXY(RuntimeObject* list, int32_t x, int32_t y) {
  ListBoxPane* pane = PaneForGeometry(list);
  int32_t row = -1, column = -1;
  return pane && pane->CellFromPoint(x, y, &row, &column) ? column : -1;
}

QV_EXPORT int32_t ListGetRowHeight(RuntimeObject* list) {
  ListBoxPane* pane = PaneForGeometry(list);
  return pane ? pane->RowHeight() : 0;
}

QV_EXPORT int32_t ListGetHeaderHeight(RuntimeObject* list) {
  ListBoxPane* pane = PaneForGeometry(list);
  return pane ? pane->HeaderHeight() : 0;
}

QV_EXPORT int32_t listGetHeadingHeight(RuntimeObject* list) {
  ListBoxPane* pane = ListboxPaneOf(list);
  return pane && pane->HeaderVisible() ? pane->HeaderHeight() : 0;
}
