#pragma once
// Push buttons, and the message dialog's buttons, are made through this header.
#include <cstdint>

#include "controls/pushbutton/PushButtonNative.h"

// The wrapper pane of a push button: a "QV_Pane" window holding the native
// button.
class PushButtonPane : public ButtonPane {
 public:
  PushButtonPane(ControlListener* listener, SubPane* parent, const TextStyle& style, int32_t panelIndex,
                 const MORVstring& caption, PackedPoint topLeft, PackedPoint bottomRight);

  virtual void SetDefault(bool isDefault);
  virtual void SetCancel(bool isCancel);
  // The listener's Action, when the native is enabled.
  virtual void Push();
  // Stored by the control only: buttons have one look here.
  virtual void SetStyle(int32_t style) {}

  bool PressButton() override;

  PushButtonNative* Native() const { return static_cast<PushButtonNative*>(WrapperPane::Native()); }

 private:
  ControlListener* listener_;
};

// A push-button pane whose presses reach the listener; it can be made the
// default and the cancel button.
PushButtonPane* NewPushButtonPane(ControlListener* listener, SubPane* parent, const TextStyle& style,
                                  int32_t panelIndex, const MORVstring& caption, PackedPoint topLeft,
                                  PackedPoint bottomRight);
