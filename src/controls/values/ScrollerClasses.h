#pragma once
// The scroller panes and the ScrollBar and Slider exports find their classes and listeners through this header.
#include <cstdint>

#include "controls/values/Scrollers.h"
#include "core/objects/ClassRef.h"

// The events of both classes, in their bound order.
enum class ScrollerEvent : int32_t { ValueChanged, GotFocus, LostFocus, MouseDown, MouseDrag, MouseUp, Count };

ClassRef* ScrollBarClassRef();
ClassRef* SliderClassRef();
// The handler of the ScrollBar's or the Slider's event; nil without a
// control or a handler.
void* ScrollerEventHandler(RuntimeObject* control, bool slider, ScrollerEvent event);
// The listener that a ScrollBar or Slider owns: ValueChanged with the
// previous value, never inside itself; GotFocus and LostFocus with the pane
// held.
ScrollerListener* NewControlScrollerListener(RuntimeObject* control, bool slider);
