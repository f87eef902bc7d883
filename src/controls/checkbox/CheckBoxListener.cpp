#include "controls/checkbox/CheckBoxListener.h"

#include <new>

#include "app/views/EventCalls.h"
#include "controls/checkbox/CheckBoxFields.h"
#include "controls/checkbox/CheckBoxPane.h"
#include "controls/control/ButtonListener.h"
#include "core/events/NotificationReceivers.h"
#include "core/objects/FrameworkClasses.h"

namespace {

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

// Start-up binds this class by name.
FrameworkClassRow gCheckBoxRow{"CheckBox", CheckBoxClassRef};

}  // namespace

ClassRef* CheckBoxClassRef() { return BindFrameworkClassRef(&gCheckBoxClass, "CheckBox", gCheckBoxEvents); }

ClassRef* CheckBoxActionClassRef() { return NamedClassRef(&gCheckBoxActionClass, "Sys$CheckBoxAction"); }

ControlListener* NewCheckBoxListener(RuntimeObject* box) { return new (std::nothrow) CheckBoxListener(box); }
