#pragma once
// A radio button's pane makes its Windows button through this header.
#include <cstdint>

#include "controls/native/ButtonNative.h"
#include "controls/radiobutton/RadioButtonListener.h"

// The Windows radio button inside a radio button's wrapper pane. Windows
// neither checks it on a click nor unchecks its neighbours: the framework
// keeps the group exclusive.
class RadioButtonNative : public ButtonNative {
 public:
  RadioButtonNative(RadioButtonListener* listener, const TextStyle& style, SubPane* wrapper, int32_t panelIndex,
                    const MORVstring& caption, bool value, PackedPoint topLeft, PackedPoint bottomRight);

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  // With an arrow key down, any button of the group last checked; else only
  // a checked one, so that Tab enters a group at its checked button.
  bool AcceptsFocus() override;
  bool OnCommand(uint16_t notifyCode, uint16_t id, LPARAM lParam) override;
  void DrawNativeInto(GraphicsPort* port) override;

  // Checking unchecks the button's group first; then Action or Unchecked.
  void SetValue(bool checked);
  bool Checked();
  // Whether the parent is that of the button checked last, whose group
  // unchecking reaches.
  static bool InGroupCheckedLast(SubPane* parent);

 private:
  RadioButtonListener* RadioListener() const { return static_cast<RadioButtonListener*>(Listener()); }
};
