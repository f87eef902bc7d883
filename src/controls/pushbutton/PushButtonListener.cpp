/*
 * Joins the push button to its class reference and event names, and makes the listener that fires
 * Action. The other events are left to ButtonListener, which gets the class function and the name
 * table through kPushButton.
 */
#include "controls/pushbutton/PushButtonListener.h"

#include <new>

#include "app/views/EventCalls.h"
#include "controls/control/ButtonListener.h"
#include "controls/pushbutton/PushButtonFields.h"
#include "core/events/NotificationReceivers.h"
#include "core/objects/FrameworkClasses.h"

namespace {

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

// Start-up binds this class by name.
FrameworkClassRow gPushButtonRow{"PushButton", PushButtonClassRef};

}  // namespace

// Null when memory runs out; PushButtonCreatePane stores it and passes it on as it is.
ControlListener* NewPushButtonListener(RuntimeObject* button) {
  return new (std::nothrow) PushButtonListener(button);
}

// Each call passes the same class reference and event table.
ClassRef* PushButtonClassRef() {
  return BindFrameworkClassRef(&gPushButtonClass, "PushButton", gPushButtonEvents);
}
