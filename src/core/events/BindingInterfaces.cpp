/*
 * Keeps one ClassRef per binding interface for the whole program and hands out its address through
 * NamedClassRef; binding then finds the source's method by name and calls it with the receiver.
 */
#include "core/events/BindingInterfaces.h"

#include "core/events/Events.h"

namespace {

ClassRef gActionSource;
ClassRef gActionNotificationReceiver;
ClassRef gDataNotifier;
ClassRef gDataNotificationReceiver;
ClassRef gListSelectionNotificationReceiver;

}  // namespace

ClassRef* ActionSourceInterfaceRef() { return NamedClassRef(&gActionSource, "actionSource"); }
ClassRef* ActionNotificationReceiverInterfaceRef() {
  return NamedClassRef(&gActionNotificationReceiver, "actionNotificationReceiver");
}
ClassRef* DataNotifierInterfaceRef() { return NamedClassRef(&gDataNotifier, "dataNotifier"); }
ClassRef* DataNotificationReceiverInterfaceRef() {
  return NamedClassRef(&gDataNotificationReceiver, "dataNotificationReceiver");
}
ClassRef* ListSelectionNotificationReceiverInterfaceRef() {
  return NamedClassRef(&gListSelectionNotificationReceiver, "listSelectionNotificationReceiver");
}

QV_EXPORT void actionBinderBind(RuntimeObject*, RuntimeObject* source, RuntimeObject* receiver) {
  ClassRef* actionSource = ActionSourceInterfaceRef();
  if (!ClassRefIsa(source, actionSource)) return;
  using AddReceiver = void (*)(RuntimeObject* source, RuntimeObject* receiver);
  // Found by text alone, so nothing checks the parameters: AddReceiver must fit the method as the
  // program declares it. The result is null when the source's class has no method of that name.
  auto add = reinterpret_cast<AddReceiver>(
      FindInterfaceMethod(source, actionSource, MORVstring("addActionNotificationReceiver", kEncodingASCII)));
  if (add) add(source, receiver);
}
