/*
 * Handles the native push button: presses, focus, the default and cancel roles, and drawing it
 * into a graphics port. A mouse press is first offered to the listener, and a click later fires
 * Action unless that press was taken. Changes to the default flag, focus or enabled state make the
 * window update its default button.
 */
#include "controls/pushbutton/PushButtonNative.h"

#include <algorithm>

#include <vsstyle.h>

#include "app/themes/ThemedParts.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "graphics/port/GraphicsPort.h"
#include "strings/functions/ClassicNativeFunctions.h"

namespace {

void UpdateDefaultButtonOf(SubPane* pane) {
  if (WindowPane* window = RootWindowPane(pane)) window->UpdateDefaultButton();
}

}  // namespace

PushButtonNative::PushButtonNative(ControlListener* listener, const TextStyle& style, SubPane* wrapper,
                                   int32_t panelIndex, const MORVstring& caption, PackedPoint topLeft,
                                   PackedPoint bottomRight)
    : ButtonNative(listener, style, wrapper, panelIndex, caption, BS_PUSHBUTTON, topLeft, bottomRight) {}

// A taken press also captures the mouse: the window, not the button, then
// hears of its release.
bool PushButtonNative::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  if (!IsEnabled()) return false;
  bool taken = false;
  if (Listener()) {
    LockChain();
    taken = AskMouseDown(x, y);
    // Once this reports the button closed, TakePress must not run on it.
    if (UnlockChain()) return false;
  }
  return TakePress(taken, x, y, modifiers);
}

void PushButtonNative::SetDefaultButton(SubPane* button) {
  LONG style = GetWindowLongW(Window(), GWL_STYLE);
  bool isDefault = style & BS_DEFPUSHBUTTON;
  bool wanted = button == this;
  // Sending BM_SETSTYLE redraws the button, so it is skipped when the look is already right.
  if (isDefault == wanted) return;
  SendMessageW(Window(), BM_SETSTYLE, wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void PushButtonNative::SetDefault(bool isDefault) {
  isDefault_ = isDefault;
  UpdateDefaultButtonOf(this);
}

SubPane* PushButtonNative::FindDefaultButton() { return isDefault_ && IsEnabled() && IsVisible() ? this : nullptr; }

SubPane* PushButtonNative::FindCancelButton() { return isCancel_ && IsEnabled() && IsVisible() ? this : nullptr; }

// Enter on the default button and Escape on the cancel one: the usual Action
// closes the window, so it runs under the same guard as a click.
bool PushButtonNative::PressButton() {
  // FireAction's result is dropped: the press counts as handled even if the button was disabled or
  // has closed.
  if (IsEnabled() && Listener()) FireAction();
  return true;
}

void PushButtonNative::GotFocus() {
  UpdateDefaultButtonOf(this);
  ButtonNative::GotFocus();
}

void PushButtonNative::LostFocus() {
  UpdateDefaultButtonOf(this);
  ButtonNative::LostFocus();
}

void PushButtonNative::SetEnabled(bool enabled, bool redraw) {
  Win32Control::SetEnabled(enabled, redraw);
  UpdateDefaultButtonOf(this);
}

// Calls the listener without a null test, so both callers check it first.
bool PushButtonNative::FireAction() {
  LockChain();
  Listener()->Action(GetOwner());
  return UnlockChain();
}

// A click whose press MouseDown took fires nothing; true when the Action
// handler closed the button.
bool PushButtonNative::OnCommand(uint16_t notifyCode, uint16_t, LPARAM) {
  if (notifyCode != BN_CLICKED) return false;
  if (!Listener() || TakeSwallowedClick()) return false;
  return FireAction();
}

void PushButtonNative::DrawNativeInto(GraphicsPort* port) {
  if (HDC dc = DeviceContextOf(port)) {
    RECT frame = DeviceBounds(port);
    // Disabled wins over default, so a disabled default button is drawn as disabled.
    int32_t state = !IsEnabled() ? PBS_DISABLED : isDefault_ ? PBS_DEFAULTED : PBS_NORMAL;
    if (DrawThemedPart(Window(), L"Button", dc, BP_PUSHBUTTON, state, frame) != ThemedDraw::kDrawn)
      DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (IsEnabled() ? 0 : DFCS_INACTIVE));
  }
  // Set before measuring, as the caption's width depends on the font.
  port->SetTextStyle(Style());
  int32_t width = static_cast<int32_t>(port->StringWidth(CaptionWithoutMnemonics(GetText(), nullptr), false));
  // Centres the caption: a width of 100 and text of 61 give 39 * 0.5 = 19.5, cut to 19. Text wider
  // than the button gives a negative number, raised to 0, so it starts at the left edge.
  int32_t left = Left() + std::max(0, static_cast<int32_t>((Width() - width) * 0.5));
  DrawCaptionInto(port, left);
}
