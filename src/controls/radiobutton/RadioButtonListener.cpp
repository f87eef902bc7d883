#include "controls/radiobutton/RadioButtonListener.h"

#include <new>

#include "app/views/EventCalls.h"
#include "controls/radiobutton/RadioButtonFields.h"
#include "controls/radiobutton/RadioButtonPane.h"
#include "core/events/NotificationReceivers.h"
#include "core/objects/FrameworkClasses.h"

namespace {

EventNameBinding gRadioEvents[] = {
    {"Action", 0}, {"MouseDown", 0}, {"MouseUp", 0}, {"GotFocus", 0}, {"LostFocus", 0}};
ClassRef gRadioClass;
ClassRef gRadioActionClass;
const ButtonClass kRadioButton = {RadioButtonClassRef, gRadioEvents};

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

// Start-up binds this class by name.
FrameworkClassRow gRadioRow{"RadioButton", RadioButtonClassRef};

}  // namespace

ClassRef* RadioButtonClassRef() { return BindFrameworkClassRef(&gRadioClass, "RadioButton", gRadioEvents); }

ClassRef* RadioButtonActionClassRef() { return NamedClassRef(&gRadioActionClass, "Sys$RadioButtonAction"); }

RadioButtonListener* NewRadioButtonListener(RuntimeObject* radio) { return new (std::nothrow) RadioListener(radio); }
