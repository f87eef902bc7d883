#pragma once
// The Label's exports, for the class kit, the DataControl's filling and the tests.
#include <cstdint>

#include "controls/control/TextStyleExports.h"
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

QV_EXPORT void StaticTextCreatePane(RuntimeObject* label);
QV_EXPORT void StaticTextDestructor(RuntimeObject* label);
QV_EXPORT StringRecord* LabelCaptionGetter(RuntimeObject* label);
QV_EXPORT void staticCaptionSetter(RuntimeObject* label, int32_t unused, StringRecord* text);
QV_EXPORT void StaticTextSetString(RuntimeObject* label, StringRecord* text);
QV_EXPORT int32_t LabelTextAlignGetter(RuntimeObject* label);
QV_EXPORT void staticTextAlignSetter(RuntimeObject* label, int32_t unused, int32_t align);
QV_TEXT_FONT_GETTER_DECLARATION(Label)
QV_EXPORT void staticTextFontSetter(RuntimeObject* label, StringRecord* font);
QV_TEXT_SIZE_DECLARATIONS(Label, static)
QV_EXPORT uint8_t StaticTextUnitGetter(RuntimeObject* label);
QV_EXPORT void StaticTextUnitSetter(RuntimeObject* label, uint8_t unit);
QV_TEXT_FLAG_DECLARATIONS(Label, Label)
QV_EXPORT uint32_t LabelTextColorGetter(RuntimeObject* label);
QV_EXPORT void staticTextColorSetter(RuntimeObject* label, uint32_t color);
QV_EXPORT uint8_t LabelMultiLineGetter(RuntimeObject* label);
QV_EXPORT void StaticTextMultilineSetter(RuntimeObject* label, int32_t unused, uint8_t value);
QV_EXPORT uint8_t staticSelectableGetter(RuntimeObject* label);
QV_EXPORT void staticSelectableSetter(RuntimeObject* label, uint8_t value);
QV_EXPORT uint8_t StaticTextTransparentGetter(RuntimeObject* label);
QV_EXPORT void StaticTextTransparentSetter(RuntimeObject* label, uint8_t value);
QV_EXPORT StringRecord* StaticTextDataSourceGetter(RuntimeObject* label);
QV_EXPORT StringRecord* LabelDataFieldGetter(RuntimeObject* label);
QV_EXPORT void StaticTextDataSourceSetter(RuntimeObject* label, int32_t unused, StringRecord* name);
QV_EXPORT void StaticTextDataFieldSetter(RuntimeObject* label, int32_t unused, StringRecord* name);
