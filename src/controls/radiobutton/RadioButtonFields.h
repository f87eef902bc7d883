#pragma once
// Radio buttons are read and written through this header; compiled code lays the same fields out after the control's.
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"

// Radio buttons add these after the control's fields.
struct RadioButtonFields {
  StringRecord* caption;
  void* listener;  // owned, made by CreatePane
  ControlTextStyle style;
  uint8_t value;
  uint8_t busy;  // while its Action fires
  NotificationReceiverNode* checkedReceivers;
  NotificationReceiverNode* uncheckedReceivers;
};
static_assert(offsetof(RadioButtonFields, caption) == 0);
static_assert(offsetof(RadioButtonFields, listener) == 4);
static_assert(offsetof(RadioButtonFields, style) == 8);
static_assert(offsetof(RadioButtonFields, value) == 20);
static_assert(offsetof(RadioButtonFields, busy) == 21);
static_assert(offsetof(RadioButtonFields, checkedReceivers) == 24);
static_assert(offsetof(RadioButtonFields, uncheckedReceivers) == 28);
static_assert(sizeof(RadioButtonFields) == 32);

inline RadioButtonFields* RadioButtonFieldsOf(RuntimeObject* radio) { return KindFieldsOf<RadioButtonFields>(radio); }
