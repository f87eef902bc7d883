#pragma once
// The popup menu's "RowTagProvider" bound part is made and read through this header; compiled code lays out the same fields.
#include <cstddef>

#include "core/events/NotificationReceivers.h"
#include "core/objects/ClassRef.h"

// An object of the program's class "sys$popupRowTag": it hears every Change
// of its popup menu and gives the selected row's tag as a String.
struct PopupRowTagProvider {
  RuntimeObject header;
  RuntimeObject* popup;  // not counted
  NotificationReceiverNode* receivers;
};
static_assert(offsetof(PopupRowTagProvider, popup) == sizeof(RuntimeObject));
static_assert(offsetof(PopupRowTagProvider, receivers) == sizeof(RuntimeObject) + 4);
static_assert(sizeof(PopupRowTagProvider) == sizeof(RuntimeObject) + 8);

ClassRef* PopupRowTagClassRef();
