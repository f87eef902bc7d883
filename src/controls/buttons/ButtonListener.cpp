/*
 * Routes a button's mouse and focus events to the control's handlers, found through its class's
 * event table, where the event's number is the index.
 */
#include "controls/buttons/ButtonListener.h"

#include "app/views/EventCalls.h"
#include "controls/panes/SubPane.h"

void* ButtonEventHandler(const ButtonClass& cls, RuntimeObject* control, ButtonEvent event) {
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
  void* handler = Handler(event);
  if (!handler) return;
  // Held across the handler, so that the pane outlasts the call.
  pane->Lock();
  CallHandler(handler, Control());
  pane->Release();
}
