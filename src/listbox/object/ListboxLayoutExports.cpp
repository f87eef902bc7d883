// The Listbox properties kept on the object only until its pane exists:
// sorted column, column count and widths, scroll positions.
#include <algorithm>
#include <cstddef>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"
#include "strings/classic/StringDerivations.h"

QV_EXPORT int32_t listSortedColumnGetter(RuntimeObject* list) {
  if (ListBoxPane* pane = ListboxPaneOf(list)) return pane->SortColumn();
  ListboxFields* fields = ListboxFieldsOf(list);
  return fields ? fields->sortedColumn : 0;
}

// Stored first: an index the pane refuses still reaches the object.
QV_EXPORT void listSortedColumnSetter(RuntimeObject* list, int32_t, int32_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->sortedColumn = value;
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return;
  if (value < -1 || value >= pane->ColumnCount()) {
    RaiseOutOfBoundsException();
    return;
  }
  pane->StoreSortColumn(value);
}

QV_EXPORT void listHeadingIndexSetter(RuntimeObject* list, int32_t, int32_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) {
    fields->sortedColumn = value;
    return;
  }
  if (value < -1 || value >= pane->ColumnCount()) {
    RaiseOutOfBoundsException();
    return;
  }
  pane->SetSortColumn(value);
}

QV_EXPORT int32_t listColumnCountGetter(RuntimeObject* list) {
  if (ListBoxPane* pane = ListboxPaneOf(list)) return pane->ColumnCount();
  ListboxFields* fields = ListboxFieldsOf(list);
  return fields ? fields->columnCount : 0;
}

QV_EXPORT void listColumnCountSetter(RuntimeObject* list, int32_t, int32_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  value = std::clamp(value, 1, kListboxColumns);
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) {
    fields->columnCount = value;
    return;
  }
  pane->SetColumnCount(value);
  pane->ComputeColumnWidths();
  pane->InvalidateCell(-1, -1);
}

QV_EXPORT StringRecord* listColumnWidthsGetter(RuntimeObject* list) {
  if (!QV_CHECK_TEXT(list, "list")) return nullptr;
  ListboxFields* fields = ListboxFieldsOf(list);
  if (ListBoxPane* pane = ListboxPaneOf(list)) {
    MORVstring joined;
    for (int32_t c = 0; c < pane->ColumnCount(); ++c) {
      if (c > 0) joined = StringConcat(joined, MORVstring(", ", kEncodingASCII));
      joined = StringConcat(joined, pane->GetWidthExpression(c));
    }
    ReplaceCountedString(&fields->columnWidths, joined.Record());
  }
  return StringRetain(fields->columnWidths);
}

namespace {

bool IsBlank(uint8_t byte) { return byte == ' ' || byte == '\t'; }

// The item before the first comma of rest, trimmed; rest keeps what follows.
MORVstring NextWidthItem(const uint8_t*& rest, const uint8_t* end) {
  const uint8_t* comma = std::find(rest, end, static_cast<uint8_t>(','));
  const uint8_t* first = rest;
  const uint8_t* last = comma;
  rest = comma == end ? end : comma + 1;
  while (first < last && IsBlank(*first)) ++first;
  while (last > first && IsBlank(last[-1])) --last;
  return MORVstring::FromBytes(first, static_cast<uint32_t>(last - first), kEncodingUTF8);
}

}  // namespace

// Items go to the columns in order; columns past the items weigh "1*", and
// an item the column refuses ends the list there.
QV_EXPORT void listColumnWidthsSetter(RuntimeObject* list, int32_t, StringRecord* value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) {
    ReplaceCountedString(&fields->columnWidths, value);
    return;
  }
  MORVstring text = StringToUtf8(MORVstring(value));
  const uint8_t* rest = text.DataPtr();
  const uint8_t* end = rest + text.ByteLength();
  for (int32_t c = 0; c < pane->ColumnCount(); ++c) {
    bool exhausted = rest == end;
    MORVstring item = exhausted ? MORVstring("1*", kEncodingASCII) : NextWidthItem(rest, end);
    if (!pane->SetWidthExpression(c, item)) return;
  }
  pane->ComputeColumnWidths();
  pane->InvalidateCell(-1, -1);
}

QV_EXPORT int32_t listScrollPositionGetter(RuntimeObject* list) {
  if (ListBoxPane* pane = ListboxPaneOf(list)) return pane->ScrollPosition();
  ListboxFields* fields = ListboxFieldsOf(list);
  return fields ? fields->scrollPosition : 0;
}

QV_EXPORT void listScrollPositionSetter(RuntimeObject* list, int32_t, int32_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  value = std::max(value, 0);
  if (ListBoxPane* pane = ListboxPaneOf(list))
    pane->SetScrollPosition(value);
  else
    fields->scrollPosition = value;
}

QV_EXPORT int32_t listScrollPositionXGetter(RuntimeObject* list) {
  if (ListBoxPane* pane = ListboxPaneOf(list)) return pane->ScrollX();
  ListboxFields* fields = ListboxFieldsOf(list);
  return fields ? fields->scrollPositionX : 0;
}

QV_EXPORT void listScrollPositionXSetter(RuntimeObject* list, int32_t, int32_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  if (ListBoxPane* pane = ListboxPaneOf(list))
    pane->ScrollHorizontallyTo(value);
  else
    fields->scrollPositionX = value;
}
