#pragma once
// A push button's pane makes its Windows button through this header.
#include <cstdint>

#include "controls/native/ButtonNative.h"

// The Windows push button inside a push button's wrapper pane.
class PushButtonNative : public ButtonNative {
 public:
  PushButtonNative(ControlListener* listener, const TextStyle& style, SubPane* wrapper, int32_t panelIndex,
                   const MORVstring& caption, PackedPoint topLeft, PackedPoint bottomRight);

  // A press that MouseDown takes never reaches the Windows button.
  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void SetDefaultButton(SubPane* button) override;
  void GotFocus() override;
  void LostFocus() override;
  void SetEnabled(bool enabled, bool redraw) override;
  SubPane* FindDefaultButton() override;
  SubPane* FindCancelButton() override;
  bool PressButton() override;
  bool OnCommand(uint16_t notifyCode, uint16_t id, LPARAM lParam) override;
  // The themed or classic push-button frame, its caption centred.
  void DrawNativeInto(GraphicsPort* port) override;

  void SetDefault(bool isDefault);
  void SetCancel(bool isCancel) { isCancel_ = isCancel; }

 private:
  // Fires the listener's Action under a lock of the chain; true when the
  // handler closed the button meanwhile.
  bool FireAction();

  bool isDefault_ = false;
  bool isCancel_ = false;
};
