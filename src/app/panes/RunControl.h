#pragma once
// Panes reach the control object bound to them through this header.
#include <cstdint>

#include "graphics/port/Rect16.h"

struct RuntimeObject;

// The mouse events of a RectControl that its pane fires.
enum class ControlMouseEvent { Enter, Exit, Move };

struct ControlLocks {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
};

// -1 for a control without a tab index.
int32_t RunControlTabIndex(RuntimeObject* control);
// Keeps the control's own bounds in step with its pane's.
void RunControlStoreBounds(RuntimeObject* control, const Rect16& bounds);
// Writes the control's edge locks; false for a control that has none.
bool RunControlLocks(RuntimeObject* control, ControlLocks* locks);
// True when the control is a RectControl with a handler for the event.
bool RunControlHandles(RuntimeObject* control, ControlMouseEvent event);
// Calls the handler and keeps the control's mouse-inside flag.
void FireRunControlMouse(RuntimeObject* control, ControlMouseEvent event, int32_t x, int32_t y);
// The MouseWheel handler's answer, with the point relative to the control.
bool FireRunControlWheel(RuntimeObject* control, int32_t x, int32_t y, int32_t deltaX,
                         int32_t deltaY);
