// Making a list's bound parts, its selection receivers, and its focus actions.
#include "listbox/binding/BoundParts.h"

#include <string>

#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"
#include "strings/classic/StringDerivations.h"
#include "strings/functions/StringCodes.h"

namespace {

ClassRef gSelectionProviderClass;
ClassRef gColumnValueProviderClass;
ClassRef gActionClass;

constexpr char kColumnPrefix[] = "columnValueProvider_";
constexpr uint32_t kColumnPrefixLength = sizeof kColumnPrefix - 1;

bool StartsWithNoCase(const MORVstring& text, const char* prefix, uint32_t length) {
  if (text.ByteLength() < length) return false;
  const uint8_t* bytes = text.DataPtr();
  for (uint32_t i = 0; i < length; ++i) {
    uint8_t a = bytes[i], b = static_cast<uint8_t>(prefix[i]);
    if (a >= 'A' && a <= 'Z') a = static_cast<uint8_t>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<uint8_t>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

// The number after the prefix, read as a decimal up to its first non-digit.
int32_t ColumnAfterPrefix(const MORVstring& name) {
  std::string rest(reinterpret_cast<const char*>(name.DataPtr()) + kColumnPrefixLength,
                   name.ByteLength() - kColumnPrefixLength);
  return static_cast<int32_t>(ParseDecimalInt64(rest.c_str()));
}

RuntimeObject* NewAction(RuntimeObject* list, int32_t kind) {
  RuntimeObject* part = ClassRefNewObject(ListboxActionClassRef());
  if (!part) return nullptr;
  auto* action = reinterpret_cast<ListboxAction*>(part);
  action->list = list;
  RuntimeLockObject(list);
  action->kind = kind;
  return part;
}

RuntimeObject* NewSelectionProvider(RuntimeObject* list) {
  RuntimeObject* part = ClassRefNewObject(ListSelectionProviderClassRef());
  if (!part) return nullptr;
  reinterpret_cast<ListSelectionProvider*>(part)->list = list;
  RuntimeLockObject(list);
  if (ListBoxPane* pane = ListboxPaneOf(list)) pane->SelectionReceivers().Add(part);
  return part;
}

RuntimeObject* NewColumnValueProvider(RuntimeObject* list, int32_t column) {
  RuntimeObject* part = ClassRefNewObject(ListColumnValueProviderClassRef());
  if (!part) return nullptr;
  auto* provider = reinterpret_cast<ListColumnValueProvider*>(part);
  provider->list = list;
  RuntimeLockObject(list);
  provider->column = column;
  listAddLSNR(list, part);
  return part;
}

NotificationReceiverNode** FocusList(RuntimeObject* list, bool gained) {
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!fields) return nullptr;
  return gained ? &fields->gotFocusReceivers : &fields->lostFocusReceivers;
}

NotificationReceiverNode** ActionList(RuntimeObject* part) {
  auto* action = reinterpret_cast<ListboxAction*>(part);
  return action && action->list ? FocusList(action->list, action->kind == 1) : nullptr;
}

}  // namespace

ClassRef* ListSelectionProviderClassRef() {
  return NamedClassRef(&gSelectionProviderClass, "listSelectionProvider");
}
ClassRef* ListColumnValueProviderClassRef() {
  return NamedClassRef(&gColumnValueProviderClass, "listColumnValueProvider");
}
ClassRef* ListboxActionClassRef() { return NamedClassRef(&gActionClass, "Sys$ListboxAction"); }

QV_EXPORT RuntimeObject* listGetBoundPart(RuntimeObject* list, StringRecord* name) {
  if (!list) return nullptr;
  MORVstring utf8 = StringToUtf8(MORVstring(name));
  if (utf8.EqualsCStringNoCase("gotFocusAction")) return NewAction(list, 1);
  if (utf8.EqualsCStringNoCase("lostFocusAction")) return NewAction(list, 0);
  if (utf8.EqualsCStringNoCase("getSelectionProvider")) return NewSelectionProvider(list);
  if (StartsWithNoCase(utf8, kColumnPrefix, kColumnPrefixLength))
    return NewColumnValueProvider(list, ColumnAfterPrefix(utf8));
  return nullptr;
}

QV_EXPORT void listAddLSNR(RuntimeObject* list, RuntimeObject* receiver) {
  if (ListBoxPane* pane = ListboxPaneOf(list)) pane->SelectionReceivers().Add(receiver);
}

QV_EXPORT void listRemoveLSNR(RuntimeObject* list, RuntimeObject* receiver) {
  if (ListBoxPane* pane = ListboxPaneOf(list)) pane->SelectionReceivers().Remove(receiver);
}

void TellListFocusReceivers(RuntimeObject* list, bool gained) { NotifyPerformAction(FocusList(list, gained)); }

void ClearListFocusReceivers(RuntimeObject* list) {
  NotificationReceiverListClear(FocusList(list, true));
  NotificationReceiverListClear(FocusList(list, false));
}

QV_EXPORT void lbaAddActionNotificationReceiver(RuntimeObject* action, RuntimeObject* receiver) {
  NotificationReceiverListPrepend(ActionList(action), receiver);
}

QV_EXPORT void lbaRemoveActionNotificationReceiver(RuntimeObject* action, RuntimeObject* receiver) {
  NotificationReceiverListRemove(ActionList(action), receiver);
}

QV_EXPORT void listboxActionDestructor(RuntimeObject* part) {
  auto* action = reinterpret_cast<ListboxAction*>(part);
  if (!action) return;
  RuntimeObject* list = action->list;
  action->list = nullptr;
  RuntimeUnlockObject(list);
}
