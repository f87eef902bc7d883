#include "controls/buttons/RadioButton.h"

#include <initializer_list>
#include <new>

#include "app/panes/PaneGroups.h"
#include "app/views/EventCalls.h"
#include "core/events/NotificationReceivers.h"
#include "core/objects/FrameworkClasses.h"

namespace {

constexpr uint32_t kRadioStyle = BS_RADIOBUTTON | BS_NOTIFY;

EventNameBinding gRadioEvents[] = {
    {"Action", 0}, {"MouseDown", 0}, {"MouseUp", 0}, {"GotFocus", 0}, {"LostFocus", 0}};
ClassRef gRadioClass;
ClassRef gRadioActionClass;
const ButtonClass kRadioButton = {RadioButtonClassRef, gRadioEvents};

// The parent pane of the button checked last; only compared, never followed,
// so it may outlive its pane.
SubPane* gRadioGroupParent = nullptr;
// Non-zero while a click is being turned into a check.
int32_t gRadioClickDepth = 0;

// Action fires only when the button becomes checked, before the checked
// receivers are told; becoming unchecked only tells the unchecked ones.
class RadioListener : public RadioButtonListener {
 public:
  explicit RadioListener(RuntimeObject* radio) : RadioButtonListener(radio, kRadioButton) {}

  void Action(SubPane* pane) override {
    RuntimeObject* radio = Control();
    RadioButtonFields* own = RadioButtonFieldsOf(radio);
    own->value = static_cast<RadioButtonPane*>(pane)->GetValue() != 0;
    if (own->busy) return;
    own->busy = 1;
    // A handler may drop the window's reference to the button, and with it this listener.
    RuntimeLockObject(radio);
    CallHandler(Handler(ButtonEvent::Action), radio);
    NotifyPerformAction(&own->checkedReceivers);
    own->busy = 0;
    RuntimeUnlockObject(radio);
  }

  void Unchecked(SubPane* pane) override {
    RuntimeObject* radio = Control();
    RadioButtonFields* own = RadioButtonFieldsOf(radio);
    own->value = static_cast<RadioButtonPane*>(pane)->GetValue() != 0;
    if (own->busy) return;
    RuntimeLockObject(radio);
    NotifyPerformAction(&own->uncheckedReceivers);
    RuntimeUnlockObject(radio);
  }
};

bool AnArrowKeyIsDown() {
  for (int key : {VK_DOWN, VK_UP, VK_LEFT, VK_RIGHT})
    if (GetKeyState(key) & 0x8000) return true;
  return false;
}

}  // namespace

ClassRef* RadioButtonClassRef() { return BindFrameworkClassRef(&gRadioClass, "RadioButton", gRadioEvents); }

ClassRef* RadioButtonActionClassRef() {
  if (gRadioActionClass.name.IsEmpty()) gRadioActionClass.name = MORVstring("Sys$RadioButtonAction", kEncodingASCII);
  return &gRadioActionClass;
}

RadioButtonListener* NewRadioButtonListener(RuntimeObject* radio) { return new (std::nothrow) RadioListener(radio); }

RadioButtonNative::RadioButtonNative(RadioButtonListener* listener, const TextStyle& style, SubPane* wrapper,
                                     int32_t panelIndex, const MORVstring& caption, bool value, PackedPoint topLeft,
                                     PackedPoint bottomRight)
    : ButtonNative(listener, style, wrapper, panelIndex, caption, kRadioStyle, topLeft, bottomRight) {
  if (value) SendMessageW(Window(), BM_SETCHECK, BST_CHECKED, 0);
}

bool RadioButtonNative::Checked() { return SendMessageW(Window(), BM_GETCHECK, 0, 0) != 0; }

void RadioButtonNative::SetValue(bool checked) {
  SendMessageW(Window(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  if (checked) {
    gRadioGroupParent = GetParent();
    GroupUncheckSiblings(GetOwner());
  }
  if (!RadioListener()) return;
  if (Checked())
    RadioListener()->Action(GetOwner());
  else
    RadioListener()->Unchecked(GetOwner());
}

bool RadioButtonNative::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  if (!IsEnabled()) return false;
  return TakePress(Listener() && AskMouseDown(x, y), x, y, modifiers);
}

bool RadioButtonNative::AcceptsFocus() {
  if (!IsEnabled() || !IsVisible()) return false;
  if (AnArrowKeyIsDown()) return GetParent() == gRadioGroupParent;
  return Checked() || gRadioClickDepth != 0;
}

// A click checks the button again even when it is checked already: the
// group is unchecked and Action fires once more.
bool RadioButtonNative::OnCommand(uint16_t notifyCode, uint16_t, LPARAM) {
  if (notifyCode != BN_CLICKED) return false;
  if (!TakeSwallowedClick() && gRadioClickDepth == 0) {
    gRadioClickDepth = 1;
    SetValue(true);
    --gRadioClickDepth;
  }
  return false;
}

RadioButtonPane::RadioButtonPane(RadioButtonListener* listener, SubPane* parent, const TextStyle& style,
                                 int32_t panelIndex, const MORVstring& caption, bool value, PackedPoint topLeft,
                                 PackedPoint bottomRight)
    : ButtonPane(parent, panelIndex, WS_EX_TRANSPARENT, topLeft, bottomRight) {
  AdoptNative(
      new (std::nothrow) RadioButtonNative(listener, style, this, panelIndex, caption, value, topLeft, bottomRight));
}

void RadioButtonPane::SetValue(bool value) {
  if (Native()) Native()->SetValue(value);
}

int32_t RadioButtonPane::GetValue() {
  return Native() ? static_cast<int32_t>(SendMessageW(Native()->Window(), BM_GETCHECK, 0, 0)) : 0;
}

void RadioButtonPane::GroupUncheck() {
  if (gRadioGroupParent == Parent()) SetValue(false);
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gRadioRow{"RadioButton", RadioButtonClassRef};

}  // namespace
