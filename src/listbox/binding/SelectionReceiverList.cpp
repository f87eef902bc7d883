#include "listbox/binding/SelectionReceiverList.h"

#include "core/events/BindingInterfaces.h"
#include "core/events/Events.h"

namespace {

using ReceiverMethod = void (*)(RuntimeObject* receiver);

bool Lists(const SimpleVector<RuntimeObject*>& objects, const RuntimeObject* object) {
  for (uint32_t i = 0; i < objects.Count(); ++i)
    if (objects[i] == object) return true;
  return false;
}

}  // namespace

void TellEachObject(const SimpleVector<RuntimeObject*>& objects, ClassRef* interface, const MORVstring& method) {
  if (objects.Count() == 0) return;
  SimpleVector<RuntimeObject*> snapshot(objects);
  for (uint32_t i = 0; i < snapshot.Count(); ++i) RuntimeLockObject(snapshot[i]);
  for (uint32_t i = 0; i < snapshot.Count(); ++i) {
    RuntimeObject* receiver = snapshot[i];
    if (!receiver || !Lists(objects, receiver)) continue;
    auto call = reinterpret_cast<ReceiverMethod>(FindInterfaceMethod(receiver, interface, method));
    if (call) call(receiver);
  }
  for (uint32_t i = 0; i < snapshot.Count(); ++i) RuntimeUnlockObject(snapshot[i]);
}

void SelectionReceiverList::Add(RuntimeObject* receiver) {
  if (!receiver || !items_.Append(receiver)) return;
  RuntimeLockObject(receiver);
}

void SelectionReceiverList::Remove(RuntimeObject* receiver) {
  if (!receiver) return;
  for (uint32_t i = 0; i < items_.Count(); ++i) {
    if (items_[i] != receiver) continue;
    items_.RemoveAt(i);
    RuntimeUnlockObject(receiver);
    return;
  }
}

void SelectionReceiverList::TellChanging() {
  static const MORVstring kChanging("selectionChanging", kEncodingASCII);
  TellEachObject(items_, ListSelectionNotificationReceiverInterfaceRef(), kChanging);
}

void SelectionReceiverList::TellChanged() {
  static const MORVstring kChanged("selectionChanged", kEncodingASCII);
  TellEachObject(items_, ListSelectionNotificationReceiverInterfaceRef(), kChanged);
}

void SelectionReceiverList::DropAll() {
  SimpleVector<RuntimeObject*> taken(items_);
  for (uint32_t i = 0; i < items_.Count(); ++i) items_[i] = nullptr;
  items_.Truncate(0);
  for (uint32_t i = 0; i < taken.Count(); ++i) RuntimeUnlockObject(taken[i]);
}
