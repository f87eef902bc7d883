/*
 * Builds a push button as two panes, a wrapper and a Windows button inside it, and connects them
 * to the control's stored fields. PushButtonCreatePane makes the listener and then the panes from
 * those fields; afterwards the setters store each value and pass it on to the pane if there is
 * one. Presses and focus changes travel from the native button to the listener, which calls the
 * event handlers. The listener belongs to the control's fields, and the panes only borrow it.
 */
#include "controls/pushbutton/PushButton.h"

#include <new>

#include "app/menus/ShortcutRegistry.h"
#include "app/startup/FrameworkClasses.h"
#include "app/views/EventCalls.h"
#include "app/win32/Win32Utilities.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "core/events/Events.h"
#include "database/binding/NotificationReceivers.h"

namespace {

// The values index gPushButtonEvents, so both must keep the same order: LostFocus is 4 and finds
// the fifth entry.
enum class PushButtonEvent : int32_t { Action, MouseDown, MouseUp, GotFocus, LostFocus };
EventNameBinding gPushButtonEvents[] = {
    {"Action", 0}, {"MouseDown", 0}, {"MouseUp", 0}, {"GotFocus", 0}, {"LostFocus", 0}};
ClassRef gPushButtonClass;

void* PushButtonEventHandler(RuntimeObject* button, PushButtonEvent event) {
  PushButtonClassRef();
  return HandlerOfBinding(button, gPushButtonEvents[static_cast<int32_t>(event)]);
}

// Action tells the bound receivers first, then fires the Action event.
class PushButtonListener : public ControlListener {
 public:
  using ControlListener::ControlListener;
  void Action(SubPane*) override {
    NotifyPerformAction(&PushButtonFieldsOf(Control())->actionReceivers);
    CallHandler(PushButtonEventHandler(Control(), PushButtonEvent::Action), Control());
  }
  void GotFocus(SubPane* pane) override { FireFocus(pane, PushButtonEvent::GotFocus); }
  void LostFocus(SubPane* pane) override { FireFocus(pane, PushButtonEvent::LostFocus); }

 private:
  void FireFocus(SubPane* pane, PushButtonEvent event) {
    void* handler = PushButtonEventHandler(Control(), event);
    if (!handler) return;
    pane->Lock();
    CallHandler(handler, Control());
    pane->Release();
  }
};

// Null while the control has no pane. The downcast relies on PushButtonCreatePane storing nothing
// but a PushButtonPane there.
PushButtonPane* PaneOf(RuntimeObject* button) {
  ControlFields* fields = ControlFieldsOf(button);
  return fields ? static_cast<PushButtonPane*>(fields->pane) : nullptr;
}

void UpdateDefaultButtonOf(SubPane* pane) {
  if (WindowPane* window = RootWindowPane(pane)) window->UpdateDefaultButton();
}

}  // namespace

ClassRef* PushButtonClassRef() {
  return BindFrameworkClassRef(&gPushButtonClass, "PushButton", gPushButtonEvents);
}

PushButtonNative::PushButtonNative(ControlListener* listener, SubPane* wrapper, int32_t panelIndex,
                                   const MORVstring& caption, PackedPoint topLeft, PackedPoint bottomRight)
    : Win32Control(wrapper, false, panelIndex, caption, "Button", BS_PUSHBUTTON, 0, false, topLeft, bottomRight),
      owner_(wrapper),
      listener_(listener) {
  SetMnemonic(caption);
}

// The body runs before the base destructor, while Window() can still be called to find the
// shortcut's key.
PushButtonNative::~PushButtonNative() { RemoveShortcut(kShortcutButton, reinterpret_cast<uint32_t>(Window()), 0); }

// "&Save" makes Alt+S press the button.
void PushButtonNative::SetMnemonic(const MORVstring& caption) {
  uint32_t target = reinterpret_cast<uint32_t>(Window());
  char key = MnemonicKey(caption);
  if (!key) return RemoveShortcut(kShortcutButton, target, 0);
  // The array has no terminating zero, so its length goes along: with the key S it is the 5 bytes
  // of Alt-S.
  char text[] = {'A', 'l', 't', '-', key};
  AddShortcut(kShortcutButton, target, 0, MORVstring::FromBytes(text, sizeof text, kEncodingASCII));
}

// The owner is locked on its own: a native's parent is its owner's parent.
bool PushButtonNative::LockChain() {
  if (owner_) owner_->Lock();
  if (Closing()) return true;
  return SubPane::LockChain();
}

bool PushButtonNative::UnlockChain() {
  // Read before the owner is released; once that Release returns true, no member of this object is
  // used again.
  bool closing = Closing();
  if (owner_ && owner_->Release()) return true;
  return closing || SubPane::UnlockChain();
}

void PushButtonNative::SetDefaultButton(SubPane* button) {
  LONG style = GetWindowLongW(Window(), GWL_STYLE);
  // BS_PUSHBUTTON is 0 and BS_DEFPUSHBUTTON is 1, so one bit tells the two apart. If it already
  // matches, no message is sent and the button is not redrawn.
  bool isDefault = style & BS_DEFPUSHBUTTON;
  bool wanted = button == this;
  if (isDefault == wanted) return;
  SendMessageW(Window(), BM_SETSTYLE, wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void PushButtonNative::SetDefault(bool isDefault) {
  // Stored before the window updates its default button, since FindDefaultButton answers from this
  // flag.
  isDefault_ = isDefault;
  UpdateDefaultButtonOf(this);
}

SubPane* PushButtonNative::FindDefaultButton() {
  return isDefault_ && IsEnabled() && IsVisible() ? this : nullptr;
}

SubPane* PushButtonNative::FindCancelButton() {
  return isCancel_ && IsEnabled() && IsVisible() ? this : nullptr;
}

// Returns true even when a disabled button, or one without a listener, fires nothing.
bool PushButtonNative::PressButton() {
  if (IsEnabled() && listener_) listener_->Action(GetOwner());
  return true;
}

void PushButtonNative::GotFocus() {
  UpdateDefaultButtonOf(this);
  // A button that is closing still updates the default button but fires no focus event.
  if (listener_ && !Closing()) listener_->GotFocus(GetOwner());
}

void PushButtonNative::LostFocus() {
  UpdateDefaultButtonOf(this);
  if (listener_ && !Closing()) listener_->LostFocus(GetOwner());
}

void PushButtonNative::SetEnabled(bool enabled, bool redraw) {
  SubPane::SetEnabled(enabled, redraw);
  EnableWindow(Window(), EnabledFlag());
  // Comes last because FindDefaultButton offers the button only while it is enabled.
  UpdateDefaultButtonOf(this);
}

// A click fires Action under a lock of the whole chain; true when the
// handler closed the button meanwhile.
bool PushButtonNative::OnCommand(uint16_t notifyCode, uint16_t, LPARAM) {
  if (notifyCode != BN_CLICKED) return false;
  if (!listener_) return false;
  LockChain();
  listener_->Action(GetOwner());
  return UnlockChain();
}

PushButtonPane::PushButtonPane(ControlListener* listener, SubPane* parent, int32_t panelIndex,
                               const MORVstring& caption, PackedPoint topLeft, PackedPoint bottomRight)
    : SubPane(parent, true, panelIndex, MORVstring(), kPaneClass, 0, 0, true, topLeft, bottomRight),
      listener_(listener) {
  // The allocation may fail and leave native_ null, which is why the methods below test it.
  native_ = new (std::nothrow) PushButtonNative(listener, this, panelIndex, caption, topLeft, bottomRight);
}

void PushButtonPane::SetDefault(bool isDefault) {
  if (native_) native_->SetDefault(isDefault);
}

void PushButtonPane::SetCancel(bool isCancel) {
  if (native_) native_->SetCancel(isCancel);
}

void PushButtonPane::Push() {
  if (native_ && native_->IsEnabled() && listener_) listener_->Action(this);
}

void PushButtonPane::SetCaption(const MORVstring& caption) {
  if (!native_) return;
  SetWindowTextW(native_->Window(), WideOf(caption).c_str());
  native_->SetMnemonic(caption);
}

void PushButtonPane::GotFocus() {
  if (native_) native_->GotFocus();
}

void PushButtonPane::LostFocus() {
  if (native_) native_->LostFocus();
}

bool PushButtonPane::AcceptsFocus() { return !native_ || (native_->IsEnabled() && native_->IsVisible()); }

void PushButtonPane::SetBounds(const Rect16& rect, bool repaint) {
  // Taken before the base call replaces it. A pure move finds the child already at rect, and a
  // call with unchanged bounds finds old equal to rect; both leave the child alone.
  Rect16 old = Bounds();
  SubPane::SetBounds(rect, repaint);
  // The native child already moved with its parent when only the place changed.
  if (native_ && native_->Bounds() != rect && old != rect) native_->SetBounds(rect, repaint);
}

// GetInnerPane returns this pane when there is no native button; without the comparison the call
// would then recurse forever.
bool PushButtonPane::PressButton() {
  SubPane* inner = GetInnerPane();
  return inner != this && inner->PressButton();
}

void PushButtonPane::SettingsChanged(WPARAM) {
  if (native_) native_->Invalidate(false);
}

PushButtonPane* NewPushButtonPane(ControlListener* listener, SubPane* parent, int32_t panelIndex,
                                  const MORVstring& caption, PackedPoint topLeft,
                                  PackedPoint bottomRight) {
  return new (std::nothrow) PushButtonPane(listener, parent, panelIndex, caption, topLeft, bottomRight);
}

QV_EXPORT void PushButtonCreatePane(RuntimeObject* button) {
  ControlFields* fields = ControlFieldsOf(button);
  if (!fields) return;
  PushButtonFields* own = PushButtonFieldsOf(button);
  auto* listener = new (std::nothrow) PushButtonListener(button);
  // Stored even if the pane cannot be made, so that PushButtonDestructor frees it. It may itself
  // be null, which the native button checks before firing.
  own->listener = listener;
  ControlFields* parentFields = ControlFieldsOf(fields->parent);
  SubPane* parent = parentFields && parentFields->pane ? parentFields->pane : fields->contentPane;
  const Rect16& b = fields->bounds;
  // Corners are packed vertical first: a top of 10 and a left of 20 become PackPoint(10, 20).
  PushButtonPane* pane = NewPushButtonPane(listener, parent, fields->panelIndex, MORVstring(own->caption),
                                           PackPoint(b.top, b.left), PackPoint(b.bottom, b.right));
  fields->pane = pane;
  if (!pane) return;
  if (parent) pane->SetParent(parent);
  // The setters keep these flags while there is no pane, so values set earlier take effect here.
  pane->SetDefault(own->isDefault);
  pane->SetCancel(own->isCancel);
  if (!fields->visible) pane->Notify(kNoticeHide);
}

QV_EXPORT void PushButtonDestructor(RuntimeObject* button) {
  PushButtonFields* own = PushButtonFieldsOf(button);
  if (!own) return;
  NotificationReceiverListClear(&own->actionReceivers);
  StringRelease(own->caption);
  StringRelease(own->style.font);
  own->caption = own->style.font = nullptr;
  // The panes hold this same pointer, so neither may fire an event from here on.
  delete static_cast<ControlListener*>(own->listener);
  own->listener = nullptr;
}

QV_EXPORT StringRecord* pushButtonTitleGetter(RuntimeObject* button) {
  PushButtonFields* own = PushButtonFieldsOf(button);
  // The caller receives its own reference and has to release it.
  return own ? StringRetain(own->caption) : nullptr;
}

QV_EXPORT void pushButtonTitleSetter(RuntimeObject* button, int32_t, StringRecord* caption) {
  PushButtonFields* own = PushButtonFieldsOf(button);
  if (!own) return;
  StringRecord* old = own->caption;
  // Retained before the old one is released: when the same record is set again, a count of 1 goes
  // to 2 and back instead of touching 0.
  own->caption = StringRetain(caption);
  StringRelease(old);
  if (PushButtonPane* pane = PaneOf(button)) pane->SetCaption(MORVstring(caption));
}

QV_EXPORT uint8_t pushButtonDefaultGetter(RuntimeObject* button) {
  PushButtonFields* own = PushButtonFieldsOf(button);
  return own ? own->isDefault : 0;
}

QV_EXPORT void pushButtonDefaultSetter(RuntimeObject* button, int32_t, uint8_t value) {
  PushButtonFields* own = PushButtonFieldsOf(button);
  if (!own) return;
  if (PushButtonPane* pane = PaneOf(button)) pane->SetDefault(value != 0);
  // Any non-zero value is stored as 1, so 255 reads back as 1.
  own->isDefault = value ? 1 : 0;
}

QV_EXPORT uint8_t pushButtonCancelGetter(RuntimeObject* button) {
  PushButtonFields* own = PushButtonFieldsOf(button);
  return own ? own->isCancel : 0;
}

QV_EXPORT void pushButtonCancelSetter(RuntimeObject* button, int32_t, uint8_t value) {
  PushButtonFields* own = PushButtonFieldsOf(button);
  if (!own) return;
  // Unlike the default flag, this needs no window update: the native button only stores it for
  // FindCancelButton.
  if (PushButtonPane* pane = PaneOf(button)) pane->SetCancel(value != 0);
  own->isCancel = value ? 1 : 0;
}

QV_EXPORT void pushButtonPush(RuntimeObject* button) {
  // Before the pane exists a push does nothing, and it is not remembered.
  if (PushButtonPane* pane = PaneOf(button)) pane->Push();
}

QV_EXPORT void pbAddActionNotificationReceiver(RuntimeObject* button, RuntimeObject* receiver) {
  if (PushButtonFields* own = PushButtonFieldsOf(button)) NotificationReceiverListPrepend(&own->actionReceivers, receiver);
}

QV_EXPORT void pbRemoveActionNotificationReceiver(RuntimeObject* button, RuntimeObject* receiver) {
  if (PushButtonFields* own = PushButtonFieldsOf(button)) NotificationReceiverListRemove(&own->actionReceivers, receiver);
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gPushButtonRow{"PushButton", PushButtonClassRef};

}  // namespace
