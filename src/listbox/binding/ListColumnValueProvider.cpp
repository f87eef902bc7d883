// A column value provider: one column's text in the list's smallest selected
// row, read and written by the controls bound to it, who are told when the
// selection changed.
#include <new>

#include "core/events/BindingInterfaces.h"
#include "listbox/binding/BoundParts.h"
#include "listbox/binding/SelectionReceiverList.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/pane/ListBoxPane.h"

namespace {

ListColumnValueProvider* ProviderOf(RuntimeObject* object) {
  return reinterpret_cast<ListColumnValueProvider*>(object);
}

// The provider's list pane when a row is selected there.
ListBoxPane* PaneWithSelection(RuntimeObject* provider, int32_t* row) {
  ListBoxPane* pane = provider ? ListboxPaneOf(ProviderOf(provider)->list) : nullptr;
  *row = pane ? pane->FirstSelectedRow() : -1;
  return *row >= 0 ? pane : nullptr;
}

}  // namespace

QV_EXPORT StringRecord* lcvpGetString(RuntimeObject* provider) {
  int32_t row = -1;
  if (!PaneWithSelection(provider, &row)) return nullptr;
  return listGetCell(ProviderOf(provider)->list, row, ProviderOf(provider)->column);
}

QV_EXPORT void lcvpSetString(RuntimeObject* provider, StringRecord* value) {
  int32_t row = -1;
  if (ListBoxPane* pane = PaneWithSelection(provider, &row))
    pane->SetCellText(row, ProviderOf(provider)->column, MORVstring(value), false);
}

QV_EXPORT uint8_t lcvpDataAvailable(RuntimeObject* provider) {
  int32_t row = -1;
  return PaneWithSelection(provider, &row) != nullptr;
}

QV_EXPORT void lcvpSelectionChanged(RuntimeObject* provider) {
  static const MORVstring kDataChanged("DataChanged", kEncodingASCII);
  if (provider && ProviderOf(provider)->receivers)
    TellEachObject(*ProviderOf(provider)->receivers, DataNotificationReceiverInterfaceRef(), kDataChanged);
}

QV_EXPORT void lcvpAddDataNotificationReceiver(RuntimeObject* provider, RuntimeObject* receiver) {
  if (!provider || !receiver) return;
  SimpleVector<RuntimeObject*>*& receivers = ProviderOf(provider)->receivers;
  if (!receivers) receivers = new (std::nothrow) SimpleVector<RuntimeObject*>(16);
  if (receivers && receivers->Append(receiver)) RuntimeLockObject(receiver);
}

QV_EXPORT void lcvpRemoveDataNotificationReceiver(RuntimeObject* provider, RuntimeObject* receiver) {
  SimpleVector<RuntimeObject*>* receivers = provider ? ProviderOf(provider)->receivers : nullptr;
  for (uint32_t i = 0; receivers && i < receivers->Count(); ++i) {
    if ((*receivers)[i] != receiver) continue;
    receivers->RemoveAt(i);
    RuntimeUnlockObject(receiver);
    return;
  }
}

QV_EXPORT void listColumnValueProviderDestructor(RuntimeObject* provider) {
  ListColumnValueProvider* own = ProviderOf(provider);
  if (!own) return;
  if (ListBoxPane* pane = ListboxPaneOf(own->list)) pane->SelectionReceivers().Remove(provider);
  RuntimeObject* list = own->list;
  own->list = nullptr;
  RuntimeUnlockObject(list);
  SimpleVector<RuntimeObject*>* receivers = own->receivers;
  own->receivers = nullptr;
  for (uint32_t i = 0; receivers && i < receivers->Count(); ++i) RuntimeUnlockObject((*receivers)[i]);
  delete receivers;
}
