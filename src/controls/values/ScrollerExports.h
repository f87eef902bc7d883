#pragma once
// The ScrollBar and Slider exports, for the class kit and the tests.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

// The indexes of scrollerPropGetter and scrollerPropSetter.
enum ScrollerProperty : int32_t {
  kScrollerMinimum = 0,
  kScrollerValue = 1,
  kScrollerMaximum = 2,
  kScrollerLineStep = 3,
  kScrollerPageStep = 4,
  kScrollerAcceptsFocus = 5,
};

QV_EXPORT void ScrollBarCreatePane(RuntimeObject* control);
QV_EXPORT void SliderCreatePane(RuntimeObject* control);
// Deletes the listener; also sliderDestructor.
QV_EXPORT void scrollBarDestructor(RuntimeObject* control);
QV_EXPORT int32_t scrollerPropGetter(RuntimeObject* control, int32_t index);
QV_EXPORT void scrollerPropSetter(RuntimeObject* control, int32_t index, int32_t value);
// Also SliderLiveScrollGetter and SliderLiveScrollSetter.
QV_EXPORT uint8_t ScrollBarLiveScrollGetter(RuntimeObject* control);
QV_EXPORT void ScrollerLiveScrollSetter(RuntimeObject* control, int32_t unused, uint8_t value);
QV_EXPORT int32_t SliderTickStyleGetter(RuntimeObject* control);
QV_EXPORT void SliderTickStyleSetter(RuntimeObject* control, int32_t unused, int32_t value);
