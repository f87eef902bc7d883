#pragma once
// Popup menus and combo boxes are read and written through this header; compiled code lays the same fields out after the control's.
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"
#include "core/events/NotificationReceivers.h"

class PopupListInterface;

// PopupMenu adds these after the control's fields; ComboBox adds none.
struct PopupMenuFields {
  StringRecord* dataSource;
  StringRecord* dataField;
  ControlTextStyle style;
  uint8_t changeBusy;            // Change is being fired
  uint8_t hasPendingListIndex;   // a ListIndex was set before the pane
  StringRecord* initialValue;    // rows before the pane, CR between them; nil once taken
  NotificationReceiverNode* receivers;
  int32_t pendingListIndex;
  uint8_t autoComplete;
  uint8_t useFocusRing;
  PopupListInterface* popup;     // the pane's face for the exports; nil without a pane
};
static_assert(offsetof(PopupMenuFields, dataSource) == 0);
static_assert(offsetof(PopupMenuFields, dataField) == 4);
static_assert(offsetof(PopupMenuFields, style) == 8);
static_assert(offsetof(PopupMenuFields, changeBusy) == 20);
static_assert(offsetof(PopupMenuFields, hasPendingListIndex) == 21);
static_assert(offsetof(PopupMenuFields, initialValue) == 24);
static_assert(offsetof(PopupMenuFields, receivers) == 28);
static_assert(offsetof(PopupMenuFields, pendingListIndex) == 32);
static_assert(offsetof(PopupMenuFields, autoComplete) == 36);
static_assert(offsetof(PopupMenuFields, useFocusRing) == 37);
static_assert(offsetof(PopupMenuFields, popup) == 40);
static_assert(sizeof(PopupMenuFields) == 44);

inline PopupMenuFields* PopupFieldsOf(RuntimeObject* control) {
  return control ? reinterpret_cast<PopupMenuFields*>(ControlFieldsOf(control) + 1) : nullptr;
}
