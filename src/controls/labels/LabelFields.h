#pragma once
// Labels are read and written through this header; compiled code lays the same fields out after the control's.
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"

// Label adds these after the control's fields.
struct LabelFields {
  ControlTextStyle style;
  StringRecord* text;  // the caption
  int16_t textAlign;   // 0 left, 1 centre, 2 right; others draw left
  uint32_t textColor;  // 0xAARRGGBB
  uint8_t multiline;
  uint8_t mouseTaken;  // a MouseDown handler answered true: MouseDrag and MouseUp fire
  uint8_t selectable;
  uint8_t transparent;
  StringRecord* dataSource;
  StringRecord* dataField;
};
static_assert(offsetof(LabelFields, style) == 0);
static_assert(offsetof(LabelFields, text) == 12);
static_assert(offsetof(LabelFields, textAlign) == 16);
static_assert(offsetof(LabelFields, textColor) == 20);
static_assert(offsetof(LabelFields, multiline) == 24);
static_assert(offsetof(LabelFields, mouseTaken) == 25);
static_assert(offsetof(LabelFields, selectable) == 26);
static_assert(offsetof(LabelFields, transparent) == 27);
static_assert(offsetof(LabelFields, dataSource) == 28);
static_assert(offsetof(LabelFields, dataField) == 32);
static_assert(sizeof(LabelFields) == 36);

inline LabelFields* LabelFieldsOf(RuntimeObject* label) {
  return label ? reinterpret_cast<LabelFields*>(ControlFieldsOf(label) + 1) : nullptr;
}
