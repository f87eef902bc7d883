/*
 * Connects scroller panes to the event handlers of ScrollBar and Slider controls. One listener
 * class serves both kinds, and its slider_ flag selects the event table and class to look in. A
 * pane's notification reaches the listener, which looks up the control's handler and calls it with
 * the control or the pane held meanwhile. Each lookup through ScrollerEventHandler first asks for
 * the class, so that its event table is bound before a row is used.
 */
#include "controls/values/ScrollerClasses.h"

#include <new>

#include "app/panes/PaneHold.h"
#include "app/views/EventCalls.h"
#include "controls/control/ControlFields.h"
#include "controls/values/ValueControlFields.h"
#include "core/objects/FrameworkClasses.h"

namespace {

// Rows must keep the order of ScrollerEvent, whose values index both tables.
EventNameBinding gScrollBarEvents[] = {{"ValueChanged", 0}, {"GotFocus", 0},  {"LostFocus", 0},
                                       {"MouseDown", 0},    {"MouseDrag", 0}, {"MouseUp", 0}};
EventNameBinding gSliderEvents[] = {{"ValueChanged", 0}, {"GotFocus", 0},  {"LostFocus", 0},
                                    {"MouseDown", 0},    {"MouseDrag", 0}, {"MouseUp", 0}};
// Adding a ScrollerEvent without a matching slider row stops the build here.
static_assert(sizeof gSliderEvents / sizeof gSliderEvents[0] == static_cast<size_t>(ScrollerEvent::Count));
ClassRef gScrollBarClass;
ClassRef gSliderClass;

class ControlScrollerListener : public ScrollerListener {
 public:
  ControlScrollerListener(RuntimeObject* control, bool slider) : ScrollerListener(control), slider_(slider) {}

  // The control is held across the handler, so its destructor cannot take
  // this listener away meanwhile.
  void ValueChanged(SubPane*, int32_t previous, int32_t) override {
    // A value changed from inside the handler comes back here with depth at 1 and is dropped, so
    // the event does not recurse.
    if (depth != 0) return;
    RuntimeObject* control = Control();
    depth = 1;
    RuntimeLockObject(control);
    CallHandler(Handler(ScrollerEvent::ValueChanged), control, previous);
    // The handler may have caused the control to let go of this listener. The field is compared
    // before any member is touched, and this must happen before the unlock, which may end the
    // control's life.
    if (ScrollerFieldsOf(control)->listener == this) --depth;
    RuntimeUnlockObject(control);
  }
  void GotFocus(SubPane* pane) override { FireFocus(pane, ScrollerEvent::GotFocus); }
  void LostFocus(SubPane* pane) override { FireFocus(pane, ScrollerEvent::LostFocus); }
  // A scroll bar's MouseWheel handler; a slider has none. A handler that
  // closes the window takes the wheel.
  bool MouseWheel(SubPane* pane, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override {
    // The wheel is not among the ScrollerEvent rows, so its handler is looked up as an event of
    // rectangular controls.
    void* handler = slider_ ? nullptr : RectControlEventHandler(Control(), RectControlEvent::MouseWheel);
    if (!handler) return false;
    bool taken = false;
    // ClosedAround must stand first, since it runs the handler that sets `taken`. The result is
    // true if the pane closed meanwhile or the handler returned true.
    return ClosedAround(pane, [&] { taken = AskHandler(handler, Control(), x, y, deltaX, deltaY); }) || taken;
  }

 private:
  void* Handler(ScrollerEvent event) const { return ScrollerEventHandler(Control(), slider_, event); }
  void FireFocus(SubPane* pane, ScrollerEvent event) {
    // Without a handler nothing is called and the pane is not held.
    if (void* handler = Handler(event)) ClosedAround(pane, [&] { CallHandler(handler, Control()); });
  }

  bool slider_;
};

}  // namespace

ClassRef* ScrollBarClassRef() { return BindFrameworkClassRef(&gScrollBarClass, "ScrollBar", gScrollBarEvents); }

ClassRef* SliderClassRef() { return BindFrameworkClassRef(&gSliderClass, "Slider", gSliderEvents); }

void* ScrollerEventHandler(RuntimeObject* control, bool slider, ScrollerEvent event) {
  if (!control) return nullptr;
  // Called for the binding of the event table; the returned class is not needed.
  slider ? SliderClassRef() : ScrollBarClassRef();
  const EventNameBinding* events = slider ? gSliderEvents : gScrollBarEvents;
  return HandlerOfBinding(control, events[static_cast<int32_t>(event)]);
}

ScrollerListener* NewControlScrollerListener(RuntimeObject* control, bool slider) {
  // Returns nil if the allocation fails, so the caller must allow for a control without a
  // listener.
  return new (std::nothrow) ControlScrollerListener(control, slider);
}

namespace {

// Start-up binds these classes by name.
FrameworkClassRow gScrollBarRow{"ScrollBar", ScrollBarClassRef};
FrameworkClassRow gSliderRow{"Slider", SliderClassRef};

}  // namespace
