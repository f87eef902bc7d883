/*
 * Ties a Windows button to its control: focus and mouse events go to the listener, and the
 * caption's mnemonic becomes a shortcut keyed by the window handle. A caption change must
 * therefore update both the text and the shortcut.
 */
#include "controls/buttons/ButtonNative.h"

#include "app/menus/ShortcutRegistry.h"
#include "app/win32/Win32Utilities.h"

ButtonNative::ButtonNative(ControlListener* listener, SubPane* owner, int32_t panelIndex, const MORVstring& caption,
                           uint32_t style, PackedPoint topLeft, PackedPoint bottomRight)
    : Win32Control(owner, false, panelIndex, caption, "Button", style, 0, true, topLeft, bottomRight),
      owner_(owner),
      listener_(listener) {
  SetMnemonic(caption);
}

// Done here because the base destructor, which runs later, owns the window part.
ButtonNative::~ButtonNative() { RemoveShortcut(kShortcutButton, reinterpret_cast<uint32_t>(Window()), 0); }

void ButtonNative::SetMnemonic(const MORVstring& caption) {
  uint32_t target = reinterpret_cast<uint32_t>(Window());
  char key = MnemonicKey(caption);
  if (!key || !Window()) return RemoveShortcut(kShortcutButton, target, 0);
  // Five characters without a terminator, hence the explicit size.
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

bool ButtonNative::TellButtonUp(LPARAM lParam) {
  // The halves are signed: 0xFFFB is -5, a release left of the button.
  int32_t x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
  bool answer = listener_->MouseUp(GetOwner(), x, y);
  const Rect16& b = Bounds();
  int32_t left = b.left + x, top = b.top + y;
  // Right and bottom edges are outside: at width 80, x = 79 counts and x = 80 does not.
  return answer && left >= b.left && left < b.right && top >= b.top && top < b.bottom;
}

void ButtonPane::SetCaption(const MORVstring& caption) {
  ButtonNative* native = Button();
  if (!native) return;
  native->SetText(caption);
  native->SetMnemonic(caption);
}
