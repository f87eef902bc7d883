#pragma once
// Push buttons, check boxes and radio buttons define their text-style exports through this header.
#include <cstddef>

#include "core/Export.h"
#include "core/events/SharedAccessors.h"

// The text-style exports of a button kind, whose compact style lies
// `styleAt` bytes after the object header: getters of the shared shapes and
// style setters through `target`, which reapplies the whole style to the
// pane when there is one. `lower` and `upper` are the two spellings the
// export names begin with (pushButtonBoldGetter, PushButtonTextUnitGetter).
// The font getter is left to the kind: it shares its body with any String
// getter at the same place.
#define QV_BUTTON_STYLE_EXPORTS(lower, upper, styleAt, target)                                           \
  QV_EXPORT void lower##TextFontSetter(RuntimeObject* control, int32_t unread, StringRecord* font) {     \
    StyleFontSetter<target>(control, unread, font);                                                      \
  }                                                                                                      \
  QV_EXPORT uint8_t lower##BoldGetter(RuntimeObject* control) {                                          \
    return BooleanGetter<FieldsAfterHeader, (styleAt) + offsetof(ControlTextStyle, bold)>(control);      \
  }                                                                                                      \
  QV_EXPORT void lower##BoldSetter(RuntimeObject* control, int32_t unread, uint8_t value) {              \
    StyleByteSetter<target, &ControlTextStyle::bold>(control, unread, value);                            \
  }                                                                                                      \
  QV_EXPORT uint8_t lower##ItalicGetter(RuntimeObject* control) {                                        \
    return BooleanGetter<FieldsAfterHeader, (styleAt) + offsetof(ControlTextStyle, italic)>(control);    \
  }                                                                                                      \
  QV_EXPORT void lower##ItalicSetter(RuntimeObject* control, int32_t unread, uint8_t value) {            \
    StyleByteSetter<target, &ControlTextStyle::italic>(control, unread, value);                          \
  }                                                                                                      \
  QV_EXPORT uint8_t lower##UnderlineGetter(RuntimeObject* control) {                                     \
    return BooleanGetter<FieldsAfterHeader, (styleAt) + offsetof(ControlTextStyle, underline)>(control); \
  }                                                                                                      \
  QV_EXPORT void lower##UnderlineSetter(RuntimeObject* control, int32_t unread, uint8_t value) {         \
    StyleByteSetter<target, &ControlTextStyle::underline>(control, unread, value);                       \
  }                                                                                                      \
  QV_EXPORT uint8_t upper##TextUnitGetter(RuntimeObject* control) {                                      \
    return BooleanGetter<FieldsAfterHeader, (styleAt) + offsetof(ControlTextStyle, textUnit)>(control);  \
  }                                                                                                      \
  QV_EXPORT void upper##TextUnitSetter(RuntimeObject* control, int32_t unread, uint8_t value) {          \
    StyleByteSetter<target, &ControlTextStyle::textUnit>(control, unread, value);                        \
  }                                                                                                      \
  QV_EXPORT float lower##TextSizeGetter(RuntimeObject* control) {                                        \
    return SingleGetter<FieldsAfterHeader, (styleAt) + offsetof(ControlTextStyle, size)>(control);       \
  }                                                                                                      \
  QV_EXPORT void lower##TextSizeSetter(RuntimeObject* control, int32_t unread, float size) {             \
    StyleSizeSetter<target>(control, unread, size);                                                      \
  }

// Their declarations, for the kind's header, which declares the font getter.
#define QV_BUTTON_STYLE_DECLARATIONS(lower, upper)                                             \
  QV_EXPORT void lower##TextFontSetter(RuntimeObject* control, int32_t unread, StringRecord* font); \
  QV_EXPORT uint8_t lower##BoldGetter(RuntimeObject* control);                                 \
  QV_EXPORT void lower##BoldSetter(RuntimeObject* control, int32_t unread, uint8_t value);     \
  QV_EXPORT uint8_t lower##ItalicGetter(RuntimeObject* control);                               \
  QV_EXPORT void lower##ItalicSetter(RuntimeObject* control, int32_t unread, uint8_t value);   \
  QV_EXPORT uint8_t lower##UnderlineGetter(RuntimeObject* control);                            \
  QV_EXPORT void lower##UnderlineSetter(RuntimeObject* control, int32_t unread, uint8_t value); \
  QV_EXPORT uint8_t upper##TextUnitGetter(RuntimeObject* control);                             \
  QV_EXPORT void upper##TextUnitSetter(RuntimeObject* control, int32_t unread, uint8_t value); \
  QV_EXPORT float lower##TextSizeGetter(RuntimeObject* control);                               \
  QV_EXPORT void lower##TextSizeSetter(RuntimeObject* control, int32_t unread, float size);
