/*
 * Plain exported functions build a popup menu or combo box, fill and select its rows, and read or
 * set its text, style and data binding. Each function named here receives the control object,
 * whose own fields hold what must outlast or precede the pane; a live pane is reached through the
 * popup field there, which is nil when no pane exists. Style and binding setters therefore store
 * first and then tell the pane, if there is one. Argument order differs from function to function,
 * so check it before calling.
 */
#pragma once
// The PopupMenu and ComboBox exports, for the class kit and the tests.
#include <cstdint>

#include "controls/control/TextStyleExports.h"
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "values/arrays/RuntimeArray.h"

QV_EXPORT void PopupMenuCreatePane(RuntimeObject* control);
QV_EXPORT void ComboBoxCreatePane(RuntimeObject* control);
QV_EXPORT void popupMenuDestructor(RuntimeObject* control);
QV_EXPORT StringRecord* PopupMenuInitialValueGetter(RuntimeObject* control);
QV_EXPORT void PopupMenuInitialValueSetter(RuntimeObject* control, StringRecord* value);
QV_EXPORT void RuntimeComboBoxAddRow(RuntimeObject* control, StringRecord* text);
QV_EXPORT void RuntimeComboBoxAddRows(RuntimeObject* control, ArrayObject* rows);
QV_EXPORT void RuntimeComboBoxAddSeparator(RuntimeObject* control);
QV_EXPORT void RuntimeComboBoxInsertRow(RuntimeObject* control, int32_t index, StringRecord* text);
QV_EXPORT void RuntimeComboBoxRemoveRow(RuntimeObject* control, int32_t index);
QV_EXPORT void RuntimeComboBoxEmpty(RuntimeObject* control);
QV_EXPORT StringRecord* RuntimeComboBoxGetRow(RuntimeObject* control, int32_t index);
// The value leads here and the control comes second, the reverse of the insert call; a
// hand-written declaration in the wrong order would pass the String as the control.
QV_EXPORT void RuntimeComboBoxSetRow(StringRecord* text, RuntimeObject* control, int32_t index);
QV_EXPORT RuntimeObject* RuntimeComboBoxGetRowTag(RuntimeObject* control, int32_t index);
QV_EXPORT void RuntimeComboBoxSetRowTag(RuntimeObject* tag, RuntimeObject* control, int32_t index);
// Carries the same three values as the setter above, but with the control first and the tag last.
QV_EXPORT void setPopupRowTag(RuntimeObject* control, int32_t index, RuntimeObject* tag);
QV_EXPORT int32_t RuntimeComboBoxCountGetter(RuntimeObject* control);
QV_EXPORT int32_t RuntimeComboBoxSelectionGetter(RuntimeObject* control);
// The middle int32_t has to be passed even though nothing is read from it, or the value lands in
// the wrong argument. The focus ring and text unit setters have no such slot.
QV_EXPORT void RuntimeComboBoxSelectionSetter(RuntimeObject* control, int32_t unused, int32_t index);
// The result carries a reference for the caller: the bound-control code adopts it without adding
// one.
QV_EXPORT StringRecord* RuntimeComboBoxTextGetter(RuntimeObject* control);
QV_EXPORT void RuntimeComboBoxTextSetter(RuntimeObject* control, int32_t unused, StringRecord* text);
QV_EXPORT int32_t RuntimeComboBoxSelStartGetter(RuntimeObject* control);
QV_EXPORT int32_t RuntimeComboBoxSelLengthGetter(RuntimeObject* control);
QV_EXPORT void RuntimeComboBoxSelStartSetter(RuntimeObject* control, int32_t unused, int32_t start);
QV_EXPORT void RuntimeComboBoxSelLengthSetter(RuntimeObject* control, int32_t unused, int32_t length);
QV_EXPORT uint8_t ComboBoxAutoCompleteGetter(RuntimeObject* control);
QV_EXPORT void RuntimeComboBoxAutoCompleteSetter(RuntimeObject* control, int32_t unused, uint8_t value);
QV_EXPORT uint8_t ComboBoxUseFocusRingGetter(RuntimeObject* control);
QV_EXPORT void ComboBoxUseFocusRingSetter(RuntimeObject* control, uint8_t value);
QV_TEXT_FONT_GETTER_DECLARATION(RuntimeComboBox)
QV_TEXT_FONT_SETTER_DECLARATION(RuntimeComboBox)
QV_TEXT_FLAG_DECLARATIONS(RuntimeComboBox, RuntimeComboBox)
QV_EXPORT float RuntimeComboBoxTextSizeGetter(RuntimeObject* control);
QV_EXPORT uint8_t RuntimeComboBoxTextUnitGetter(RuntimeObject* control);
QV_EXPORT void RuntimeComboBoxTextSizeSetter(RuntimeObject* control, int32_t unused, float size);
QV_EXPORT void RuntimeComboBoxTextUnitSetter(RuntimeObject* control, uint8_t unit);
QV_EXPORT StringRecord* PopupDataSourceGetter(RuntimeObject* control);
QV_EXPORT StringRecord* PopupMenuDataFieldGetter(RuntimeObject* control);
QV_EXPORT void PopupDataSourceSetter(RuntimeObject* control, int32_t unused, StringRecord* name);
QV_EXPORT void PopupDataFieldSetter(RuntimeObject* control, int32_t unused, StringRecord* name);
