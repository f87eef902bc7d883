#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"
#include "controls/control/ControlFields.h"
#include "controls/binding/DataBinding.h"
#include "core/events/NotificationReceivers.h"

// Objects of the binding test classes: a receiver list of their own (the
// source's) and a tag that names them in logs.
struct BindingObject {
  RuntimeObject header;
  NotificationReceiverNode* receivers;
  int32_t tag;
};
inline BindingObject* AsBinding(RuntimeObject* object) { return reinterpret_cast<BindingObject*>(object); }

// The program's five binding interfaces and classes that implement them as
// compiled code does, made once for the process.
struct BindingClasses {
  RuntimeClass* actionSource;
  RuntimeClass* actionNotificationReceiver;
  RuntimeClass* dataNotifier;
  RuntimeClass* dataNotificationReceiver;
  RuntimeClass* listSelectionNotificationReceiver;
  RuntimeClass* actionReceiver;    // lists actionNotificationReceiver: PerformAction
  RuntimeClass* dataReceiver;      // lists dataNotificationReceiver: DataChanged
  RuntimeClass* unlistedReceiver;  // has PerformAction and DataChanged, lists neither interface
  RuntimeClass* emptyReceiver;     // lists actionNotificationReceiver without a PerformAction
  RuntimeClass* source;            // an actionSource keeping its receivers in its own list
  RuntimeClass* plainSource;       // addActionNotificationReceiver without the interface
  RuntimeClass* notifier;          // a dataNotifier that keeps the receivers it is given
};
const BindingClasses& TheBindingClasses();

// A new object of the class with that tag and one reference.
RuntimeObject* NewBindingObject(RuntimeClass* cls, int32_t tag);

// Told of every receiver method called: the receiver and the method's name.
std::function<void(RuntimeObject* receiver, const char* method)>& ReceiverHook();

// The DataControl classes as compiled code declares them, on the program's
// control class that the process has (its RectControl): "DataControl" with
// its nine events and its CreatePane, "TestDataControl" whose handlers log
// and answer through DataControlHook(), "DataControlAction" listing
// "actionNotificationReceiver", and "TestBoundField", a control that binds as
// any kind through the test kind implementations. Made once.
struct DataControlClasses {
  RuntimeClass* dataControl;
  RuntimeClass* testDataControl;
  RuntimeClass* action;
  RuntimeClass* boundField;
};
const DataControlClasses& TheDataControlClasses(RuntimeClass* controlBase);

// A TestDataControl's events: the event's name and its argument (0 for
// none); the answer is the handler's Boolean.
std::function<bool(RuntimeObject* dataControl, const char* event, int32_t argument)>& DataControlHook();

// A bound field's own fields after the control's.
struct BoundFieldFields {
  StringRecord* dataField;
  StringRecord* text;          // what it shows; a check box shows value
  RuntimeObject* dataControl;  // set when bound; cleared when its DataControl forgets it
  uint8_t value;
  uint8_t editable;
};
inline BoundFieldFields* BoundFieldFieldsOf(RuntimeObject* field) {
  return reinterpret_cast<BoundFieldFields*>(ControlFieldsOf(field) + 1);
}
// A new TestBoundField named name that shows the field dataField, bound to the
// DataControl as that kind; one reference for the caller.
RuntimeObject* NewBoundField(const char* name, const char* dataField, RuntimeObject* dataControl, BoundKind kind);
void SetBoundText(RuntimeObject* field, const char* text);
std::string BoundText(RuntimeObject* field);

// Registers the test implementation for every kind while it lives, then
// gives back what was registered before. With logging, every call is a line
// "<control name> <operation> <argument>" in Log().
class TestBoundKinds {
 public:
  explicit TestBoundKinds(bool logging = true);
  ~TestBoundKinds();
  TestBoundKinds(const TestBoundKinds&) = delete;
  TestBoundKinds& operator=(const TestBoundKinds&) = delete;
  std::vector<std::string>& Log();
  std::string LogText() const;

 private:
  BoundControlKind* previous_[kBoundKindCount];
};
