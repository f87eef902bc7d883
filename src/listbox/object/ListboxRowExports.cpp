// The Listbox's rows and selection: adding, inserting, removing, reading
// rows, and the selected rows. Exports that end an open edit hold the pane:
// a CellAction handler may close the window.
#include <algorithm>
#include <new>

#include "app/panes/PaneHold.h"
#include "core/exceptions/Raise.h"
#include "listbox/hierarchy/ListFolders.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"
#include "strings/classic/StringDerivations.h"

namespace {

// The pane of a list whose rows the exports may change.
ListBoxPane* UnboundPane(RuntimeObject* list) {
  ListBoxPane* pane = ListboxPaneOf(list);
  return pane && !ListboxFieldsOf(list)->boundData ? pane : nullptr;
}

bool InRows(ListBoxPane* pane, int32_t row) { return row >= 0 && row < pane->RowCount(); }

ListCell* NewTextCell(StringRecord* text) {
  ListCell* cell = new (std::nothrow) ListCell(0);
  if (cell) cell->text = MORVstring(text);
  return cell;
}

// A row added while ExpandRow runs becomes the last child of the folder opening.
void AddRowWith(RuntimeObject* list, StringRecord* text, uint16_t expandState) {
  ListBoxPane* pane = UnboundPane(list);
  if (!pane) return;
  PaneHold hold(pane);
  ListFolders folders(*pane);
  NewRowPlace place = folders.PlaceForNewRow();
  if (place.append) {
    ListboxFieldsOf(list)->lastIndex = pane->AddRow(NewTextCell(text), 0, expandState);
    return;
  }
  uint32_t changes = pane->Rows().Changes();
  pane->InsertRow(place.index, NewTextCell(text), place.depth, expandState);
  folders.RowPlaced(place, changes);
  ListboxFieldsOf(list)->lastIndex = place.index;
}

void InsertRowWith(RuntimeObject* list, int32_t row, StringRecord* text, int32_t depth, uint16_t expandState) {
  ListBoxPane* pane = UnboundPane(list);
  if (!pane) return;
  PaneHold hold(pane);
  row = std::clamp(row, 0, pane->RowCount());
  pane->InsertRow(row, NewTextCell(text), static_cast<int16_t>(depth), expandState);
  ListboxFieldsOf(list)->lastIndex = row;
}

}  // namespace

QV_EXPORT void RuntimeListAddRow(RuntimeObject* list, StringRecord* text) { AddRowWith(list, text, kPlainRow); }

QV_EXPORT void RuntimeListAddParent(RuntimeObject* list, StringRecord* text) {
  AddRowWith(list, text, kCollapsedFolder);
}

QV_EXPORT void RuntimeListInsertRow(RuntimeObject* list, int32_t row, StringRecord* text, int32_t depth) {
  InsertRowWith(list, row, text, depth, kPlainRow);
}

QV_EXPORT void RuntimeListInsertParent(RuntimeObject* list, int32_t row, StringRecord* text, int32_t depth) {
  InsertRowWith(list, row, text, depth, kCollapsedFolder);
}

// Without a pane a list has no rows, so any row is out of range.
QV_EXPORT void RuntimeRemoveRow(RuntimeObject* list, int32_t row) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane || !InRows(pane, row)) {
    if (list) RaiseOutOfBoundsException();
    return;
  }
  if (ListboxFieldsOf(list)->boundData) return;
  PaneHold hold(pane);
  pane->RemoveRow(row);
  ListboxFieldsOf(list)->lastIndex = pane->RowCount() - 1;
}

QV_EXPORT void RuntimeListEmpty(RuntimeObject* list) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return;
  PaneHold hold(pane);
  pane->RemoveAllRows();
  ListboxFieldsOf(list)->lastIndex = pane->RowCount() - 1;
}

QV_EXPORT StringRecord* RuntimeGetRow(RuntimeObject* list, int32_t row) {
  ListBoxPane* pane = ListboxPaneOf(list);
  return pane ? pane->CellText(true, row, 0).RetainGet() : nullptr;
}

QV_EXPORT void RuntimeSetRow(RuntimeObject* list, int32_t row, StringRecord* text) {
  ListBoxPane* pane = UnboundPane(list);
  if (!pane) return;
  if (!InRows(pane, row)) {
    RaiseOutOfBoundsException();
    return;
  }
  if (ListCell* cell = pane->FindCell(row, 0, true)) cell->text = MORVstring(text);
  pane->InvalidateCell(row, 0);
}

QV_EXPORT int32_t listCountGetter(RuntimeObject* list) {
  ListBoxPane* pane = ListboxPaneOf(list);
  return pane ? pane->RowCount() : 0;
}

QV_EXPORT void RuntimeListResort(RuntimeObject* list) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return;
  PaneHold hold(pane);
  pane->SortByColumn(pane->SortColumn());
}

QV_EXPORT void listListDataInsertedRow(RuntimeObject* list, int32_t row) {
  if (ListBoxPane* pane = ListboxPaneOf(list)) pane->RowInserted(row);
}

QV_EXPORT void listListDataRemovedRow(RuntimeObject* list, int32_t row) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return;
  PaneHold hold(pane);
  pane->RowsRemoved(row, 1);
}

// While a cell is edited its row is the list's index.
QV_EXPORT int32_t listSelectionGetter(RuntimeObject* list) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return -1;
  if (pane->EditRow() != -1 && pane->EditColumn() != -1 && !pane->EndingEdit()) return pane->EditRow();
  return pane->FirstSelectedRow();
}

QV_EXPORT void listSelectionSetter(RuntimeObject* list, int32_t, int32_t row) {
  if (ListBoxPane* pane = ListboxPaneOf(list)) pane->NuListboxSelectRow(row, true);
}

QV_EXPORT int32_t listSelCountGetter(RuntimeObject* list) {
  ListBoxPane* pane = ListboxPaneOf(list);
  return pane ? pane->SelectedCount() : 0;
}

QV_EXPORT uint8_t listGetSelected(RuntimeObject* list, int32_t row) {
  ListBoxPane* pane = ListboxPaneOf(list);
  return pane && pane->IsRowSelected(row);
}

QV_EXPORT void listSetSelected(RuntimeObject* list, int32_t row, uint8_t value) {
  if (ListBoxPane* pane = ListboxPaneOf(list)) pane->SetRowSelected(row, value != 0);
}

QV_EXPORT StringRecord* listTextGetter(RuntimeObject* list) {
  ListBoxPane* pane = ListboxPaneOf(list);
  int32_t row = pane ? pane->FirstSelectedRow() : -1;
  return row < 0 ? nullptr : RuntimeGetRow(list, row);
}

QV_EXPORT void listTextSetter(RuntimeObject* list, int32_t, StringRecord* text) {
  ListBoxPane* pane = UnboundPane(list);
  int32_t row = pane ? pane->FirstSelectedRow() : -1;
  if (row < 0) return;
  if (ListCell* cell = pane->FindCell(row, 0, true)) cell->text = MORVstring(text);
  pane->InvalidateCell(row, 0);
}

// The editor's object shows as visible only while a cell is edited.
QV_EXPORT RuntimeObject* listActiveCellGetter(RuntimeObject* list) {
  ListBoxPane* pane = ListboxPaneOf(list);
  RuntimeObject* editor = pane ? pane->Editor().Object() : nullptr;
  if (!editor) return nullptr;
  ControlFieldsOf(editor)->visible = pane->Editor().IsOpen() ? 1 : 0;
  RuntimeLockObject(editor);
  return editor;
}

// The column count itself is accepted (the filler), but never column 64.
QV_EXPORT void listEditCell(RuntimeObject* list, int32_t row, int32_t column) {
  ListBoxPane* pane = UnboundPane(list);
  if (!pane) return;
  if (!InRows(pane, row) || column < 0 || column > pane->ColumnCount() || column >= kListboxColumns) {
    RaiseOutOfBoundsException();
    return;
  }
  pane->Editor().EditCell(row, column);
}
