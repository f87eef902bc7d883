#pragma once
// Push buttons, check boxes and radio buttons find their event handlers through this header.
#include <cstdint>

#include "controls/control/ControlListener.h"
#include "core/events/EventBinding.h"
#include "core/objects/ClassRef.h"

// The events of the three button classes, in their bound order.
enum class ButtonEvent : int32_t { Action, MouseDown, MouseUp, GotFocus, LostFocus, Count };

// A button class: its reference, whose binding fills the five indices.
struct ButtonClass {
  ClassRef* (*classRef)();
  EventNameBinding* events;  // ButtonEvent::Count, in that order
};

// The handler of the event found by its bound index; nil when the class has none.
void* ButtonEventHandler(const ButtonClass& cls, RuntimeObject* control, ButtonEvent event);

// A listener whose MouseDown and MouseUp ask the control's handlers, and whose
// GotFocus and LostFocus call theirs with the pane locked meanwhile.
class ButtonListener : public ControlListener {
 public:
  ButtonListener(RuntimeObject* control, const ButtonClass& cls) : ControlListener(control), class_(cls) {}
  bool MouseDown(SubPane* pane, int32_t x, int32_t y) override;
  bool MouseUp(SubPane* pane, int32_t x, int32_t y) override;
  void GotFocus(SubPane* pane) override { FireFocus(pane, ButtonEvent::GotFocus); }
  void LostFocus(SubPane* pane) override { FireFocus(pane, ButtonEvent::LostFocus); }

 protected:
  void* Handler(ButtonEvent event) const { return ButtonEventHandler(class_, Control(), event); }

 private:
  void FireFocus(SubPane* pane, ButtonEvent event);

  const ButtonClass& class_;
};
