// The Listbox's cells: texts, check states, types, alignments, styles, tags,
// help tags and borders. Getters read a cell without making it; setters make it.
#include "core/exceptions/Raise.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"

namespace {

// The highest column that fits the 8 bits of the debugger's packed index. It is wider than the
// column table, so passing CellPane does not prove that the column exists, and callers still test
// the cell they get.
constexpr int32_t kLastCellColumn = 255;

// Reads the fields without a nil check, so callers ask only after a pane has been found for the
// list.
bool Bound(RuntimeObject* list) { return ListboxFieldsOf(list)->boundData != 0; }

// The pane when (row, column) names a cell; OutOfBounds raised otherwise.
ListBoxPane* CellPane(RuntimeObject* list, int32_t row, int32_t column) {
  // A list without a pane gives nil with no exception; only a wrong index raises. Callers treat
  // both alike and return their default.
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return nullptr;
  if (row < 0 || row >= pane->RowCount() || column < 0 || column > kLastCellColumn) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  return pane;
}

// The false keeps FindCell from making a cell, so reading an untouched cell leaves the list as it
// was.
ListCell* ReadCell(RuntimeObject* list, int32_t row, int32_t column) {
  ListBoxPane* pane = CellPane(list, row, column);
  return pane ? pane->FindCell(row, column, false) : nullptr;
}

// The cell to change, made when missing; nil for a bound list.
ListCell* WriteCell(RuntimeObject* list, int32_t row, int32_t column, ListBoxPane** pane) {
  *pane = CellPane(list, row, column);
  // For a bound list the pane is still handed back while the cell is nil, so callers must test the
  // cell and not the pane.
  return *pane && !Bound(list) ? (*pane)->FindCell(row, column, true) : nullptr;
}

// One reader for the plain cell fields. A cell that was never made reads 0, the same as one that
// holds 0.
template <typename T, T ListCell::*Field>
int32_t CellValue(RuntimeObject* list, int32_t row, int32_t column) {
  ListCell* cell = ReadCell(list, row, column);
  return cell ? cell->*Field : 0;
}

// Counterpart of CellValue: makes the cell if needed, stores the value and redraws that one cell.
template <typename T, T ListCell::*Field>
void SetCellValue(RuntimeObject* list, int32_t row, int32_t column, int32_t value) {
  ListBoxPane* pane = nullptr;
  ListCell* cell = WriteCell(list, row, column, &pane);
  if (!cell) return;
  // The cast narrows to the field's own type. The cell type is 8 bits wide, so 259 would be stored
  // as 3, while the int32_t fields keep the full value.
  cell->*Field = static_cast<T>(value);
  pane->InvalidateCell(row, column);
}

uint8_t StyleBit(RuntimeObject* list, int32_t row, int32_t column, uint8_t bit) {
  ListBoxPane* pane = CellPane(list, row, column);
  // The index is checked first, so a wrong one raises for a bound list too; a valid one then reads
  // as not set.
  if (!pane || Bound(list)) return 0;
  ListCell* cell = pane->FindCell(row, column, false);
  return cell && (cell->style & bit) != 0;
}

void SetStyleBit(RuntimeObject* list, int32_t row, int32_t column, uint8_t bit, uint8_t value) {
  ListBoxPane* pane = nullptr;
  ListCell* cell = WriteCell(list, row, column, &pane);
  // Both sides are reduced to true or false, so a value of 2 counts as set. An unchanged bit skips
  // the redraw, though WriteCell may already have made the cell.
  if (!cell || ((cell->style & bit) != 0) == (value != 0)) return;
  // Changes only the given bit: with style 5 and bit 1, clearing gives 4 and setting bit 2 gives
  // 7. The cast is needed because the bit operators work in int.
  cell->style = static_cast<uint8_t>(value ? cell->style | bit : cell->style & ~bit);
  pane->InvalidateCell(row, column);
}

// Borders: -1 without a pane, and for indices past the list.
ListBoxPane* BorderPane(RuntimeObject* list, int32_t row, int32_t column) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return nullptr;
  // Unlike CellPane, this takes the pane's column count as its limit, and the count itself still
  // passes for the filler: with 3 columns, 3 is valid and 4 raises.
  if (row < 0 || row >= pane->RowCount() || column < 0 || column > pane->ColumnCount()) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  return pane;
}

int32_t Border(RuntimeObject* list, int32_t row, int32_t column, int32_t ListCell::*edge) {
  ListBoxPane* pane = BorderPane(list, row, column);
  if (!pane) return -1;
  // Reached only when the list has all 64 columns and the filler index is 64. It has no place in
  // the column table, so it reads as no stored style, without an exception.
  if (column >= kListboxColumns) return 0;
  ListCell* cell = pane->FindCell(row, column, false);
  return cell ? cell->*edge : 0;
}

// The edge is stored in one cell only, but it borders on the neighbour the caller names, so both
// are redrawn.
void SetBorder(RuntimeObject* list, int32_t row, int32_t column, int32_t ListCell::*edge, int32_t style,
               int32_t neighbourRow, int32_t neighbourColumn) {
  ListBoxPane* pane = BorderPane(list, row, column);
  if (!pane || Bound(list)) return;
  if (ListCell* cell = pane->FindCell(row, column, true)) cell->*edge = style;
  // At the rim of the list the neighbour index can be -1 or the row count, as for the top edge of
  // row 0. It is redrawn only if FindCell finds a cell there, and none is made for it.
  if (pane->FindCell(neighbourRow, neighbourColumn, false)) pane->InvalidateCell(neighbourRow, neighbourColumn);
  pane->InvalidateCell(row, column);
}

}  // namespace

QV_EXPORT StringRecord* listGetCell(RuntimeObject* list, int32_t row, int32_t column) {
  ListBoxPane* pane = ListboxPaneOf(list);
  // The index goes to the pane without a check here, so unlike most getters in this group it
  // raises nothing itself.
  return pane ? pane->CellText(true, row, column).RetainGet() : nullptr;
}

QV_EXPORT void listSetCell(RuntimeObject* list, int32_t row, int32_t column, StringRecord* text) {
  // Skips CellPane and WriteCell: finding or making the cell is left to the pane's SetCellText.
  if (ListBoxPane* pane = ListboxPaneOf(list)) pane->SetCellText(row, column, MORVstring(text), false);
}

// Bits 0-23 the row, 24-31 the column.
QV_EXPORT StringRecord* DebuggerCellTextGetter(RuntimeObject* list, uint32_t packed) {
  // 0x02000005 is row 5, column 2. The value is unsigned, so the shift brings in zeros and a
  // column of 200 stays 200.
  return listGetCell(list, static_cast<int32_t>(packed & 0xFFFFFF), static_cast<int32_t>(packed >> 24));
}

QV_EXPORT uint8_t listCellCheckGetter(RuntimeObject* list, int32_t row, int32_t column) {
  // Any state other than 0 counts as checked, so a state of 2 reads as true here and as 2 through
  // ListCellStateGetter.
  return CellValue<int32_t, &ListCell::checkState>(list, row, column) != 0;
}

QV_EXPORT void listCellCheckSetter(RuntimeObject* list, int32_t row, int32_t column, uint8_t value) {
  // Writes only 0 or 1. Reading a state of 2 as a check and writing it back therefore turns it
  // into 1.
  ListCellStateSetter(list, row, column, value ? 1 : 0);
}

QV_EXPORT int32_t ListCellStateGetter(RuntimeObject* list, int32_t row, int32_t column) {
  return CellValue<int32_t, &ListCell::checkState>(list, row, column);
}

QV_EXPORT void ListCellStateSetter(RuntimeObject* list, int32_t row, int32_t column, int32_t state) {
  ListBoxPane* pane = CellPane(list, row, column);
  // Goes through the pane's own setter instead of SetCellValue, which would only store the number
  // and redraw the cell.
  if (pane && !Bound(list)) pane->SetCellCheckState(row, column, state);
}

QV_EXPORT int32_t listCellTypeGetter(RuntimeObject* list, int32_t row, int32_t column) {
  ListBoxPane* pane = CellPane(list, row, column);
  // Asks the pane instead of reading the cell's field, so the answer need not be the number
  // listCellTypeSetter stored.
  return pane ? pane->CellType(row, column) : 0;
}

QV_EXPORT void listCellTypeSetter(RuntimeObject* list, int32_t row, int32_t column, int32_t type) {
  SetCellValue<uint8_t, &ListCell::type>(list, row, column, type);
}

QV_EXPORT int32_t listCellAlignmentGetter(RuntimeObject* list, int32_t row, int32_t column) {
  return CellValue<int32_t, &ListCell::alignment>(list, row, column);
}

QV_EXPORT void listCellAlignmentSetter(RuntimeObject* list, int32_t row, int32_t column, int32_t value) {
  SetCellValue<int32_t, &ListCell::alignment>(list, row, column, value);
}

QV_EXPORT int32_t listCellAlignmentOffsetGetter(RuntimeObject* list, int32_t row, int32_t column) {
  return CellValue<int32_t, &ListCell::alignmentOffset>(list, row, column);
}

QV_EXPORT void listCellAlignmentOffsetSetter(RuntimeObject* list, int32_t row, int32_t column, int32_t value) {
  SetCellValue<int32_t, &ListCell::alignmentOffset>(list, row, column, value);
}

QV_EXPORT uint8_t listGetCellBold(RuntimeObject* list, int32_t row, int32_t column) {
  return StyleBit(list, row, column, kCellBold);
}
QV_EXPORT uint8_t listGetCellItalic(RuntimeObject* list, int32_t row, int32_t column) {
  return StyleBit(list, row, column, kCellItalic);
}
QV_EXPORT uint8_t listGetCellUnderline(RuntimeObject* list, int32_t row, int32_t column) {
  return StyleBit(list, row, column, kCellUnderline);
}
QV_EXPORT void listSetCellBold(RuntimeObject* list, int32_t row, int32_t column, uint8_t value) {
  SetStyleBit(list, row, column, kCellBold, value);
}
QV_EXPORT void listSetCellItalic(RuntimeObject* list, int32_t row, int32_t column, uint8_t value) {
  SetStyleBit(list, row, column, kCellItalic, value);
}
QV_EXPORT void listSetCellUnderline(RuntimeObject* list, int32_t row, int32_t column, uint8_t value) {
  SetStyleBit(list, row, column, kCellUnderline, value);
}

QV_EXPORT RuntimeObject* listGetCellTag(RuntimeObject* list, int32_t row, int32_t column) {
  ListBoxPane* pane = CellPane(list, row, column);
  // No tag for a bound list, and no cell is made just to look for one.
  ListCell* cell = pane && !Bound(list) ? pane->FindCell(row, column, false) : nullptr;
  RuntimeObject* tag = cell ? cell->tag : nullptr;
  // Locked for the caller, as in ListGetColumnTag; the cell keeps its own hold on the tag.
  RuntimeLockObject(tag);
  return tag;
}

QV_EXPORT void listSetCellTag(RuntimeObject* list, int32_t row, int32_t column, RuntimeObject* tag) {
  ListBoxPane* pane = nullptr;
  ListCell* cell = WriteCell(list, row, column, &pane);
  if (!cell) return;
  // The cell holds its tag, so the old one has to be exchanged through this call and not by plain
  // assignment.
  ReplaceHeldObject(cell->tag, tag);
  pane->InvalidateCell(row, column);
}

QV_EXPORT RuntimeObject* DebuggerCellTagGetter(RuntimeObject* list, uint32_t packed) {
  // Same packing as in DebuggerCellTextGetter. Since this goes through CellPane, a row past the
  // end raises.
  return listGetCellTag(list, static_cast<int32_t>(packed & 0xFFFFFF), static_cast<int32_t>(packed >> 24));
}

QV_EXPORT StringRecord* ListGetCellHelpTag(RuntimeObject* list, int32_t row, int32_t column) {
  ListBoxPane* pane = CellPane(list, row, column);
  ListCell* cell = pane && !Bound(list) ? pane->FindCell(row, column, false) : nullptr;
  // A missing cell gives nil; otherwise the caller receives its own reference to the text.
  return cell ? cell->helpTag.RetainGet() : nullptr;
}

QV_EXPORT void ListSetCellHelpTag(RuntimeObject* list, int32_t row, int32_t column, StringRecord* text) {
  ListBoxPane* pane = nullptr;
  // No redraw, unlike the other cell setters: the text belongs to a tooltip and not to the cell's
  // drawing.
  if (ListCell* cell = WriteCell(list, row, column, &pane)) cell->helpTag = MORVstring(text);
}

QV_EXPORT int32_t listGetCellBorderTop(RuntimeObject* list, int32_t row, int32_t column) {
  return Border(list, row, column, &ListCell::borderTop);
}
QV_EXPORT int32_t listGetCellBorderLeft(RuntimeObject* list, int32_t row, int32_t column) {
  return Border(list, row, column, &ListCell::borderLeft);
}
QV_EXPORT int32_t listGetCellBorderBottom(RuntimeObject* list, int32_t row, int32_t column) {
  return Border(list, row, column, &ListCell::borderBottom);
}
QV_EXPORT int32_t listGetCellBorderRight(RuntimeObject* list, int32_t row, int32_t column) {
  return Border(list, row, column, &ListCell::borderRight);
}
QV_EXPORT void listSetCellBorderTop(RuntimeObject* list, int32_t row, int32_t column, int32_t style) {
  // The top edge is shared with the row above; the other three setters name the cell across their
  // own edge in the same way.
  SetBorder(list, row, column, &ListCell::borderTop, style, row - 1, column);
}
QV_EXPORT void listSetCellBorderLeft(RuntimeObject* list, int32_t row, int32_t column, int32_t style) {
  SetBorder(list, row, column, &ListCell::borderLeft, style, row, column - 1);
}
QV_EXPORT void listSetCellBorderBottom(RuntimeObject* list, int32_t row, int32_t column, int32_t style) {
  SetBorder(list, row, column, &ListCell::borderBottom, style, row + 1, column);
}
QV_EXPORT void listSetCellBorderRight(RuntimeObject* list, int32_t row, int32_t column, int32_t style) {
  SetBorder(list, row, column, &ListCell::borderRight, style, row, column + 1);
}

QV_EXPORT void listInvalidateCell(RuntimeObject* list, int32_t row, int32_t column) {
  // Passes the index on unchecked and raises nothing; without a pane there is nothing to redraw.
  if (ListBoxPane* pane = ListboxPaneOf(list)) pane->InvalidateCell(row, column);
}
