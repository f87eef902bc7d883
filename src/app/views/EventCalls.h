#pragma once
// Window and control code call compiled event handlers through this header.
#include <cstdint>

#include "app/views/WindowFields.h"
#include "controls/control/ControlFields.h"
#include "core/events/Events.h"

// The handler bound to an event name, or nil while the event is unbound.
inline void* HandlerOfBinding(RuntimeObject* object, const EventNameBinding& binding) {
  return binding.hook > 0 ? EventHandlerForHook(object, binding.hook) : nullptr;
}

// The handler with the object first and the event's arguments after it;
// nothing without a handler.
template <typename... Args>
void CallHandler(void* handler, RuntimeObject* object, Args... args) {
  if (handler) reinterpret_cast<void (*)(RuntimeObject*, Args...)>(handler)(object, args...);
}
// The Boolean answer of a handler; false without one.
template <typename... Args>
bool AskHandler(void* handler, RuntimeObject* object, Args... args) {
  return handler && reinterpret_cast<uint8_t (*)(RuntimeObject*, Args...)>(handler)(object, args...) != 0;
}
// True only when the handler answers exactly 1.
template <typename... Args>
bool AskHandlerExactly(void* handler, RuntimeObject* object, Args... args) {
  return handler && reinterpret_cast<uint8_t (*)(RuntimeObject*, Args...)>(handler)(object, args...) == 1;
}

template <typename... Args>
void FireWindowEvent(RuntimeObject* window, WindowEvent event, Args... args) {
  CallHandler(WindowEventHandler(window, event), window, args...);
}
template <typename... Args>
bool AskWindowEvent(RuntimeObject* window, WindowEvent event, Args... args) {
  return AskHandler(WindowEventHandler(window, event), window, args...);
}
template <typename... Args>
void FireControlEvent(RuntimeObject* control, ControlEvent event, Args... args) {
  CallHandler(ControlEventHandler(control, event), control, args...);
}
template <typename... Args>
void FireRectControlEvent(RuntimeObject* control, RectControlEvent event, Args... args) {
  CallHandler(RectControlEventHandler(control, event), control, args...);
}
