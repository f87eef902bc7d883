// The popup menu's side of data binding: its own receivers, which hear its
// Change, and the RowTagProvider part that gives the selected row's tag.
#include "controls/lists/PopupRowTagProvider.h"

#include "controls/lists/PopupExports.h"
#include "controls/lists/PopupFields.h"
#include "controls/lists/PopupListInterface.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "values/variant/VariantConversions.h"

namespace {

ClassRef gRowTagClass;

// An unchecked cast: it holds only for objects of the class "sys$popupRowTag", whose layout starts
// with the object header.
PopupRowTagProvider* ProviderOf(RuntimeObject* object) { return reinterpret_cast<PopupRowTagProvider*>(object); }

// Nil for a nil control as well as for one without a pane, so callers need a single test.
PopupListInterface* PopupOf(RuntimeObject* control) {
  PopupMenuFields* own = PopupFieldsOf(control);
  return own ? own->popup : nullptr;
}

}  // namespace

ClassRef* PopupRowTagClassRef() { return NamedClassRef(&gRowTagClass, "sys$popupRowTag"); }

QV_EXPORT void popupAddDNR(RuntimeObject* control, RuntimeObject* receiver) {
  PopupMenuFields* own = PopupFieldsOf(control);
  if (own && receiver) NotificationReceiverListPrepend(&own->receivers, receiver);
}

QV_EXPORT void popupRemoveDNR(RuntimeObject* control, RuntimeObject* receiver) {
  if (PopupMenuFields* own = PopupFieldsOf(control)) NotificationReceiverListRemove(&own->receivers, receiver);
}

// Row 0 counts as a selection; only a negative index means that none is selected.
QV_EXPORT uint8_t popupDataAvailable(RuntimeObject* control) {
  PopupListInterface* popup = PopupOf(control);
  return popup && popup->ListIndex() >= 0;
}

QV_EXPORT RuntimeObject* popupGetBoundPart(RuntimeObject* control, StringRecord* name) {
  PopupMenuFields* own = PopupFieldsOf(control);
  if (!own || !MORVstring(name).EqualsCStringNoCase("RowTagProvider")) return nullptr;
  RuntimeClass* cls = ResolveClassRef(PopupRowTagClassRef());
  if (!QV_CHECK_TEXT(cls, "defn")) return nullptr;
  RuntimeObject* provider = RuntimeNewObject(cls);
  if (!provider) return nullptr;
  // Set before the provider joins the list, so that it can already find its popup when the first
  // Change arrives.
  ProviderOf(provider)->popup = control;
  // Being on the popup's own list is how the provider hears a Change; popupRowTagDataChanged then
  // passes it to the receivers on the provider's list.
  NotificationReceiverListPrepend(&own->receivers, provider);
  return provider;
}

QV_EXPORT StringRecord* popupRowTagGetString(RuntimeObject* provider) {
  PopupListInterface* popup = provider ? PopupOf(ProviderOf(provider)->popup) : nullptr;
  int32_t index = popup ? popup->ListIndex() : -1;
  if (index < 0) return nullptr;
  // No selection quietly gives nil, but an index past the rows raises: with 3 rows, 2 is the last
  // valid index and 3 raises.
  if (index >= popup->RowCount()) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  RuntimeObject* tag = popup->RowTag(index);
  StringRecord* text = VariantToString(tag);
  // RowTag handed over one reference, which is given back only after the conversion has read the
  // tag.
  RuntimeUnlockObject(tag);
  return text;
}

QV_EXPORT void popupRowTagAddDNR(RuntimeObject* provider, RuntimeObject* receiver) {
  if (provider && receiver) NotificationReceiverListPrepend(&ProviderOf(provider)->receivers, receiver);
}

QV_EXPORT void popupRowTagRemoveDNR(RuntimeObject* provider, RuntimeObject* receiver) {
  if (provider) NotificationReceiverListRemove(&ProviderOf(provider)->receivers, receiver);
}

QV_EXPORT uint8_t popupRowTagDataAvailable(RuntimeObject* provider) {
  return provider && popupDataAvailable(ProviderOf(provider)->popup);
}

// Second step of the relay: whoever bound to the provider hears of a new selection through this
// list, not through the popup's.
QV_EXPORT void popupRowTagDataChanged(RuntimeObject* provider) {
  if (provider) NotifyDataChanged(&ProviderOf(provider)->receivers);
}

QV_EXPORT void popupRowTagDestructor(RuntimeObject* provider) {
  if (provider) NotificationReceiverListClear(&ProviderOf(provider)->receivers);
}
