#pragma once
// A check box's pane makes its Windows box through this header.
#include <cstdint>

#include "controls/native/ButtonNative.h"

// Check states, as State holds them.
enum CheckState : int32_t { kUnchecked = 0, kChecked = 1, kIndeterminate = 2 };

// The Windows three-state box inside a check box's wrapper pane; it does not
// change its state by itself and reports double clicks.
class CheckBoxNative : public ButtonNative {
 public:
  CheckBoxNative(ControlListener* listener, const TextStyle& style, SubPane* wrapper, int32_t panelIndex,
                 const MORVstring& caption, int32_t state, PackedPoint topLeft, PackedPoint bottomRight);

  // A press that MouseDown takes captures the mouse and never reaches the box.
  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  // A click or double click turns the box over (indeterminate becomes
  // unchecked) and fires Action.
  bool OnCommand(uint16_t notifyCode, uint16_t id, LPARAM lParam) override;
  void DrawNativeInto(GraphicsPort* port) override;
};

// The box's check message for a State.
WPARAM CheckOfState(int32_t state);
