#pragma once
// Listboxes are read and written through this header; compiled code lays the same fields out after the control's.
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"
#include "core/events/SharedAccessors.h"

constexpr int32_t kListboxColumns = 64;

// Those marked "no pane" hold the value only until the pane is made; the pane
// is authoritative for them afterwards.
struct ListboxFields {
  StringRecord* dataSource;
  StringRecord* dataField;
  uint8_t hierarchical;
  uint8_t enableDrag;
  uint8_t enableDragReorder;
  uint8_t hasHeading;
  uint8_t useFocusRing;
  uint8_t scrollBarHorizontal;
  uint8_t scrollBarVertical;
  uint8_t border;
  int32_t selectionType;  // 0 single, else multiple
  int32_t sortedColumn;   // also HeadingIndex while there is no pane
  int32_t columnCount;    // no pane; 1 to 64
  int32_t scrollPosition;   // no pane
  int32_t scrollPositionX;  // no pane
  int32_t gridLinesHorizontal;
  int32_t gridLinesVertical;
  uint8_t requiresSelection;
  uint8_t autoHideScrollbars;
  StringRecord* initialValue;
  StringRecord* columnWidths;  // no pane; afterwards the last joined list
  uint8_t columnsResizable;
  int32_t defaultRowHeight;  // negative: from the font
  int32_t scrollbarWidth;    // applied only when positive
  int32_t scrollbarOffset;
  ControlTextStyle style;
  uint8_t inChange;  // while Change runs
  uint8_t columnTypes[kListboxColumns];
  uint8_t columnAlignments[kListboxColumns];  // no pane
  int16_t columnAlignmentOffsets[kListboxColumns];  // no pane
  int32_t lastIndex;
  int32_t boundData;  // rows come from a data source
  NotificationReceiverNode* gotFocusReceivers;
  NotificationReceiverNode* lostFocusReceivers;
  uint8_t paneCreated;
};
static_assert(offsetof(ListboxFields, dataSource) == 0);
static_assert(offsetof(ListboxFields, dataField) == 4);
static_assert(offsetof(ListboxFields, hierarchical) == 8);
static_assert(offsetof(ListboxFields, enableDrag) == 9);
static_assert(offsetof(ListboxFields, enableDragReorder) == 10);
static_assert(offsetof(ListboxFields, hasHeading) == 11);
static_assert(offsetof(ListboxFields, useFocusRing) == 12);
static_assert(offsetof(ListboxFields, scrollBarHorizontal) == 13);
static_assert(offsetof(ListboxFields, scrollBarVertical) == 14);
static_assert(offsetof(ListboxFields, border) == 15);
static_assert(offsetof(ListboxFields, selectionType) == 16);
static_assert(offsetof(ListboxFields, sortedColumn) == 20);
static_assert(offsetof(ListboxFields, columnCount) == 24);
static_assert(offsetof(ListboxFields, scrollPosition) == 28);
static_assert(offsetof(ListboxFields, scrollPositionX) == 32);
static_assert(offsetof(ListboxFields, gridLinesHorizontal) == 36);
static_assert(offsetof(ListboxFields, gridLinesVertical) == 40);
static_assert(offsetof(ListboxFields, requiresSelection) == 44);
static_assert(offsetof(ListboxFields, autoHideScrollbars) == 45);
static_assert(offsetof(ListboxFields, initialValue) == 48);
static_assert(offsetof(ListboxFields, columnWidths) == 52);
static_assert(offsetof(ListboxFields, columnsResizable) == 56);
static_assert(offsetof(ListboxFields, defaultRowHeight) == 60);
static_assert(offsetof(ListboxFields, scrollbarWidth) == 64);
static_assert(offsetof(ListboxFields, scrollbarOffset) == 68);
static_assert(offsetof(ListboxFields, style) == 72);
static_assert(offsetof(ListboxFields, inChange) == 84);
static_assert(offsetof(ListboxFields, columnTypes) == 85);
static_assert(offsetof(ListboxFields, columnAlignments) == 149);
static_assert(offsetof(ListboxFields, columnAlignmentOffsets) == 214);
static_assert(offsetof(ListboxFields, lastIndex) == 344);
static_assert(offsetof(ListboxFields, boundData) == 348);
static_assert(offsetof(ListboxFields, gotFocusReceivers) == 352);
static_assert(offsetof(ListboxFields, lostFocusReceivers) == 356);
static_assert(offsetof(ListboxFields, paneCreated) == 360);
static_assert(sizeof(ListboxFields) == 364);

// Where a Listbox's own fields begin, counted from the end of the object header.
constexpr uint32_t kListboxOwn = sizeof(ControlFields);

inline ListboxFields* ListboxFieldsOf(RuntimeObject* list) {
  return list ? reinterpret_cast<ListboxFields*>(ControlFieldsOf(list) + 1) : nullptr;
}

// A ListColumn's fields after the object header: what it last read of its
// column, and that column's list.
struct ListColumnFields {
  RuntimeObject* list;  // one reference
  int32_t column;       // -1 every column
  uint8_t userResizable;
  StringRecord* widthExpression;  // the three expressions hold a reference each
  StringRecord* minWidthExpression;
  StringRecord* maxWidthExpression;
  int32_t widthActual;
  int32_t minWidthActual;
  int32_t maxWidthActual;  // -1 none
};
static_assert(offsetof(ListColumnFields, list) == 0);
static_assert(offsetof(ListColumnFields, column) == 4);
static_assert(offsetof(ListColumnFields, userResizable) == 8);
static_assert(offsetof(ListColumnFields, widthExpression) == 12);
static_assert(offsetof(ListColumnFields, minWidthExpression) == 16);
static_assert(offsetof(ListColumnFields, maxWidthExpression) == 20);
static_assert(offsetof(ListColumnFields, widthActual) == 24);
static_assert(offsetof(ListColumnFields, minWidthActual) == 28);
static_assert(offsetof(ListColumnFields, maxWidthActual) == 32);
static_assert(sizeof(ListColumnFields) == 36);

inline ListColumnFields* ListColumnFieldsOf(RuntimeObject* column) {
  return column ? reinterpret_cast<ListColumnFields*>(FieldsAfterHeader(column)) : nullptr;
}
