#pragma once
// Check boxes are read and written through this header; compiled code lays the same fields out after the control's.
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"

// Check boxes add these after the control's fields.
struct CheckBoxFields {
  StringRecord* dataSource;
  StringRecord* dataField;
  StringRecord* caption;
  void* listener;  // owned, made by CreatePane
  ControlTextStyle style;
  uint8_t value;
  uint8_t busy;  // while its Action fires
  NotificationReceiverNode* dataReceivers;
  NotificationReceiverNode* checkedReceivers;
  NotificationReceiverNode* uncheckedReceivers;
  int32_t state;  // 0 unchecked, 1 checked, 2 indeterminate
};
static_assert(offsetof(CheckBoxFields, dataSource) == 0);
static_assert(offsetof(CheckBoxFields, dataField) == 4);
static_assert(offsetof(CheckBoxFields, caption) == 8);
static_assert(offsetof(CheckBoxFields, listener) == 12);
static_assert(offsetof(CheckBoxFields, style) == 16);
static_assert(offsetof(CheckBoxFields, value) == 28);
static_assert(offsetof(CheckBoxFields, busy) == 29);
static_assert(offsetof(CheckBoxFields, dataReceivers) == 32);
static_assert(offsetof(CheckBoxFields, checkedReceivers) == 36);
static_assert(offsetof(CheckBoxFields, uncheckedReceivers) == 40);
static_assert(offsetof(CheckBoxFields, state) == 44);
static_assert(sizeof(CheckBoxFields) == 48);

inline CheckBoxFields* CheckBoxFieldsOf(RuntimeObject* box) { return KindFieldsOf<CheckBoxFields>(box); }
