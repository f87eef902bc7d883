#include "support/BindingClasses.h"

#include <initializer_list>
#include <utility>

namespace {

std::function<void(RuntimeObject*, const char*)> gHook;

void Tell(RuntimeObject* receiver, const char* method) {
  if (gHook) gHook(receiver, method);
}
void PerformAction(RuntimeObject* receiver) { Tell(receiver, "PerformAction"); }
void DataChanged(RuntimeObject* receiver) { Tell(receiver, "DataChanged"); }
void AddReceiver(RuntimeObject* source, RuntimeObject* receiver) {
  NotificationReceiverListPrepend(&AsBinding(source)->receivers, receiver);
}
void ClearReceivers(RuntimeObject* object) { NotificationReceiverListClear(&AsBinding(object)->receivers); }

using Method = std::pair<const char*, void*>;

RuntimeClass* MakeClass(const char* name, std::initializer_list<RuntimeClass*> interfaces,
                        std::initializer_list<Method> methods) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, static_cast<uint32_t>(methods.size()),
                                      static_cast<uint32_t>(interfaces.size()), 0, 0, 0, 0);
  cls->name = name;
  cls->size = sizeof(BindingObject);
  cls->destructor = ClearReceivers;
  uint32_t i = 0;
  for (RuntimeClass* interface : interfaces) cls->Interfaces()[i++].interface = interface;
  i = 0;
  for (const Method& method : methods) {
    cls->methods.items[i].member.name = method.first;
    cls->methods.items[i++].function = method.second;
  }
  return cls;
}

RuntimeClass* MakeInterface(const char* name) {
  RuntimeClass* cls = MakeClass(name, {}, {});
  cls->flags = RuntimeClass::kInterfaceFlag;
  cls->destructor = nullptr;
  return cls;
}

BindingClasses MakeBindingClasses() {
  BindingClasses c;
  c.actionSource = MakeInterface("actionSource");
  c.actionNotificationReceiver = MakeInterface("actionNotificationReceiver");
  c.dataNotifier = MakeInterface("dataNotifier");
  c.dataNotificationReceiver = MakeInterface("dataNotificationReceiver");
  c.listSelectionNotificationReceiver = MakeInterface("listSelectionNotificationReceiver");
  void* perform = reinterpret_cast<void*>(PerformAction);
  void* changed = reinterpret_cast<void*>(DataChanged);
  void* add = reinterpret_cast<void*>(AddReceiver);
  c.actionReceiver = MakeClass("TestActionReceiver", {c.actionNotificationReceiver}, {{"PerformAction", perform}});
  c.dataReceiver = MakeClass("TestDataReceiver", {c.dataNotificationReceiver}, {{"DataChanged", changed}});
  c.unlistedReceiver = MakeClass("TestUnlistedReceiver", {}, {{"PerformAction", perform}, {"DataChanged", changed}});
  c.emptyReceiver = MakeClass("TestEmptyReceiver", {c.actionNotificationReceiver}, {});
  c.source = MakeClass("TestActionSource", {c.actionSource}, {{"addActionNotificationReceiver", add}});
  c.plainSource = MakeClass("TestPlainSource", {}, {{"addActionNotificationReceiver", add}});
  return c;
}

}  // namespace

const BindingClasses& TheBindingClasses() {
  static BindingClasses classes = MakeBindingClasses();
  return classes;
}

RuntimeObject* NewBindingObject(RuntimeClass* cls, int32_t tag) {
  RuntimeObject* object = RuntimeNewObject(cls);
  AsBinding(object)->tag = tag;
  return object;
}

std::function<void(RuntimeObject*, const char*)>& ReceiverHook() { return gHook; }
