/*
 * Wraps a native button, keeps its Alt shortcut in step with its caption, and passes focus changes
 * and mouse releases to a ControlListener. A press that was taken captures the mouse in TakePress;
 * its release comes in through MouseUp or HandleMessage, and both lead to EndTakenPress. There
 * mouseTaken_ is settled, which TakeSwallowedClick later reads and clears. LockChain and
 * UnlockChain must stay paired around the listener call, since a handler may close the panes that
 * hold the button.
 */
#include "controls/native/ButtonNative.h"

#include "app/keyboard/KeyTranslation.h"
#include "app/loop/Focus.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "core/exceptions/Assert.h"

ButtonNative::ButtonNative(ControlListener* listener, const TextStyle& textStyle, SubPane* owner, int32_t panelIndex,
                           const MORVstring& caption, uint32_t style, PackedPoint topLeft, PackedPoint bottomRight)
    : Win32Control(textStyle, owner, false, panelIndex, caption, "Button", style, 0, true, topLeft, bottomRight),
      owner_(owner),
      listener_(listener) {
  // Shortcuts are keyed by the window handle, so this has to follow the base constructor.
  SetMnemonic(caption);
}

ButtonNative::~ButtonNative() { RemoveShortcut(kShortcutButton, reinterpret_cast<uint32_t>(Window()), 0); }

void ButtonNative::SetMnemonic(const MORVstring& caption) {
  uint32_t target = reinterpret_cast<uint32_t>(Window());
  char key = MnemonicKey(caption);
  if (!key || !Window()) return RemoveShortcut(kShortcutButton, target, 0);
  // A mnemonic of S gives "Alt+S": five bytes without a terminator, hence the explicit length.
  char text[] = {'A', 'l', 't', '+', key};
  AddShortcut(kShortcutButton, target, 0, MORVstring::FromBytes(text, sizeof text, kEncodingASCII));
}

void ButtonNative::GotFocus() {
  if (listener_ && !Closing()) listener_->GotFocus(GetOwner());
}

void ButtonNative::LostFocus() {
  if (listener_ && !Closing()) listener_->LostFocus(GetOwner());
}

bool ButtonNative::IsButtonUp(UINT message) {
  return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_NCLBUTTONUP || message == WM_NCRBUTTONUP;
}

bool ButtonNative::LockChain() {
  if (owner_) owner_->Lock();
  SubPane* parent = Closing() ? nullptr : GetParent();
  for (SubPane* pane = parent; pane; pane = pane->GetParent()) pane->Lock();
  if (QV_CHECK_TEXT(lockDepth_ < kLockDepth, "lockDepth < kLockDepth")) lockedParents_[lockDepth_++] = parent;
  return true;
}

bool ButtonNative::UnlockChain() {
  bool closed = Closing();
  // Releases the chain that was locked, even if the handler has since changed the button's parent.
  SubPane* parent = lockDepth_ > 0 ? lockedParents_[--lockDepth_] : nullptr;
  if (owner_ && owner_->Release()) closed = true;
  for (SubPane* pane = parent; pane;) {
    // Read before Release, which may destroy the pane.
    SubPane* above = pane->GetParent();
    if (pane->Release()) closed = true;
    pane = above;
  }
  return closed;
}

bool ButtonNative::TakePress(bool taken, int32_t x, int32_t y, uint16_t modifiers) {
  mouseTaken_ = pressHeld_ = taken;
  if (!taken) return Win32Control::MouseDown(x, y, modifiers);
  SetMouseCapturePane(this);
  return true;
}

bool ButtonNative::TakeSwallowedClick() {
  bool taken = mouseTaken_;
  mouseTaken_ = false;
  return taken;
}

void ButtonNative::MouseUp(int32_t x, int32_t y) { EndTakenPress(x - Left(), y - Top()); }

LRESULT ButtonNative::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The signed casts keep a release left of or above the button negative: 0xFFFB is read as -5.
  if (IsButtonUp(message) && EndTakenPress(static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))))
    return 0;
  return Win32Control::HandleMessage(message, wParam, lParam);
}

bool ButtonNative::EndTakenPress(int32_t x, int32_t y) {
  bool held = pressHeld_;
  // Cleared before the listener runs, so a further button-up during the handler is not reported
  // again.
  pressHeld_ = false;
  if (!held || !listener_ || !mouseTaken_) {
    mouseTaken_ = false;
    return false;
  }
  if (CapturePane() == this) ReleaseMouseCapture();
  LockChain();
  bool answer = listener_->MouseUp(GetOwner(), x, y);
  if (UnlockChain()) return true;
  // The far edges are outside: at a width of 80, x = 79 counts and x = 80 does not.
  mouseTaken_ = answer && x >= 0 && x < Width() && y >= 0 && y < Height();
  return false;
}

void ButtonPane::SetCaption(const MORVstring& caption) {
  ButtonNative* native = Button();
  if (!native) return;
  native->SetText(caption);
  native->SetMnemonic(caption);
}

void ButtonPane::SetTextStyle(const TextStyle& style) {
  if (ButtonNative* native = Button()) native->SetFont(style);
}
