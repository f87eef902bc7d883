/*
 * Finds a button's event handlers by their bound index and calls them for the mouse and focus
 * events of its pane.
 */
#include "controls/control/ButtonListener.h"

#include "app/panes/PaneHold.h"
#include "app/views/EventCalls.h"

void* ButtonEventHandler(const ButtonClass& cls, RuntimeObject* control, ButtonEvent event) {
  // Called only for its effect: the binding fills the indices that the next line reads.
  cls.classRef();
  return HandlerOfBinding(control, cls.events[static_cast<int32_t>(event)]);
}

bool ButtonListener::MouseDown(SubPane*, int32_t x, int32_t y) {
  return AskHandler(Handler(ButtonEvent::MouseDown), Control(), x, y);
}

bool ButtonListener::MouseUp(SubPane*, int32_t x, int32_t y) {
  return AskHandler(Handler(ButtonEvent::MouseUp), Control(), x, y);
}

void ButtonListener::FireFocus(SubPane* pane, ButtonEvent event) {
  if (void* handler = Handler(event)) ClosedAround(pane, [&] { CallHandler(handler, Control()); });
}
