#pragma once
#include <functional>

#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"
#include "database/binding/NotificationReceivers.h"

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
};
const BindingClasses& TheBindingClasses();

// A new object of the class with that tag and one reference.
RuntimeObject* NewBindingObject(RuntimeClass* cls, int32_t tag);

// Told of every receiver method called: the receiver and the method's name.
std::function<void(RuntimeObject* receiver, const char* method)>& ReceiverHook();
