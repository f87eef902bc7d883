#pragma once
// The natives of push buttons, check boxes and radio buttons share their base through this header.
#include <cstdint>

#include "controls/buttons/ControlListener.h"
#include "controls/buttons/WrapperPane.h"
#include "controls/native/Win32Control.h"

// The Windows button inside a button control's wrapper pane: subclassed,
// its events go to the control's listener (not owned) with the wrapper as
// the pane, and its caption's mnemonic is an Alt shortcut of its window.
class ButtonNative : public Win32Control {
 public:
  ButtonNative(ControlListener* listener, SubPane* owner, int32_t panelIndex, const MORVstring& caption,
               uint32_t style, PackedPoint topLeft, PackedPoint bottomRight);
  ~ButtonNative() override;

  // "&Save" makes Alt+S press the button; a caption without a mnemonic
  // removes the shortcut.
  void SetMnemonic(const MORVstring& caption);
  SubPane* GetOwner() override { return owner_ ? owner_ : this; }
  void GotFocus() override;
  void LostFocus() override;
  bool AcceptsFocus() override { return IsEnabled() && IsVisible(); }
  void SettingsChanged(WPARAM argument) override { Invalidate(false); }

  ControlListener* Listener() const { return listener_; }
  SubPane* Owner() const { return owner_; }

 protected:
  // The listener's MouseDown with the point made local to the control.
  bool AskMouseDown(int32_t x, int32_t y) { return listener_->MouseDown(GetOwner(), x - Left(), y - Top()); }
  bool AskMouseUp(int32_t x, int32_t y) { return listener_->MouseUp(GetOwner(), x - Left(), y - Top()); }
  // Whether a button-up message of the native's window ends inside it; the
  // listener's MouseUp is told either way.
  bool TellButtonUp(LPARAM lParam);
  static bool IsButtonUp(UINT message);

 private:
  SubPane* owner_;
  ControlListener* listener_;
};

// The wrapper pane of a button kind, whose native is a ButtonNative.
class ButtonPane : public WrapperPane {
 public:
  using WrapperPane::WrapperPane;

  // The native's text and its Alt shortcut.
  virtual void SetCaption(const MORVstring& caption);

  ButtonNative* Button() const { return static_cast<ButtonNative*>(Native()); }
};
