#pragma once
// EditFields, TextAreas and TextFields are read and written through this header; compiled code lays the same fields out after the control's.
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"
#include "core/events/SharedAccessors.h"

class EditFieldListener;

// The three edit control classes share these fields. Those marked creation
// reach the pane only when it is made; Text is the text while there is no
// pane, and with a Format the unformatted text.
struct EditFields {
  StringRecord* dataSource;
  StringRecord* dataField;
  ControlTextStyle style;
  EditFieldListener* listener;  // owned, made by CreatePane
  uint8_t border;               // creation
  uint8_t multiLine;            // creation
  uint8_t scrollBarHorizontal;  // creation
  uint8_t scrollBar;            // creation
  uint8_t readOnly;
  uint8_t spellCheck;  // kept only while there is no pane
  StringRecord* text;
  int32_t limitText;
  uint32_t backColor;  // 0xAARRGGBB
  uint32_t textColor;
  uint8_t textChangeGuard;  // while set, TextChange is not fired
  uint8_t selChangeGuard;   // while set, SelChange is not fired
  uint8_t password;
  uint8_t styled;      // creation
  uint8_t acceptTabs;  // creation
  uint8_t liveUpdate;
  uint8_t useFocusRing;
  uint8_t hideSelection;
  RuntimeObject* boundNotifier;  // counted
  int32_t alignment;             // 0 default, 1 left, 2 centre, 3 right
  int32_t savedSelStart;         // the unformatted text's selection while
  int32_t savedSelEnd;           // the formatted text shows
  StringRecord* format;
  StringRecord* formattedText;
  StringRecord* mask;
  RuntimeObject* styledText;
  StringRecord* cueText;
  uint32_t unused;  // keeps the doubles on their 8-byte places
  double lineHeight;
  double lineSpacing;
};
static_assert(offsetof(EditFields, dataSource) == 0);
static_assert(offsetof(EditFields, dataField) == 4);
static_assert(offsetof(EditFields, style) == 8);
static_assert(offsetof(EditFields, listener) == 20);
static_assert(offsetof(EditFields, border) == 24);
static_assert(offsetof(EditFields, multiLine) == 25);
static_assert(offsetof(EditFields, scrollBarHorizontal) == 26);
static_assert(offsetof(EditFields, scrollBar) == 27);
static_assert(offsetof(EditFields, readOnly) == 28);
static_assert(offsetof(EditFields, spellCheck) == 29);
static_assert(offsetof(EditFields, text) == 32);
static_assert(offsetof(EditFields, limitText) == 36);
static_assert(offsetof(EditFields, backColor) == 40);
static_assert(offsetof(EditFields, textColor) == 44);
static_assert(offsetof(EditFields, textChangeGuard) == 48);
static_assert(offsetof(EditFields, selChangeGuard) == 49);
static_assert(offsetof(EditFields, password) == 50);
static_assert(offsetof(EditFields, styled) == 51);
static_assert(offsetof(EditFields, acceptTabs) == 52);
static_assert(offsetof(EditFields, liveUpdate) == 53);
static_assert(offsetof(EditFields, useFocusRing) == 54);
static_assert(offsetof(EditFields, hideSelection) == 55);
static_assert(offsetof(EditFields, boundNotifier) == 56);
static_assert(offsetof(EditFields, alignment) == 60);
static_assert(offsetof(EditFields, savedSelStart) == 64);
static_assert(offsetof(EditFields, savedSelEnd) == 68);
static_assert(offsetof(EditFields, format) == 72);
static_assert(offsetof(EditFields, formattedText) == 76);
static_assert(offsetof(EditFields, mask) == 80);
static_assert(offsetof(EditFields, styledText) == 84);
static_assert(offsetof(EditFields, cueText) == 88);
static_assert(offsetof(EditFields, lineHeight) == 96);
static_assert(offsetof(EditFields, lineSpacing) == 104);
static_assert(sizeof(EditFields) == 112);
// The control's fields end on an 8-byte boundary, so the doubles keep theirs.
static_assert((sizeof(RuntimeObject) + sizeof(ControlFields)) % 8 == 0);

inline EditFields* EditFieldsOf(RuntimeObject* control) {
  return control ? reinterpret_cast<EditFields*>(ControlFieldsOf(control) + 1) : nullptr;
}
