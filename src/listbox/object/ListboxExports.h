#pragma once
// The Listbox's exports, as compiled code and the tests call them.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

QV_EXPORT void listboxConstructor(RuntimeObject* list);
QV_EXPORT void listboxDestructor(RuntimeObject* list);
QV_EXPORT void ListboxCreatePane(RuntimeObject* list);

QV_EXPORT uint8_t ListboxHierarchicalGetter(RuntimeObject* list);
QV_EXPORT void listHierarchicalSetter(RuntimeObject* list, int32_t, uint8_t value);
QV_EXPORT uint8_t ListboxHasHeadingGetter(RuntimeObject* list);
QV_EXPORT void listHasHeadingSetter(RuntimeObject* list, int32_t, uint8_t value);
QV_EXPORT void listRequiresSelectionSetter(RuntimeObject* list, int32_t, uint8_t value);
QV_EXPORT void listSelectionTypeSetter(RuntimeObject* list, int32_t, int32_t value);
QV_EXPORT void listVScrollBarSetter(RuntimeObject* list, int32_t, uint8_t value);
QV_EXPORT void listAutoHideScrollbarSetter(RuntimeObject* list, int32_t, uint8_t value);
QV_EXPORT void listDefaultRowHeightSetter(RuntimeObject* list, int32_t, int32_t value);
QV_EXPORT void RuntimeListInitialValueSetter(RuntimeObject* list, int32_t, StringRecord* value);
QV_EXPORT int32_t listSortedColumnGetter(RuntimeObject* list);
QV_EXPORT void listSortedColumnSetter(RuntimeObject* list, int32_t, int32_t value);
QV_EXPORT void listHeadingIndexSetter(RuntimeObject* list, int32_t, int32_t value);
QV_EXPORT int32_t listColumnCountGetter(RuntimeObject* list);
QV_EXPORT void listColumnCountSetter(RuntimeObject* list, int32_t, int32_t value);
QV_EXPORT StringRecord* listColumnWidthsGetter(RuntimeObject* list);
QV_EXPORT void listColumnWidthsSetter(RuntimeObject* list, int32_t, StringRecord* value);
QV_EXPORT int32_t listScrollPositionGetter(RuntimeObject* list);
QV_EXPORT void listScrollPositionSetter(RuntimeObject* list, int32_t, int32_t value);
QV_EXPORT int32_t listScrollPositionXGetter(RuntimeObject* list);
QV_EXPORT void listScrollPositionXSetter(RuntimeObject* list, int32_t, int32_t value);
QV_EXPORT int32_t listLastIndexGetter(RuntimeObject* list);

QV_EXPORT void RuntimeListAddRow(RuntimeObject* list, StringRecord* text);
QV_EXPORT void RuntimeListAddParent(RuntimeObject* list, StringRecord* text);
QV_EXPORT void RuntimeListInsertRow(RuntimeObject* list, int32_t row, StringRecord* text, int32_t depth);
QV_EXPORT void RuntimeRemoveRow(RuntimeObject* list, int32_t row);
QV_EXPORT void RuntimeListEmpty(RuntimeObject* list);
QV_EXPORT StringRecord* RuntimeGetRow(RuntimeObject* list, int32_t row);
QV_EXPORT int32_t listCountGetter(RuntimeObject* list);
QV_EXPORT int32_t listSelectionGetter(RuntimeObject* list);
QV_EXPORT StringRecord* listTextGetter(RuntimeObject* list);
QV_EXPORT void ListboxDataSourceSetter(RuntimeObject* list, int32_t, StringRecord* value);
QV_EXPORT void ListboxDataFieldSetter(RuntimeObject* list, int32_t, StringRecord* value);
QV_EXPORT void listSelectionSetter(RuntimeObject* list, int32_t, int32_t row);
QV_EXPORT int32_t listSelCountGetter(RuntimeObject* list);
QV_EXPORT uint8_t listGetSelected(RuntimeObject* list, int32_t row);
QV_EXPORT void listSetSelected(RuntimeObject* list, int32_t row, uint8_t value);
QV_EXPORT void listEditCell(RuntimeObject* list, int32_t row, int32_t column);
// The in-cell editor's TextField or TextArea, one reference; nil before the first edit.
QV_EXPORT RuntimeObject* listActiveCellGetter(RuntimeObject* list);
QV_EXPORT StringRecord* listGetCell(RuntimeObject* list, int32_t row, int32_t column);
QV_EXPORT void listSetCell(RuntimeObject* list, int32_t row, int32_t column, StringRecord* text);
QV_EXPORT uint8_t listCellCheckGetter(RuntimeObject* list, int32_t row, int32_t column);
QV_EXPORT void ListCellStateSetter(RuntimeObject* list, int32_t row, int32_t column, int32_t state);
QV_EXPORT RuntimeObject* listGetCellTag(RuntimeObject* list, int32_t row, int32_t column);
QV_EXPORT void listSetCellTag(RuntimeObject* list, int32_t row, int32_t column, RuntimeObject* tag);
QV_EXPORT int32_t listRowFromXY(RuntimeObject* list, int32_t x, int32_t y);
QV_EXPORT void ListSetColumnTag(RuntimeObject* list, int32_t column, RuntimeObject* tag);
QV_EXPORT RuntimeObject* ListGetColumnTag(RuntimeObject* list, int32_t column);
QV_EXPORT void listColumnPressHeader(RuntimeObject* list, int32_t column);
QV_EXPORT int32_t listColumnSortDirectionGetter(RuntimeObject* list, int32_t column);
QV_EXPORT void listColumnSortDirectionSetter(RuntimeObject* list, int32_t column, int32_t direction);
QV_EXPORT RuntimeObject* listColumnGetter(RuntimeObject* list, int32_t column);
QV_EXPORT void listColumnSetter(RuntimeObject* list, int32_t column, RuntimeObject* col);
QV_EXPORT void RuntimeListColumnConstructor(RuntimeObject* col);
QV_EXPORT void RuntimeListColumnDestructor(RuntimeObject* col);
QV_EXPORT StringRecord* listColWidthExpressionGetter(RuntimeObject* col, int32_t selector);
QV_EXPORT void ListSetRowTag(RuntimeObject* list, int32_t row, RuntimeObject* tag);
QV_EXPORT int32_t ListCellStateGetter(RuntimeObject* list, int32_t row, int32_t column);
QV_EXPORT StringRecord* listGetHeading(RuntimeObject* list, int32_t column);
QV_EXPORT void listSetHeading(RuntimeObject* list, int32_t column, StringRecord* text);
QV_EXPORT void ListSetHeaderType(RuntimeObject* list, int32_t column, int32_t type);
QV_EXPORT void listColumnAlignmentSetter(RuntimeObject* list, int32_t column, int32_t value);
QV_EXPORT void ListColumnsResizeableSetter(RuntimeObject* list, uint8_t value);
QV_EXPORT void ListSetCellHelpTag(RuntimeObject* list, int32_t row, int32_t column, StringRecord* text);
QV_EXPORT void RuntimeListResort(RuntimeObject* list);
QV_EXPORT void listSetFolder(RuntimeObject* list, int32_t row, uint8_t value);
QV_EXPORT uint8_t listGetFolder(RuntimeObject* list, int32_t row);
QV_EXPORT uint8_t listGetExpanded(RuntimeObject* list, int32_t row);
QV_EXPORT void listSetExpanded(RuntimeObject* list, int32_t row, uint8_t value);
QV_EXPORT int32_t listGetDepth(RuntimeObject* list, int32_t row);
QV_EXPORT void RuntimeListInsertParent(RuntimeObject* list, int32_t row, StringRecord* text, int32_t depth);
QV_EXPORT void listEnableDragSetter(RuntimeObject* list, int32_t, uint8_t value);
QV_EXPORT void listColumnTypeSetter(RuntimeObject* list, int32_t column, int32_t type);
QV_EXPORT void listCellTypeSetter(RuntimeObject* list, int32_t row, int32_t column, int32_t type);
