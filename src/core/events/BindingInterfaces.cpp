#include "core/events/BindingInterfaces.h"

#include "core/events/Events.h"

namespace {

ClassRef gActionSource;
ClassRef gActionNotificationReceiver;
ClassRef gDataNotifier;
ClassRef gDataNotificationReceiver;
ClassRef gListSelectionNotificationReceiver;

ClassRef* NamedRef(ClassRef* ref, const char* name) {
  if (ref->name.IsEmpty()) ref->name = MORVstring(name, kEncodingASCII);
  return ref;
}

}  // namespace

ClassRef* ActionSourceInterfaceRef() { return NamedRef(&gActionSource, "actionSource"); }
ClassRef* ActionNotificationReceiverInterfaceRef() {
  return NamedRef(&gActionNotificationReceiver, "actionNotificationReceiver");
}
ClassRef* DataNotifierInterfaceRef() { return NamedRef(&gDataNotifier, "dataNotifier"); }
ClassRef* DataNotificationReceiverInterfaceRef() {
  return NamedRef(&gDataNotificationReceiver, "dataNotificationReceiver");
}
ClassRef* ListSelectionNotificationReceiverInterfaceRef() {
  return NamedRef(&gListSelectionNotificationReceiver, "listSelectionNotificationReceiver");
}

QV_EXPORT void actionBinderBind(RuntimeObject*, RuntimeObject* source, RuntimeObject* receiver) {
  ClassRef* actionSource = ActionSourceInterfaceRef();
  if (!ClassRefIsa(source, actionSource)) return;
  using AddReceiver = void (*)(RuntimeObject* source, RuntimeObject* receiver);
  auto add = reinterpret_cast<AddReceiver>(
      FindInterfaceMethod(source, actionSource, MORVstring("addActionNotificationReceiver", kEncodingASCII)));
  if (add) add(source, receiver);
}
