#pragma once
// Sources, receivers and the controls that bind to data reach the binding interfaces through this header.
#include "core/Export.h"
#include "core/objects/ClassRef.h"

// The interfaces that the compiled program declares for binding, by name; each
// reference gets its name on first use (and again should it be emptied), and
// its class when the program's class resolves.
ClassRef* ActionSourceInterfaceRef();                   // "actionSource"
ClassRef* ActionNotificationReceiverInterfaceRef();     // "actionNotificationReceiver"
ClassRef* DataNotifierInterfaceRef();                   // "dataNotifier"
ClassRef* DataNotificationReceiverInterfaceRef();       // "dataNotificationReceiver"
ClassRef* ListSelectionNotificationReceiverInterfaceRef();  // "listSelectionNotificationReceiver"

// Gives the receiver to an "actionSource" through its
// "addActionNotificationReceiver"; any other source binds nothing.
QV_EXPORT void actionBinderBind(RuntimeObject* unread, RuntimeObject* source, RuntimeObject* receiver);
