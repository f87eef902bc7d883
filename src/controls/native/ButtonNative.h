#pragma once
// The natives of push buttons, check boxes and radio buttons share their base through this header.
#include <cstdint>

#include "controls/control/ControlListener.h"
#include "controls/native/WrapperPane.h"

// The Windows button inside a button control's wrapper pane: subclassed,
// its events go to the control's listener (not owned) with the wrapper as
// the pane, and its caption's mnemonic is an Alt shortcut of its window.
class ButtonNative : public Win32Control {
 public:
  ButtonNative(ControlListener* listener, const TextStyle& textStyle, SubPane* owner, int32_t panelIndex,
               const MORVstring& caption, uint32_t style, PackedPoint topLeft, PackedPoint bottomRight);
  ~ButtonNative() override;

  // "&Save" makes Alt+S press the button; a caption without a mnemonic
  // removes the shortcut.
  void SetMnemonic(const MORVstring& caption);
  SubPane* GetOwner() override { return owner_ ? owner_ : this; }
  // The busy guard of a handler: the owner and every pane above it stay
  // alive meanwhile (the owner's lock keeps the native). A native's parent
  // is its owner's parent, so the chain above is found before the owner can
  // go, and a handler that closed the button has the owner's release
  // destroy both before the panes above are given back. UnlockChain is true
  // when the button was closing or a release destroyed a pane; `this` may
  // be gone then.
  bool LockChain() override;
  bool UnlockChain() override;
  // The release of a press that MouseDown took, whether the window (the
  // mouse-capture pane's MouseUp) or the button's own window hears of it.
  void MouseUp(int32_t x, int32_t y) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void GotFocus() override;
  void LostFocus() override;
  bool AcceptsFocus() override { return IsEnabled() && IsVisible(); }
  void SettingsChanged(WPARAM argument) override { Invalidate(false); }

  ControlListener* Listener() const { return listener_; }
  SubPane* Owner() const { return owner_; }

 protected:
  // The listener's MouseDown with the point made local to the control.
  bool AskMouseDown(int32_t x, int32_t y) { return listener_->MouseDown(GetOwner(), x - Left(), y - Top()); }
  // After the MouseDown handler answered: a taken press captures the mouse
  // and is not passed to the Windows button, which neither shows pressed nor
  // clicks; any other goes to it.
  bool TakePress(bool taken, int32_t x, int32_t y, uint16_t modifiers);
  // Clears the taken flag; true when it was set: the click it swallows.
  bool TakeSwallowedClick();

  // Drawing into a port: the native's bounds in the port's device
  // coordinates; the caption from `left` (a port coordinate); the 13 by 13
  // glyph of a check box or radio button at the left, in the theme's part and
  // state or the classic frame's state, followed by the caption.
  RECT DeviceBounds(GraphicsPort* port);
  // The device context of the port; nil for a port without one.
  static HDC DeviceContextOf(GraphicsPort* port);
  void DrawCaptionInto(GraphicsPort* port, int32_t left);
  void DrawGlyphInto(GraphicsPort* port, int32_t part, int32_t themeState, UINT classicState);

 private:
  static bool IsButtonUp(UINT message);
  // MouseUp once for the release of a taken press at (x, y), local to the
  // button; its true answer inside the button keeps the press taken, so
  // that the next click is swallowed. True when the handler closed the
  // button.
  bool EndTakenPress(int32_t x, int32_t y);

  SubPane* owner_;
  ControlListener* listener_;
  bool mouseTaken_ = false;
  bool pressHeld_ = false;  // a taken press not yet released
  // The owner's parent that each LockChain locked upward from, innermost
  // last; nil for a LockChain of a closing button, which locked the owner only.
  static constexpr int32_t kLockDepth = 8;
  SubPane* lockedParents_[kLockDepth] = {};
  int32_t lockDepth_ = 0;
};

// The wrapper pane of a button kind, whose native is a ButtonNative.
class ButtonPane : public WrapperPane {
 public:
  using WrapperPane::WrapperPane;

  // The native's text and its Alt shortcut.
  virtual void SetCaption(const MORVstring& caption);
  // The native's font, from the shared cache.
  virtual void SetTextStyle(const TextStyle& style);

  ButtonNative* Button() const { return static_cast<ButtonNative*>(Native()); }
};
