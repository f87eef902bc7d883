#pragma once
// A Listbox's bound parts (its selection provider, its column value providers
// and its focus actions) are made and read through this header; compiled
// code lays out the same fields after the object header.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/containers/SimpleVector.h"
#include "core/events/NotificationReceivers.h"
#include "core/objects/ClassRef.h"
#include "strings/classic/StringRecord.h"

// "listSelectionProvider": tells its data receivers when the list's selection
// changed; its value is whether a row is selected.
struct ListSelectionProvider {
  RuntimeObject header;
  RuntimeObject* list;  // one reference
  NotificationReceiverNode* receivers;
};
static_assert(offsetof(ListSelectionProvider, list) == sizeof(RuntimeObject));
static_assert(offsetof(ListSelectionProvider, receivers) == sizeof(RuntimeObject) + 4);
static_assert(sizeof(ListSelectionProvider) == sizeof(RuntimeObject) + 8);

// "listColumnValueProvider": the text of one column in the selected row.
struct ListColumnValueProvider {
  RuntimeObject header;
  RuntimeObject* list;  // one reference
  int32_t column;
  SimpleVector<RuntimeObject*>* receivers;  // in insertion order, one reference each; made on the first
};
static_assert(offsetof(ListColumnValueProvider, list) == sizeof(RuntimeObject));
static_assert(offsetof(ListColumnValueProvider, column) == sizeof(RuntimeObject) + 4);
static_assert(offsetof(ListColumnValueProvider, receivers) == sizeof(RuntimeObject) + 8);
static_assert(sizeof(ListColumnValueProvider) == sizeof(RuntimeObject) + 12);

// "Sys$ListboxAction": its receivers live in the list, told when the list
// gets (kind 1) or loses (kind 0) the focus.
struct ListboxAction {
  RuntimeObject header;
  RuntimeObject* list;  // one reference
  int32_t kind;
};
static_assert(offsetof(ListboxAction, list) == sizeof(RuntimeObject));
static_assert(offsetof(ListboxAction, kind) == sizeof(RuntimeObject) + 4);
static_assert(sizeof(ListboxAction) == sizeof(RuntimeObject) + 8);

ClassRef* ListSelectionProviderClassRef();
ClassRef* ListColumnValueProviderClassRef();
ClassRef* ListboxActionClassRef();

// Tells the list's got-focus (or lost-focus) action receivers; the list pane
// calls it after the list's own GotFocus or LostFocus handler.
void TellListFocusReceivers(RuntimeObject* list, bool gained);
// Empties both focus lists, releasing their receivers (the pane's Close).
void ClearListFocusReceivers(RuntimeObject* list);

// "gotFocusAction", "lostFocusAction", "getSelectionProvider" or
// "columnValueProvider_" and a column number, in any case; nil otherwise. A
// new part each time, with one reference for the caller.
QV_EXPORT RuntimeObject* listGetBoundPart(RuntimeObject* list, StringRecord* name);
// Only while the list has a pane.
QV_EXPORT void listAddLSNR(RuntimeObject* list, RuntimeObject* receiver);
QV_EXPORT void listRemoveLSNR(RuntimeObject* list, RuntimeObject* receiver);

QV_EXPORT uint8_t listSelectionGetBoolean(RuntimeObject* provider);
QV_EXPORT void listSelectionAddDataNotificationReceiver(RuntimeObject* provider, RuntimeObject* receiver);
QV_EXPORT void listSelectionRemoveDataNotificationReceiver(RuntimeObject* provider, RuntimeObject* receiver);
QV_EXPORT void listSelectionProviderDestructor(RuntimeObject* provider);
// listSelectionChanged shares the popup row-tag provider's body: both notify
// the receivers kept in the same word.

// Nil (or nothing) without a pane or a selected row; the smallest selected row.
QV_EXPORT StringRecord* lcvpGetString(RuntimeObject* provider);
QV_EXPORT void lcvpSetString(RuntimeObject* provider, StringRecord* value);
QV_EXPORT uint8_t lcvpDataAvailable(RuntimeObject* provider);
QV_EXPORT void lcvpSelectionChanged(RuntimeObject* provider);
QV_EXPORT void lcvpAddDataNotificationReceiver(RuntimeObject* provider, RuntimeObject* receiver);
QV_EXPORT void lcvpRemoveDataNotificationReceiver(RuntimeObject* provider, RuntimeObject* receiver);
QV_EXPORT void listColumnValueProviderDestructor(RuntimeObject* provider);

QV_EXPORT void lbaAddActionNotificationReceiver(RuntimeObject* action, RuntimeObject* receiver);
QV_EXPORT void lbaRemoveActionNotificationReceiver(RuntimeObject* action, RuntimeObject* receiver);
QV_EXPORT void listboxActionDestructor(RuntimeObject* action);
