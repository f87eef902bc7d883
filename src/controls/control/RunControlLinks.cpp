#include "app/panes/RunControl.h"
#include "app/views/EventCalls.h"
#include "controls/control/Control.h"

// How panes read and fire the control bound to them.

int32_t RunControlTabIndex(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  return fields ? fields->tabIndex : -1;
}

void RunControlStoreBounds(RuntimeObject* control, const Rect16& bounds) {
  if (ControlFields* fields = ControlFieldsOf(control)) fields->bounds = bounds;
}

bool RunControlLocks(RuntimeObject* control, ControlLocks* locks) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return false;
  *locks = {fields->lockLeft != 0, fields->lockTop != 0, fields->lockRight != 0, fields->lockBottom != 0};
  return true;
}

namespace {
RectControlEvent EventOf(ControlMouseEvent event) {
  switch (event) {
    case ControlMouseEvent::Enter: return RectControlEvent::MouseEnter;
    case ControlMouseEvent::Exit: return RectControlEvent::MouseExit;
    default: return RectControlEvent::MouseMove;
  }
}
}  // namespace

bool RunControlHandles(RuntimeObject* control, ControlMouseEvent event) {
  return RectControlEventHandler(control, EventOf(event)) != nullptr;
}

void FireRunControlMouse(RuntimeObject* control, ControlMouseEvent event, int32_t x, int32_t y) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  if (event == ControlMouseEvent::Move)
    FireRectControlEvent(control, RectControlEvent::MouseMove, x, y);
  else
    FireRectControlEvent(control, EventOf(event));
  if (event != ControlMouseEvent::Move) fields->mouseInside = event == ControlMouseEvent::Enter;
}

bool FireRunControlWheel(RuntimeObject* control, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return false;
  return AskHandler(RectControlEventHandler(control, RectControlEvent::MouseWheel), control,
                    x - fields->bounds.left, y - fields->bounds.top, deltaX, deltaY);
}
