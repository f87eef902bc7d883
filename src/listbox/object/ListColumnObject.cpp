// The Listbox's column properties and the ListColumn object. The column
// table has 64 records: the count itself stands for the filler only below
// 64 columns, so an index of 64 is always out of bounds.
#include "core/exceptions/Raise.h"
#include "core/objects/ClassRef.h"
#include "listbox/object/ListboxClass.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"

namespace {

// The column count of the pane, else of the object.
int32_t Columns(RuntimeObject* list) {
  // The pane's own count wins once there is a pane; the count in the object's fields serves only
  // while the list has none.
  ListBoxPane* pane = ListboxPaneOf(list);
  return pane ? pane->ColumnCount() : ListboxFieldsOf(list)->columnCount;
}

// first <= column <= last, and a record exists for it; raises otherwise.
bool ColumnIn(int32_t column, int32_t first, int32_t last) {
  // The third test matters to callers that pass ColumnCount() itself as last. With 64 columns and
  // last = 64, column 64 passes the first two tests and fails here. With no columns and last = -1,
  // each index from 0 up fails.
  if (column >= first && column <= last && column < kListboxColumns) return true;
  RaiseOutOfBoundsException();
  return false;
}

// Nil for an object that has no column fields or whose list has no pane. The column getters then
// answer from the values cached in the object, and the setters change only those.
ListBoxPane* PaneOfColumn(RuntimeObject* col) {
  ListColumnFields* fields = ListColumnFieldsOf(col);
  return fields ? ListboxPaneOf(fields->list) : nullptr;
}

// Selector 0 is the width, 1 the minimum and 2 the maximum, here and in the functions below. Nil
// for other selectors doubles as the range check of the exports that take a selector.
StringRecord** CachedExpression(ListColumnFields* fields, int32_t selector) {
  switch (selector) {
    case 0: return &fields->widthExpression;
    case 1: return &fields->minWidthExpression;
    case 2: return &fields->maxWidthExpression;
    default: return nullptr;
  }
}

// Same selectors as CachedExpression, for the widths as numbers.
int32_t* CachedActual(ListColumnFields* fields, int32_t selector) {
  switch (selector) {
    case 0: return &fields->widthActual;
    case 1: return &fields->minWidthActual;
    case 2: return &fields->maxWidthActual;
    default: return nullptr;
  }
}

// Every selector but 0 and 1 reads the maximum, so callers check the range first: by a loop over 0
// to 2, or by an explicit test.
MORVstring PaneExpression(ListBoxPane* pane, int32_t column, int32_t selector) {
  switch (selector) {
    case 0: return pane->GetWidthExpression(column);
    case 1: return pane->GetMinWidthExpression(column);
    default: return pane->GetMaxWidthExpression(column);
  }
}

// False means the pane refused the expression; passed on from a ForColumns step, it ends the walk.
// The selector must already be in range, as for PaneExpression.
bool SetPaneExpression(ListBoxPane* pane, int32_t column, int32_t selector, const MORVstring& value) {
  switch (selector) {
    case 0: return pane->SetWidthExpression(column, value);
    case 1: return pane->SetMinWidthExpression(column, value);
    default: return pane->SetMaxWidthExpression(column, value);
  }
}

// The width goes through the pane's own setter, while the limits are written straight into the
// record. A limit written as a number no longer follows from its expression, so that expression is
// marked stale along with it.
void SetPaneActual(ListBoxPane* pane, int32_t column, int32_t selector, int32_t value) {
  ListColumnRecord& record = pane->Record(column);
  if (selector == 0) {
    pane->SetActualColumnWidth(column, value, true);
  } else if (selector == 1) {
    record.minWidth = value;
    record.minWidthExpressionStale = 1;
  } else {
    record.maxWidth = value;
    record.maxWidthExpressionStale = 1;
  }
}

// One column, or each shown column for -1.
template <typename Step>
void ForColumns(ListBoxPane* pane, int32_t column, Step step) {
  // With 3 columns, -1 walks 0 to 2 and 1 walks only 1; the filler index 3 walks just itself. With
  // no columns, -1 gives last = -1 and no step runs. A step returning false ends the walk, and the
  // columns already done keep their change.
  int32_t first = column < 0 ? 0 : column, last = column < 0 ? pane->ColumnCount() - 1 : column;
  for (int32_t c = first; c <= last; ++c)
    if (!step(c)) return;
}

// Positions are computed first, because the header update and the redraw should meet the new ones.
// Callers run this once after their whole column walk, not for each column.
void AfterWidthChange(ListBoxPane* pane, RuntimeObject* list) {
  pane->ComputeColumnPositions();
  if (ListboxFieldsOf(list)->hasHeading) pane->UpdateHeader();
  pane->Redraw(nullptr, false);
}

}  // namespace

QV_EXPORT int32_t listColumnTypeGetter(RuntimeObject* list, int32_t column) {
  // The types live in the object's fields even when there is a pane; the pane only supplies the
  // column count for the check.
  if (!list || !ColumnIn(column, 0, Columns(list) - 1)) return 0;
  return ListboxFieldsOf(list)->columnTypes[column];
}

QV_EXPORT void listColumnTypeSetter(RuntimeObject* list, int32_t column, int32_t type) {
  if (!list || !ColumnIn(column, 0, Columns(list) - 1)) return;
  // Only the low 8 bits are kept, so 257 is stored as 1. The type is stored before the pane is
  // told to redraw the column, and without a pane the stored value is all that changes.
  ListboxFieldsOf(list)->columnTypes[column] = static_cast<uint8_t>(type);
  if (ListBoxPane* pane = ListboxPaneOf(list)) pane->InvalidateColumn(column);
}

QV_EXPORT int32_t listColumnAlignmentGetter(RuntimeObject* list, int32_t column) {
  if (!list) return 0;
  ListBoxPane* pane = ListboxPaneOf(list);
  // The pane's record answers for the columns the pane has. Any other index is checked against the
  // object's own count and may raise there. The setter and the two offset functions below choose
  // in the same way.
  if (pane && column >= 0 && column < pane->ColumnCount()) return pane->Record(column).alignment;
  if (!ColumnIn(column, 0, ListboxFieldsOf(list)->columnCount - 1)) return 0;
  return ListboxFieldsOf(list)->columnAlignments[column];
}

QV_EXPORT void listColumnAlignmentSetter(RuntimeObject* list, int32_t column, int32_t value) {
  if (!list) return;
  ListBoxPane* pane = ListboxPaneOf(list);
  if (pane && column >= 0 && column < pane->ColumnCount()) {
    // With a pane the value goes only to the pane; the object's array is written only when this
    // branch is not taken.
    pane->SetColumnAlignment(column, value);
    return;
  }
  if (!ColumnIn(column, 0, ListboxFieldsOf(list)->columnCount - 1)) return;
  ListboxFieldsOf(list)->columnAlignments[column] = static_cast<uint8_t>(value);
}

QV_EXPORT int32_t listColumnAlignmentOffsetGetter(RuntimeObject* list, int32_t column) {
  if (!list) return 0;
  ListBoxPane* pane = ListboxPaneOf(list);
  if (pane && column >= 0 && column < pane->ColumnCount()) return pane->Record(column).alignmentOffset;
  if (!ColumnIn(column, 0, ListboxFieldsOf(list)->columnCount - 1)) return 0;
  // Offsets are kept in an array of their own beside the alignments, and are signed.
  return ListboxFieldsOf(list)->columnAlignmentOffsets[column];
}

QV_EXPORT void listColumnAlignmentOffsetSetter(RuntimeObject* list, int32_t column, int32_t value) {
  if (!list) return;
  ListBoxPane* pane = ListboxPaneOf(list);
  if (pane && column >= 0 && column < pane->ColumnCount()) {
    pane->SetColumnAlignmentOffset(column, value);
    return;
  }
  if (!ColumnIn(column, 0, ListboxFieldsOf(list)->columnCount - 1)) return;
  // Stored in 16 bits: -5 stays -5, but 40000 does not fit and reads back as -25536.
  ListboxFieldsOf(list)->columnAlignmentOffsets[column] = static_cast<int16_t>(value);
}

QV_EXPORT RuntimeObject* ListGetColumnTag(RuntimeObject* list, int32_t column) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane || !ColumnIn(column, 0, pane->ColumnCount() - 1)) return nullptr;
  RuntimeObject* tag = pane->ColumnTag(column);
  // The caller gets a tag locked on its behalf, apart from the pane's own hold on it.
  RuntimeLockObject(tag);
  return tag;
}

QV_EXPORT void ListSetColumnTag(RuntimeObject* list, int32_t column, RuntimeObject* tag) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return;
  // The lock comes before the pane receives the tag. If the tag already set is the same object and
  // the pane lets go of the old one, the new lock still keeps it alive.
  RuntimeLockObject(tag);
  pane->SetColumnTag(column, tag);
}

QV_EXPORT int32_t listColumnSortDirectionGetter(RuntimeObject* list, int32_t column) {
  ListBoxPane* pane = ListboxPaneOf(list);
  // The filler index is accepted, but not -1: a single result can't speak for all columns. The
  // setter does take -1.
  if (!pane || !ColumnIn(column, 0, pane->ColumnCount())) return 0;
  return pane->SortDirection(column);
}

QV_EXPORT void listColumnSortDirectionSetter(RuntimeObject* list, int32_t column, int32_t direction) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane || !ColumnIn(column, -1, pane->ColumnCount())) return;
  int32_t first = column < 0 ? 0 : column, last = column < 0 ? pane->ColumnCount() - 1 : column;
  // -1 covers the real columns and leaves out the filler. Columns that already have the direction
  // are skipped, so setting the same value twice stores nothing the second time.
  for (int32_t c = first; c <= last; ++c)
    if (pane->SortDirection(c) != direction) pane->StoreSortDirection(c, direction);
}

QV_EXPORT void listColumnPressHeader(RuntimeObject* list, int32_t column) {
  ListBoxPane* pane = ListboxPaneOf(list);
  // Acts through SetSortColumn instead of storing a direction, and takes real columns only,
  // neither -1 nor the filler.
  if (pane && ColumnIn(column, 0, pane->ColumnCount() - 1)) pane->SetSortColumn(column);
}

QV_EXPORT StringRecord* listGetHeading(RuntimeObject* list, int32_t column) {
  ListBoxPane* pane = ListboxPaneOf(list);
  // Here -1 is a valid index and goes to the pane unchanged, as it does in listSetHeading.
  if (!pane || !ColumnIn(column, -1, pane->ColumnCount())) return nullptr;
  // RetainGet leaves the caller with a reference of its own, which outlives the temporary string.
  return pane->GetHeading(column).RetainGet();
}

QV_EXPORT void listSetHeading(RuntimeObject* list, int32_t column, StringRecord* text) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (pane && ColumnIn(column, -1, pane->ColumnCount())) pane->SetHeading(column, MORVstring(text));
}

QV_EXPORT int32_t ListGetHeaderType(RuntimeObject* list, int32_t column) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return 0;
  // Only indices above 255 raise. A negative index or one from 64 to 255 quietly reads 0, because
  // there is no record for it: 100 gives 0, 256 raises.
  if (column > 255) {
    RaiseOutOfBoundsException();
    return 0;
  }
  return column >= 0 && column < kListboxColumns ? pane->Record(column).headerType : 0;
}

QV_EXPORT void ListSetHeaderType(RuntimeObject* list, int32_t column, int32_t type) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return;
  // Everything from -1 to 255 is passed on as it is, including indices with no record in the
  // column table; SetHeaderType receives them unfiltered.
  if (column < -1 || column > 255) {
    RaiseOutOfBoundsException();
    return;
  }
  pane->SetHeaderType(column, type);
}

QV_EXPORT void listRecalculateColumns(RuntimeObject* list) {
  if (ListBoxPane* pane = ListboxPaneOf(list)) pane->ComputeColumnWidths();
}

// Makes a ListColumn holding a copy of the column's present values plus the list and index. While
// the list has a pane, the listCol getters read through to it; the copies serve when it has none,
// and when the object is assigned back through listColumnSetter.
QV_EXPORT RuntimeObject* listColumnGetter(RuntimeObject* list, int32_t column) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane || !ColumnIn(column, -1, pane->ColumnCount())) return nullptr;
  RuntimeObject* col = ClassRefNewObject(ListColumnClassRef());
  ListColumnFields* fields = ListColumnFieldsOf(col);
  if (!fields) return nullptr;
  // The column object holds a counted reference to its list until RuntimeListColumnDestructor
  // drops it.
  ReplaceCountedObject(&fields->list, list);
  fields->column = column;
  // -1 has no record to copy, so this branch must return before Record is called. It fills in
  // fixed expressions and the maximum that matches "-1".
  if (column < 0) {
    ReplaceCountedString(&fields->widthExpression, MORVstring("0", kEncodingASCII).Record());
    ReplaceCountedString(&fields->minWidthExpression, MORVstring("0", kEncodingASCII).Record());
    ReplaceCountedString(&fields->maxWidthExpression, MORVstring("-1", kEncodingASCII).Record());
    fields->maxWidthActual = -1;
    return col;
  }
  ListColumnRecord& record = pane->Record(column);
  fields->userResizable = pane->ColumnUserResizable(column);
  // Copies all three expressions; ReplaceCountedString gives each field its own counted string.
  for (int32_t selector = 0; selector < 3; ++selector)
    ReplaceCountedString(CachedExpression(fields, selector), PaneExpression(pane, column, selector).Record());
  fields->widthActual = record.width;
  fields->minWidthActual = record.minWidth;
  fields->maxWidthActual = record.maxWidth;
  return col;
}

QV_EXPORT void listColumnSetter(RuntimeObject* list, int32_t column, RuntimeObject* col) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane || !ColumnIn(column, -1, pane->ColumnCount())) return;
  ListColumnFields* fields = ListColumnFieldsOf(col);
  // Tested after the index, so a wrong column is reported before a nil column object.
  if (!fields) {
    RaiseNilObjectException();
    return;
  }
  // The numbers follow the expressions, so each record ends with the object's own limits and with
  // both limit expressions marked stale. A refused expression ends the walk: if column 2 of 0 to 4
  // refuses, columns 0 and 1 stay changed and 3 and 4 are not touched.
  ForColumns(pane, column, [&](int32_t c) {
    pane->SetColumnUserResizable(c, fields->userResizable != 0);
    for (int32_t selector = 0; selector < 3; ++selector)
      if (!SetPaneExpression(pane, c, selector, MORVstring(*CachedExpression(fields, selector)))) return false;
    pane->SetActualColumnWidth(c, fields->widthActual, true);
    SetPaneActual(pane, c, 1, fields->minWidthActual);
    SetPaneActual(pane, c, 2, fields->maxWidthActual);
    return true;
  });
}

QV_EXPORT void RuntimeListColumnConstructor(RuntimeObject* col) {
  // The field must be nil before listColumnGetter uses ReplaceCountedObject on it, since that call
  // replaces whatever reference the field holds.
  if (ListColumnFields* fields = ListColumnFieldsOf(col)) fields->list = nullptr;
}

QV_EXPORT void RuntimeListColumnDestructor(RuntimeObject* col) {
  ListColumnFields* fields = ListColumnFieldsOf(col);
  if (!fields) return;
  // Replacing with nil gives up the three cached strings; the list reference goes last.
  for (int32_t selector = 0; selector < 3; ++selector) ReplaceCountedString(CachedExpression(fields, selector), nullptr);
  ReplaceCountedObject(&fields->list, nullptr);
}

QV_EXPORT uint8_t listColUserResizableGetter(RuntimeObject* col) {
  ListColumnFields* fields = ListColumnFieldsOf(col);
  if (!fields) return 0;
  // The pane's present setting comes before the cached one, since it may have changed after this
  // object was made.
  ListBoxPane* pane = PaneOfColumn(col);
  if (pane && ColumnIn(fields->column, 0, pane->ColumnCount())) return pane->ColumnUserResizable(fields->column);
  return fields->userResizable;
}

QV_EXPORT void listColUserResizableSetter(RuntimeObject* col, int32_t, uint8_t value) {
  ListColumnFields* fields = ListColumnFieldsOf(col);
  if (!fields) return;
  // A column of -1 sets every real column. The cached value is written as well, with or without a
  // pane, but an index out of bounds leaves both as they were.
  if (ListBoxPane* pane = PaneOfColumn(col)) {
    if (!ColumnIn(fields->column, -1, pane->ColumnCount())) return;
    ForColumns(pane, fields->column, [&](int32_t c) {
      pane->SetColumnUserResizable(c, value != 0);
      return true;
    });
  }
  fields->userResizable = value;
}

QV_EXPORT StringRecord* listColWidthExpressionGetter(RuntimeObject* col, int32_t selector) {
  ListColumnFields* fields = ListColumnFieldsOf(col);
  if (!fields) return nullptr;
  ListBoxPane* pane = PaneOfColumn(col);
  // The range test guards PaneExpression, which would take a selector such as 5 for the maximum.
  // That selector ends at CachedExpression instead and gives nil without an exception.
  if (pane && selector >= 0 && selector <= 2) {
    if (!ColumnIn(fields->column, 0, pane->ColumnCount())) return nullptr;
    return PaneExpression(pane, fields->column, selector).RetainGet();
  }
  StringRecord** cached = CachedExpression(fields, selector);
  return cached ? StringRetain(*cached) : nullptr;
}

QV_EXPORT void listColWidthExpressionSetter(RuntimeObject* col, int32_t selector, StringRecord* value) {
  ListColumnFields* fields = ListColumnFieldsOf(col);
  StringRecord** cached = fields ? CachedExpression(fields, selector) : nullptr;
  // A selector outside 0 to 2 leaves here quietly, before the pane or the cache is touched.
  if (!cached) return;
  if (ListBoxPane* pane = PaneOfColumn(col)) {
    if (!ColumnIn(fields->column, -1, pane->ColumnCount())) return;
    ForColumns(pane, fields->column, [&](int32_t c) { return SetPaneExpression(pane, c, selector, MORVstring(value)); });
    // Only a new width moves the columns here; a new minimum or maximum leaves the layout as it
    // is.
    if (selector == 0) AfterWidthChange(pane, fields->list);
  }
  ReplaceCountedString(cached, value);
}

QV_EXPORT int32_t listColWidthActualGetter(RuntimeObject* col, int32_t selector) {
  ListColumnFields* fields = ListColumnFieldsOf(col);
  int32_t* cached = fields ? CachedActual(fields, selector) : nullptr;
  if (!cached) return 0;
  ListBoxPane* pane = PaneOfColumn(col);
  if (!pane) return *cached;
  // An object made for -1 raises here while its list has a pane: it can set all columns, but has
  // no single width to read.
  if (!ColumnIn(fields->column, 0, pane->ColumnCount())) return 0;
  const ListColumnRecord& record = pane->Record(fields->column);
  return selector == 0 ? record.width : selector == 1 ? record.minWidth : record.maxWidth;
}

QV_EXPORT void listColWidthActualSetter(RuntimeObject* col, int32_t selector, int32_t value) {
  ListColumnFields* fields = ListColumnFieldsOf(col);
  int32_t* cached = fields ? CachedActual(fields, selector) : nullptr;
  if (!cached) return;
  if (ListBoxPane* pane = PaneOfColumn(col)) {
    if (!ColumnIn(fields->column, -1, pane->ColumnCount())) return;
    // SetPaneActual reports no refusal, so each column of the walk is set.
    ForColumns(pane, fields->column, [&](int32_t c) {
      SetPaneActual(pane, c, selector, value);
      return true;
    });
    if (selector == 0) AfterWidthChange(pane, fields->list);
  }
  *cached = value;
}
