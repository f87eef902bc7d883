#include "controls/buttons/CheckBox.h"

#include <new>

#include "app/views/EventCalls.h"
#include "controls/binding/DataBinding.h"
#include "controls/buttons/ButtonListener.h"
#include "core/events/NotificationReceivers.h"
#include "core/objects/FrameworkClasses.h"

namespace {

constexpr uint32_t kCheckBoxStyle = BS_3STATE | BS_NOTIFY;

EventNameBinding gCheckBoxEvents[] = {
    {"Action", 0}, {"MouseDown", 0}, {"MouseUp", 0}, {"GotFocus", 0}, {"LostFocus", 0}};
ClassRef gCheckBoxClass;
ClassRef gCheckBoxActionClass;
const ButtonClass kCheckBox = {CheckBoxClassRef, gCheckBoxEvents};

// The window may close under any handler: each step runs only while the box
// still has its window and that window is not closing.
bool StillOpen(RuntimeObject* box) {
  ControlFields* fields = ControlFieldsOf(box);
  return fields->window && fields->contentPane && !fields->contentPane->Closing();
}

// The box's state becomes the control's State and Value; unless a firing
// is under way, the data receivers, the Action handler and then the checked
// or unchecked receivers are told. A handler that sets Value or State sets
// the box again, which fires nothing more.
class CheckBoxListener : public ButtonListener {
 public:
  explicit CheckBoxListener(RuntimeObject* box) : ButtonListener(box, kCheckBox) {}

  void Action(SubPane* pane) override {
    RuntimeObject* box = Control();
    CheckBoxFields* own = CheckBoxFieldsOf(box);
    own->state = static_cast<CheckBoxPane*>(pane)->GetState();
    own->value = own->state != kUnchecked;
    if (own->busy) return;
    own->busy = 1;
    // A handler may drop the window's reference to the box, and with it this listener.
    RuntimeLockObject(box);
    if (Fire(box, own)) own->busy = 0;
    RuntimeUnlockObject(box);
  }

 private:
  // False when the window went: the box stays busy, going with it.
  bool Fire(RuntimeObject* box, CheckBoxFields* own) {
    NotifyDataChanged(&own->dataReceivers);
    if (!StillOpen(box)) return false;
    CallHandler(Handler(ButtonEvent::Action), box);
    if (!StillOpen(box)) return false;
    NotifyPerformAction(own->value ? &own->checkedReceivers : &own->uncheckedReceivers);
    return StillOpen(box);
  }
};

WPARAM CheckOf(int32_t state) {
  return state == kIndeterminate ? BST_INDETERMINATE : state == kChecked ? BST_CHECKED : BST_UNCHECKED;
}

}  // namespace

ClassRef* CheckBoxClassRef() { return BindFrameworkClassRef(&gCheckBoxClass, "CheckBox", gCheckBoxEvents); }

ClassRef* CheckBoxActionClassRef() {
  if (gCheckBoxActionClass.name.IsEmpty()) gCheckBoxActionClass.name = MORVstring("Sys$CheckBoxAction", kEncodingASCII);
  return &gCheckBoxActionClass;
}

ControlListener* NewCheckBoxListener(RuntimeObject* box) { return new (std::nothrow) CheckBoxListener(box); }

CheckBoxNative::CheckBoxNative(ControlListener* listener, const TextStyle& style, SubPane* wrapper, int32_t panelIndex,
                               const MORVstring& caption, int32_t state, PackedPoint topLeft, PackedPoint bottomRight)
    : ButtonNative(listener, style, wrapper, panelIndex, caption, kCheckBoxStyle, topLeft, bottomRight) {
  if (state == kChecked || state == kIndeterminate) SendMessageW(Window(), BM_SETCHECK, CheckOf(state), 0);
}

bool CheckBoxNative::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  if (!IsEnabled()) return false;
  return TakePress(Listener() && AskMouseDown(x, y), x, y, modifiers);
}

bool CheckBoxNative::OnCommand(uint16_t notifyCode, uint16_t, LPARAM) {
  if (notifyCode == BN_SETFOCUS) {
    SetWindowFocusPane(this);
  } else if (notifyCode == BN_CLICKED || notifyCode == BN_DBLCLK) {
    LRESULT check = SendMessageW(Window(), BM_GETCHECK, 0, 0);
    SendMessageW(Window(), BM_SETCHECK, check ? BST_UNCHECKED : BST_CHECKED, 0);
    if (Listener()) Listener()->Action(GetOwner());
  }
  return false;
}

CheckBoxPane::CheckBoxPane(ControlListener* listener, SubPane* parent, const TextStyle& style, int32_t panelIndex,
                           const MORVstring& caption, int32_t state, PackedPoint topLeft, PackedPoint bottomRight)
    : DataBoundPane(BoundKind::CheckBox, parent, panelIndex, topLeft, bottomRight), listener_(listener) {
  AdoptNative(
      new (std::nothrow) CheckBoxNative(listener, style, this, panelIndex, caption, state, topLeft, bottomRight));
}

LRESULT CheckBoxPane::SendToBox(UINT message, WPARAM wParam) {
  return Native() ? SendMessageW(Native()->Window(), message, wParam, 0) : 0;
}

void CheckBoxPane::FireAction() {
  if (Native() && listener_) listener_->Action(this);
}

void CheckBoxPane::SetState(int32_t state) {
  if (!Native()) return;
  SendToBox(BM_SETCHECK, CheckOf(state));
  FireAction();
}

int32_t CheckBoxPane::GetState() {
  LRESULT check = SendToBox(BM_GETCHECK, 0);
  return check == BST_INDETERMINATE ? kIndeterminate : check == BST_CHECKED ? kChecked : kUnchecked;
}

void CheckBoxPane::SetValue(bool value) {
  if (!Native()) return;
  SendToBox(BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED);
  FireAction();
}

int32_t CheckBoxPane::GetValue() { return static_cast<int32_t>(SendToBox(BM_GETCHECK, 0)); }

namespace {

// Start-up binds this class by name.
FrameworkClassRow gCheckBoxRow{"CheckBox", CheckBoxClassRef};

}  // namespace
