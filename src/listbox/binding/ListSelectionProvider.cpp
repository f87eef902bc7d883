// The list's selection provider: whether a row is selected, told to its data
// receivers at every selection change.
#include "controls/lists/PopupRowTagProvider.h"
#include "listbox/binding/BoundParts.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/pane/ListBoxPane.h"

// listSelectionChanged is the row-tag provider's DataChanged body.
static_assert(offsetof(ListSelectionProvider, receivers) == offsetof(PopupRowTagProvider, receivers));

namespace {

ListSelectionProvider* ProviderOf(RuntimeObject* object) { return reinterpret_cast<ListSelectionProvider*>(object); }

}  // namespace

QV_EXPORT uint8_t listSelectionGetBoolean(RuntimeObject* provider) {
  return provider && listSelectionGetter(ProviderOf(provider)->list) != -1;
}

QV_EXPORT void listSelectionAddDataNotificationReceiver(RuntimeObject* provider, RuntimeObject* receiver) {
  if (provider) NotificationReceiverListPrepend(&ProviderOf(provider)->receivers, receiver);
}

QV_EXPORT void listSelectionRemoveDataNotificationReceiver(RuntimeObject* provider, RuntimeObject* receiver) {
  if (provider) NotificationReceiverListRemove(&ProviderOf(provider)->receivers, receiver);
}

QV_EXPORT void listSelectionProviderDestructor(RuntimeObject* provider) {
  ListSelectionProvider* own = ProviderOf(provider);
  if (!own) return;
  if (ListBoxPane* pane = ListboxPaneOf(own->list)) pane->SelectionReceivers().Remove(provider);
  NotificationReceiverListClear(&own->receivers);
  RuntimeObject* list = own->list;
  own->list = nullptr;
  RuntimeUnlockObject(list);
}
