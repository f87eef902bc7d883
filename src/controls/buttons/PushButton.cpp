/*
 * Runs push buttons from press to Action. A click, or Enter or Escape through PressButton, reaches
 * the listener by way of FireAction, while the pane's Push calls the listener directly. Handlers
 * may close the button, so the native locks its chain around them and checks the result of the
 * unlock before going on. Changes of focus, enabling or the default flag make the root window work
 * out its default button again.
 */
#include "controls/buttons/PushButton.h"

#include <new>

#include "app/views/EventCalls.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/buttons/ButtonListener.h"
#include "core/events/NotificationReceivers.h"
#include "core/objects/FrameworkClasses.h"

namespace {

// ButtonEventHandler indexes this table by ButtonEvent, so the rows must keep the order of that
// enum.
EventNameBinding gPushButtonEvents[] = {
    {"Action", 0}, {"MouseDown", 0}, {"MouseUp", 0}, {"GotFocus", 0}, {"LostFocus", 0}};
ClassRef gPushButtonClass;
const ButtonClass kPushButton = {PushButtonClassRef, gPushButtonEvents};

// Action tells the bound receivers first, then fires the Action event.
class PushButtonListener : public ButtonListener {
 public:
  explicit PushButtonListener(RuntimeObject* button) : ButtonListener(button, kPushButton) {}
  void Action(SubPane*) override {
    NotifyPerformAction(&PushButtonFieldsOf(Control())->actionReceivers);
    CallHandler(Handler(ButtonEvent::Action), Control());
  }
};

// Does nothing for a pane that has no root window.
void UpdateDefaultButtonOf(SubPane* pane) {
  if (WindowPane* window = RootWindowPane(pane)) window->UpdateDefaultButton();
}

}  // namespace

ControlListener* NewPushButtonListener(RuntimeObject* button) {
  return new (std::nothrow) PushButtonListener(button);
}

ClassRef* PushButtonClassRef() {
  return BindFrameworkClassRef(&gPushButtonClass, "PushButton", gPushButtonEvents);
}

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
    // The handler closed the button: return at once, touching no member.
    if (UnlockChain()) return false;
  }
  return TakePress(taken, x, y, modifiers);
}

// Changes only the look of the Windows button; isDefault_ stays as it is. When the style already
// matches, the early return spares a needless redraw.
void PushButtonNative::SetDefaultButton(SubPane* button) {
  LONG style = GetWindowLongW(Window(), GWL_STYLE);
  bool isDefault = style & BS_DEFPUSHBUTTON;
  bool wanted = button == this;
  if (isDefault == wanted) return;
  SendMessageW(Window(), BM_SETSTYLE, wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

// The flag is stored first, because the window's update may ask FindDefaultButton, which reads it.
void PushButtonNative::SetDefault(bool isDefault) {
  isDefault_ = isDefault;
  UpdateDefaultButtonOf(this);
}

// A disabled or hidden button is not offered, even though it keeps its flag.
SubPane* PushButtonNative::FindDefaultButton() { return isDefault_ && IsEnabled() && IsVisible() ? this : nullptr; }

SubPane* PushButtonNative::FindCancelButton() { return isCancel_ && IsEnabled() && IsVisible() ? this : nullptr; }

// Enter on the default button and Escape on the cancel one: the usual Action
// closes the window, so it runs under the same guard as a click.
bool PushButtonNative::PressButton() {
  if (IsEnabled() && Listener()) FireAction();
  // True even when disabled or without a listener, when no Action fires.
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

// The new state must be in place before the update, since FindDefaultButton tests IsEnabled.
void PushButtonNative::SetEnabled(bool enabled, bool redraw) {
  Win32Control::SetEnabled(enabled, redraw);
  UpdateDefaultButtonOf(this);
}

// Callers check Listener() first. The result comes from the unlock, so nothing of the button is
// read after the handler may have closed it.
bool PushButtonNative::FireAction() {
  LockChain();
  Listener()->Action(GetOwner());
  return UnlockChain();
}

// A click whose press MouseDown took fires nothing; true when the Action
// handler closed the button.
bool PushButtonNative::OnCommand(uint16_t notifyCode, uint16_t, LPARAM) {
  if (notifyCode != BN_CLICKED) return false;
  // The order matters: without a listener, TakeSwallowedClick is not called.
  if (!Listener() || TakeSwallowedClick()) return false;
  return FireAction();
}

PushButtonPane::PushButtonPane(ControlListener* listener, SubPane* parent, const TextStyle& style, int32_t panelIndex,
                               const MORVstring& caption, PackedPoint topLeft, PackedPoint bottomRight)
    : ButtonPane(parent, panelIndex, 0, topLeft, bottomRight), listener_(listener) {
  AdoptNative(new (std::nothrow) PushButtonNative(listener, style, this, panelIndex, caption, topLeft, bottomRight));
}

void PushButtonPane::SetDefault(bool isDefault) {
  if (Native()) Native()->SetDefault(isDefault);
}

void PushButtonPane::SetCancel(bool isCancel) {
  if (Native()) Native()->SetCancel(isCancel);
}

// Passes the wrapper as the pane, as GetOwner does for a click; a disabled button ignores it.
void PushButtonPane::Push() {
  if (Native() && Native()->IsEnabled() && listener_) listener_->Action(this);
}

bool PushButtonPane::PressButton() {
  SubPane* inner = GetInnerPane();
  // The inner pane can be this pane itself; without the test the call would recurse without end.
  return inner != this && inner->PressButton();
}

PushButtonPane* NewPushButtonPane(ControlListener* listener, SubPane* parent, const TextStyle& style,
                                  int32_t panelIndex, const MORVstring& caption, PackedPoint topLeft,
                                  PackedPoint bottomRight) {
  // Null when the allocation fails, so callers must test the result.
  return new (std::nothrow) PushButtonPane(listener, parent, style, panelIndex, caption, topLeft, bottomRight);
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gPushButtonRow{"PushButton", PushButtonClassRef};

}  // namespace
