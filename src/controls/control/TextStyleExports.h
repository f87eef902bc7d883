#pragma once
// Controls define the exports of their compact text style through this header.
#include <cstddef>

#include "core/Export.h"
#include "core/events/SharedAccessors.h"

// Each macro defines a group of a kind's text-style exports, whose style lies
// `styleAt` bytes after the object header: getters of the shared shapes and
// setters through `target`, a StyleTarget that reapplies the whole style to
// the pane when there is one. The export names are a prefix and the
// property: `get` for the getters, `set` for the setters, `unit` for the two
// TextUnit ones (groupBoldGetter, groupBoldSetter, GroupTextUnitGetter).
// A kind whose exports take other arguments, or that shares a body with
// another export at the same place, writes those by hand.

#define QV_TEXT_FONT_GETTER(get, styleAt)                                                           \
  QV_EXPORT StringRecord* get##TextFontGetter(RuntimeObject* control) {                            \
    return StringGetter<FieldsAfterHeader, (styleAt) + offsetof(ControlTextStyle, font)>(control); \
  }

#define QV_TEXT_FONT_SETTER(set, target)                                                            \
  QV_EXPORT void set##TextFontSetter(RuntimeObject* control, int32_t unread, StringRecord* font) { \
    StyleFontSetter<target>(control, unread, font);                                                \
  }

// One flag's getter and setter.
#define QV_TEXT_FLAG_PAIR(get, set, Flag, field, styleAt, target)                                   \
  QV_EXPORT uint8_t get##Flag##Getter(RuntimeObject* control) {                                     \
    return BooleanGetter<FieldsAfterHeader, (styleAt) + offsetof(ControlTextStyle, field)>(control); \
  }                                                                                                 \
  QV_EXPORT void set##Flag##Setter(RuntimeObject* control, int32_t unread, uint8_t value) {         \
    StyleByteSetter<target, &ControlTextStyle::field>(control, unread, value);                      \
  }

// Bold, Italic and Underline.
#define QV_TEXT_FLAG_EXPORTS(get, set, styleAt, target)            \
  QV_TEXT_FLAG_PAIR(get, set, Bold, bold, styleAt, target)         \
  QV_TEXT_FLAG_PAIR(get, set, Italic, italic, styleAt, target)     \
  QV_TEXT_FLAG_PAIR(get, set, Underline, underline, styleAt, target)

#define QV_TEXT_SIZE_EXPORTS(get, set, styleAt, target)                                            \
  QV_EXPORT float get##TextSizeGetter(RuntimeObject* control) {                                    \
    return SingleGetter<FieldsAfterHeader, (styleAt) + offsetof(ControlTextStyle, size)>(control); \
  }                                                                                                \
  QV_EXPORT void set##TextSizeSetter(RuntimeObject* control, int32_t unread, float size) {         \
    StyleSizeSetter<target>(control, unread, size);                                                \
  }

#define QV_TEXT_UNIT_EXPORTS(unit, styleAt, target) QV_TEXT_FLAG_PAIR(unit, unit, TextUnit, textUnit, styleAt, target)

// The flags, TextSize, TextUnit and the TextFont setter: every style export
// but the font getter.
#define QV_TEXT_STYLE_EXPORTS(get, set, unit, styleAt, target) \
  QV_TEXT_FONT_SETTER(set, target)                             \
  QV_TEXT_FLAG_EXPORTS(get, set, styleAt, target)              \
  QV_TEXT_SIZE_EXPORTS(get, set, styleAt, target)              \
  QV_TEXT_UNIT_EXPORTS(unit, styleAt, target)

// The declarations of the same groups, for the kind's header.
#define QV_TEXT_FONT_GETTER_DECLARATION(get) QV_EXPORT StringRecord* get##TextFontGetter(RuntimeObject* control);
#define QV_TEXT_FONT_SETTER_DECLARATION(set) \
  QV_EXPORT void set##TextFontSetter(RuntimeObject* control, int32_t unread, StringRecord* font);
#define QV_TEXT_FLAG_PAIR_DECLARATIONS(get, set, Flag)     \
  QV_EXPORT uint8_t get##Flag##Getter(RuntimeObject* control); \
  QV_EXPORT void set##Flag##Setter(RuntimeObject* control, int32_t unread, uint8_t value);
#define QV_TEXT_FLAG_DECLARATIONS(get, set)       \
  QV_TEXT_FLAG_PAIR_DECLARATIONS(get, set, Bold)  \
  QV_TEXT_FLAG_PAIR_DECLARATIONS(get, set, Italic) \
  QV_TEXT_FLAG_PAIR_DECLARATIONS(get, set, Underline)
#define QV_TEXT_SIZE_DECLARATIONS(get, set)                  \
  QV_EXPORT float get##TextSizeGetter(RuntimeObject* control); \
  QV_EXPORT void set##TextSizeSetter(RuntimeObject* control, int32_t unread, float size);
#define QV_TEXT_STYLE_DECLARATIONS(get, set, unit)                                                  \
  QV_TEXT_FONT_SETTER_DECLARATION(set)                                                            \
  QV_TEXT_FLAG_DECLARATIONS(get, set)                                                             \
  QV_TEXT_SIZE_DECLARATIONS(get, set)                                                             \
  QV_TEXT_FLAG_PAIR_DECLARATIONS(unit, unit, TextUnit)
