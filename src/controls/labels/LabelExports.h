#pragma once
// The Label's exports, for the class kit, the DataControl's filling and the tests.
#include <cstdint>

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
QV_EXPORT StringRecord* LabelTextFontGetter(RuntimeObject* label);
QV_EXPORT void staticTextFontSetter(RuntimeObject* label, StringRecord* font);
QV_EXPORT float LabelTextSizeGetter(RuntimeObject* label);
QV_EXPORT void staticTextSizeSetter(RuntimeObject* label, int32_t unused, float size);
QV_EXPORT uint8_t StaticTextUnitGetter(RuntimeObject* label);
QV_EXPORT void StaticTextUnitSetter(RuntimeObject* label, uint8_t unit);
QV_EXPORT uint8_t LabelBoldGetter(RuntimeObject* label);
QV_EXPORT uint8_t LabelItalicGetter(RuntimeObject* label);
QV_EXPORT uint8_t LabelUnderlineGetter(RuntimeObject* label);
QV_EXPORT void LabelBoldSetter(RuntimeObject* label, int32_t unused, uint8_t value);
QV_EXPORT void LabelItalicSetter(RuntimeObject* label, int32_t unused, uint8_t value);
QV_EXPORT void LabelUnderlineSetter(RuntimeObject* label, int32_t unused, uint8_t value);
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
