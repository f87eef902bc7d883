#pragma once
// Scroll bars, sliders and progress bars are read and written through this header; compiled code lays the same fields out after the control's.
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"

// ScrollBar and Slider add these after the control's fields.
struct ScrollerFields {
  void* listener;  // the ScrollerListener, owned, made by CreatePane
  int32_t minimum;
  int32_t value;
  int32_t maximum;
  int32_t lineStep;
  int32_t pageStep;
  uint8_t liveScroll;
  uint8_t acceptsFocus;
  int32_t tickStyle;  // sliders: 1 ticks above, 2 below, else none
};
static_assert(offsetof(ScrollerFields, listener) == 0);
static_assert(offsetof(ScrollerFields, minimum) == 4);
static_assert(offsetof(ScrollerFields, value) == 8);
static_assert(offsetof(ScrollerFields, maximum) == 12);
static_assert(offsetof(ScrollerFields, lineStep) == 16);
static_assert(offsetof(ScrollerFields, pageStep) == 20);
static_assert(offsetof(ScrollerFields, liveScroll) == 24);
static_assert(offsetof(ScrollerFields, acceptsFocus) == 25);
static_assert(offsetof(ScrollerFields, tickStyle) == 28);
static_assert(sizeof(ScrollerFields) == 32);

// ProgressBar adds these after the control's fields.
struct ProgressBarFields {
  int32_t value;
  int32_t maximum;  // 0 or less: indeterminate
};
static_assert(offsetof(ProgressBarFields, value) == 0);
static_assert(offsetof(ProgressBarFields, maximum) == 4);
static_assert(sizeof(ProgressBarFields) == 8);

inline ScrollerFields* ScrollerFieldsOf(RuntimeObject* control) {
  return control ? reinterpret_cast<ScrollerFields*>(ControlFieldsOf(control) + 1) : nullptr;
}
inline ProgressBarFields* ProgressBarFieldsOf(RuntimeObject* control) {
  return control ? reinterpret_cast<ProgressBarFields*>(ControlFieldsOf(control) + 1) : nullptr;
}
