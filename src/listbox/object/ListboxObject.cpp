// The Listbox object: its life, the making of its pane, and the properties
// kept on the object (stored there, and handed to the pane once it exists).
#include <cstddef>
#include <new>

#include "controls/control/Control.h"
#include "controls/control/StoreAndHand.h"
#include "controls/control/TextStyleExports.h"
#include "controls/control/TextStyles.h"
#include "core/events/NotificationReceivers.h"
#include "core/exceptions/Assert.h"
#include "listbox/header/ListBoxHeaderPane.h"
#include "listbox/object/ListboxBinding.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"

namespace {

#define LIST_FIELD(name) (kListboxOwn + offsetof(ListboxFields, name))
constexpr uint32_t kStyleAt = LIST_FIELD(style);

ControlTextStyle* StyleOf(RuntimeObject* list) { return &ListboxFieldsOf(list)->style; }

void ReapplyStyle(RuntimeObject* list) {
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return;
  pane->ApplyTextStyle(TextStyleFromControl(ListboxFieldsOf(list)->style));
  if (pane->HeaderVisible()) pane->UpdateHeader();
  pane->InvalidateCell(-1, -1);
}

constexpr StyleTarget kListboxStyle = {StyleOf, ReapplyStyle};

void RelayoutPane(ListBoxPane* pane) {
  pane->SetBounds(pane->Bounds(), true);
}

}  // namespace

QV_EXPORT void listboxConstructor(RuntimeObject* list) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->border = 1;
  fields->columnCount = 1;
  fields->lastIndex = -1;
}

QV_EXPORT void listboxDestructor(RuntimeObject* list) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  NotificationReceiverListClear(&fields->gotFocusReceivers);
  NotificationReceiverListClear(&fields->lostFocusReceivers);
  for (StringRecord** text : {&fields->style.font, &fields->initialValue, &fields->columnWidths, &fields->dataSource,
                              &fields->dataField}) {
    StringRelease(*text);
    *text = nullptr;
  }
}

QV_EXPORT void ListboxCreatePane(RuntimeObject* list) {
  ControlFields* control = ControlFieldsOf(list);
  if (!control) return;
  ListboxFields* fields = ListboxFieldsOf(list);
  fields->paneCreated = 1;
  SubPane* parent = ParentPaneOf(list);
  const Rect16& b = control->bounds;
  auto* pane = new (std::nothrow)
      ListBoxPane(list, parent, control->panelIndex, PackPoint(b.top, b.left), PackPoint(b.bottom, b.right));
  control->pane = pane;
  if (!pane) return;
  if (parent) pane->SetParent(parent);
  if (fields->scrollbarWidth > 0) {
    pane->StoreScrollBarWidth(fields->scrollbarWidth);
    pane->ComputeColumnPositions();
  }
  pane->StoreScrollBarOffset(fields->scrollbarOffset);
  pane->StoreScrollX(fields->scrollPositionX);
  pane->SetHierarchical(fields->hierarchical == 1);
  pane->InvalidateRowHeight();
  pane->StoreHeaderVisible(fields->hasHeading != 0);
  pane->SetUseFocusRing(fields->useFocusRing != 0);
  pane->SetColumnCount(fields->columnCount);
  if (fields->scrollBarVertical) pane->ShowVerticalScrollBar();
  pane->SetAllColumnsUserResizable(fields->columnsResizable != 0);
  if (!control->enabled) pane->Notify(6);
  if (!control->visible) pane->Notify(8);
  pane->SetEnableDrag(fields->enableDrag);
  pane->SetEnableDragReorder(fields->enableDragReorder);
  pane->LoadInitialValue();
  listColumnWidthsSetter(list, 0, fields->columnWidths);
  if (fields->sortedColumn >= 0 && fields->sortedColumn < pane->ColumnCount()) pane->SetSortColumn(fields->sortedColumn);
  pane->SetScrollPosition(fields->scrollPosition);
  if (fields->scrollBarHorizontal) {
    pane->ShowHorizontalScrollBar();
    if (ScrollerPane* bar = pane->HorizontalBar()) bar->SetValue(pane->ScrollX());
  }
  pane->SetAutoHide(fields->autoHideScrollbars);
  pane->UpdateVerticalScrollBar();
  pane->UpdateScrollBars();
  for (int32_t c = 0; c < kListboxColumns; ++c) {
    pane->Record(c).alignment = fields->columnAlignments[c];
    pane->Record(c).alignmentOffset = fields->columnAlignmentOffsets[c];
  }
  pane->InvalidateCell(-1, -1);
  if (pane->HeaderVisible()) pane->UpdateHeader();
  pane->SelectionChangeDepth() = 1;
  listRequiresSelectionSetter(list, 0, fields->requiresSelection);
  pane->SelectionChangeDepth() = 0;
  BindListbox(list);
}

// Properties kept on the object; the getters always read the object.

QV_EXPORT uint8_t ListboxHierarchicalGetter(RuntimeObject* list) {
  return BooleanGetter<FieldsAfterHeader, LIST_FIELD(hierarchical)>(list);
}
QV_EXPORT uint8_t ListboxEnableDragGetter(RuntimeObject* list) {
  return BooleanGetter<FieldsAfterHeader, LIST_FIELD(enableDrag)>(list);
}
QV_EXPORT uint8_t ListboxEnableDragReorderGetter(RuntimeObject* list) {
  return BooleanGetter<FieldsAfterHeader, LIST_FIELD(enableDragReorder)>(list);
}
QV_EXPORT uint8_t ListboxHasHeadingGetter(RuntimeObject* list) {
  return BooleanGetter<FieldsAfterHeader, LIST_FIELD(hasHeading)>(list);
}
QV_EXPORT uint8_t listboxUseFocusRingGetter(RuntimeObject* list) {
  return BooleanGetter<FieldsAfterHeader, LIST_FIELD(useFocusRing)>(list);
}
QV_EXPORT uint8_t ListboxScrollBarHorizontalGetter(RuntimeObject* list) {
  return BooleanGetter<FieldsAfterHeader, LIST_FIELD(scrollBarHorizontal)>(list);
}
QV_EXPORT uint8_t ListboxScrollBarVerticalGetter(RuntimeObject* list) {
  return BooleanGetter<FieldsAfterHeader, LIST_FIELD(scrollBarVertical)>(list);
}
QV_EXPORT uint8_t ListboxBorderGetter(RuntimeObject* list) {
  return BooleanGetter<FieldsAfterHeader, LIST_FIELD(border)>(list);
}
QV_EXPORT int32_t ListboxSelectionTypeGetter(RuntimeObject* list) {
  return IntegerGetter<FieldsAfterHeader, LIST_FIELD(selectionType)>(list);
}
QV_EXPORT int32_t ListboxGridLinesHorizontalGetter(RuntimeObject* list) {
  return IntegerGetter<FieldsAfterHeader, LIST_FIELD(gridLinesHorizontal)>(list);
}
QV_EXPORT int32_t ListboxGridLinesVerticalGetter(RuntimeObject* list) {
  return IntegerGetter<FieldsAfterHeader, LIST_FIELD(gridLinesVertical)>(list);
}
QV_EXPORT uint8_t ListboxRequiresSelectionGetter(RuntimeObject* list) {
  return BooleanGetter<FieldsAfterHeader, LIST_FIELD(requiresSelection)>(list);
}
QV_EXPORT uint8_t ListboxAutoHideScrollbarsGetter(RuntimeObject* list) {
  return BooleanGetter<FieldsAfterHeader, LIST_FIELD(autoHideScrollbars)>(list);
}
QV_EXPORT uint8_t ListboxColumnsResizableGetter(RuntimeObject* list) {
  return BooleanGetter<FieldsAfterHeader, LIST_FIELD(columnsResizable)>(list);
}
QV_EXPORT int32_t ListboxDefaultRowHeightGetter(RuntimeObject* list) {
  return IntegerGetter<FieldsAfterHeader, LIST_FIELD(defaultRowHeight)>(list);
}
QV_EXPORT int32_t Listbox_ScrollWidthGetter(RuntimeObject* list) {
  return IntegerGetter<FieldsAfterHeader, LIST_FIELD(scrollbarWidth)>(list);
}
QV_EXPORT int32_t Listbox_ScrollOffsetGetter(RuntimeObject* list) {
  return IntegerGetter<FieldsAfterHeader, LIST_FIELD(scrollbarOffset)>(list);
}
QV_EXPORT StringRecord* ListboxInitialValueGetter(RuntimeObject* list) {
  return StringGetter<FieldsAfterHeader, LIST_FIELD(initialValue)>(list);
}
QV_EXPORT StringRecord* ListboxDataSourceGetter(RuntimeObject* list) {
  return StringGetter<FieldsAfterHeader, LIST_FIELD(dataSource)>(list);
}
QV_EXPORT StringRecord* ListboxDataFieldGetter(RuntimeObject* list) {
  return StringGetter<FieldsAfterHeader, LIST_FIELD(dataField)>(list);
}
QV_TEXT_FONT_GETTER(list, kStyleAt)
QV_EXPORT int32_t listLastIndexGetter(RuntimeObject* list) {
  return IntegerGetter<FieldsAfterHeader, LIST_FIELD(lastIndex)>(list);
}

QV_EXPORT void listTextFontSetter(RuntimeObject* list, int32_t unread, StringRecord* font) {
  if (!QV_CHECK_TEXT(list, "data")) return;
  StyleFontSetter<kListboxStyle>(list, unread, font);
}
QV_TEXT_SIZE_EXPORTS(list, list, kStyleAt, kListboxStyle)
QV_TEXT_UNIT_EXPORTS(List, kStyleAt, kListboxStyle)
QV_TEXT_FLAG_EXPORTS(list, list, kStyleAt, kListboxStyle)

QV_EXPORT void listHierarchicalSetter(RuntimeObject* list, int32_t, uint8_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->hierarchical = value;
  if (ListBoxPane* pane = ListboxPaneOf(list)) {
    pane->SetHierarchical(value == 1);
    pane->InvalidateRowHeight();
    pane->InvalidateCell(-1, -1);
  }
}

QV_EXPORT void listEnableDragSetter(RuntimeObject* list, int32_t, uint8_t value) {
  StoreAndHand<ListboxFieldsOf, ListboxPaneOf>(list, &ListboxFields::enableDrag, value,
                                               [](ListBoxPane* pane, auto stored) { pane->SetEnableDrag(stored); });
}

QV_EXPORT void ListEnableDragReorderSetter(RuntimeObject* list, int32_t, uint8_t value) {
  StoreAndHand<ListboxFieldsOf, ListboxPaneOf>(
      list, &ListboxFields::enableDragReorder, value,
      [](ListBoxPane* pane, auto stored) { pane->SetEnableDragReorder(stored); });
}

QV_EXPORT void listHasHeadingSetter(RuntimeObject* list, int32_t, uint8_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->hasHeading = value;
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return;
  pane->StoreHeaderVisible(value != 0);
  if (!value && pane->HeaderPane()) pane->HeaderPane()->SetVisible(false);
  if (value) {
    pane->ComputeColumnWidths();
    if (pane->HeaderPane()) pane->HeaderPane()->SetSortedColumn(pane->SortColumn());
    int32_t sorted = pane->SortColumn();
    if (sorted >= 0 && sorted < pane->ColumnCount()) pane->HeaderPressed(sorted);
  }
  RelayoutPane(pane);
  pane->Invalidate(true);
}

QV_EXPORT void listboxUseFocusRingSetter(RuntimeObject* list, int32_t, uint8_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->useFocusRing = value;
  if (ListBoxPane* pane = ListboxPaneOf(list)) {
    pane->SetUseFocusRing(value != 0);
    pane->Invalidate(false);
  }
}

QV_EXPORT void listHScrollBarSetter(RuntimeObject* list, int32_t, uint8_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->scrollBarHorizontal = value;
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return;
  value ? pane->ShowHorizontalScrollBar() : pane->DropHorizontalScrollBar();
  RelayoutPane(pane);
}

QV_EXPORT void listVScrollBarSetter(RuntimeObject* list, int32_t, uint8_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->scrollBarVertical = value;
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return;
  if (value) {
    pane->ShowVerticalScrollBar();
  } else {
    pane->DropVerticalScrollBar();
    pane->UpdateScrollBars();
  }
  RelayoutPane(pane);
}

QV_EXPORT void ListBorderSetter(RuntimeObject* list, int32_t, uint8_t value) {
  StoreAndHand<ListboxFieldsOf, ListboxPaneOf>(list, &ListboxFields::border, value,
                                               [](ListBoxPane* pane, auto stored) { pane->SetBorder(stored != 0); });
}

QV_EXPORT void listSelectionTypeSetter(RuntimeObject* list, int32_t, int32_t value) {
  StoreAndHand<ListboxFieldsOf, ListboxPaneOf>(list, &ListboxFields::selectionType, value,
                                               [](ListBoxPane* pane, auto stored) { pane->SetSelectionType(stored); });
}

QV_EXPORT void listHGridLinesSetter(RuntimeObject* list, int32_t, int32_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->gridLinesHorizontal = value;
  if (ListBoxPane* pane = ListboxPaneOf(list)) {
    pane->HorizontalGridLines() = value;
    pane->InvalidateCell(-1, -1);
  }
}

QV_EXPORT void listVGridLinesSetter(RuntimeObject* list, int32_t, int32_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->gridLinesVertical = value;
  if (ListBoxPane* pane = ListboxPaneOf(list)) {
    pane->VerticalGridLines() = value;
    pane->InvalidateCell(-1, -1);
  }
}

// The first row is selected once rows exist; Change fires unless the
// caller holds the selection depth up.
QV_EXPORT void listRequiresSelectionSetter(RuntimeObject* list, int32_t, uint8_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->requiresSelection = value;
  ListBoxPane* pane = ListboxPaneOf(list);
  if (!pane) return;
  pane->SetRequiresSelection(value);
  if (!value || pane->FirstSelectedRow() != -1) return;
  int32_t row = pane->RowCount() > 0 ? 0 : -1;
  bool tell = pane->SelectionChangeDepth() == 0;
  if (tell) pane->SelectionChanging(pane);
  pane->SelectSilently(row);
  if (tell) pane->SelectionChanged(pane);
}

QV_EXPORT void listAutoHideScrollbarSetter(RuntimeObject* list, int32_t, uint8_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->autoHideScrollbars = value;
  if (ListBoxPane* pane = ListboxPaneOf(list)) {
    pane->SetAutoHide(value);
    pane->UpdateVerticalScrollBar();
    pane->UpdateScrollBars();
  }
}

QV_EXPORT void ListColumnsResizeableSetter(RuntimeObject* list, uint8_t value) {
  StoreAndHand<ListboxFieldsOf, ListboxPaneOf>(
      list, &ListboxFields::columnsResizable, value,
      [](ListBoxPane* pane, auto stored) { pane->SetAllColumnsUserResizable(stored != 0); });
}

QV_EXPORT void listDefaultRowHeightSetter(RuntimeObject* list, int32_t, int32_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->defaultRowHeight = value;
  if (ListBoxPane* pane = ListboxPaneOf(list)) {
    pane->InvalidateCell(-1, -1);
    pane->UpdateVerticalScrollBar();
  }
}

QV_EXPORT void listScrollbarWidthSetter(RuntimeObject* list, int32_t, int32_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->scrollbarWidth = value;
  if (ListBoxPane* pane = ListboxPaneOf(list)) {
    pane->StoreScrollBarWidth(value);
    pane->UpdateVerticalScrollBar();
    pane->UpdateScrollBars();
  }
}

QV_EXPORT void listScrollbarOffsetSetter(RuntimeObject* list, int32_t, int32_t value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  fields->scrollbarOffset = value;
  if (ListBoxPane* pane = ListboxPaneOf(list)) {
    pane->StoreScrollBarOffset(value);
    pane->PlaceScrollBars(true);
  }
}

QV_EXPORT void RuntimeListInitialValueSetter(RuntimeObject* list, int32_t, StringRecord* value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  ReplaceCountedString(&fields->initialValue, value);
  if (ListBoxPane* pane = ListboxPaneOf(list)) pane->LoadInitialValue();
}

// A DataSource or DataField given after the pane binds again at once.
QV_EXPORT void ListboxDataSourceSetter(RuntimeObject* list, int32_t, StringRecord* value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  ReplaceCountedString(&fields->dataSource, value);
  BindListbox(list);
}

QV_EXPORT void ListboxDataFieldSetter(RuntimeObject* list, int32_t, StringRecord* value) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return;
  ReplaceCountedString(&fields->dataField, value);
  BindListbox(list);
}
