#pragma once
// Push buttons are read and written through this header; compiled code lays the same fields out after the control's.
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"

// Push buttons add these after the control's fields.
struct PushButtonFields {
  StringRecord* caption;
  void* listener;  // owned, made by CreatePane
  uint8_t isDefault;
  uint8_t isCancel;
  ControlTextStyle style;
  NotificationReceiverNode* actionReceivers;
  int32_t buttonStyle;
};
static_assert(offsetof(PushButtonFields, caption) == 0);
static_assert(offsetof(PushButtonFields, listener) == 4);
static_assert(offsetof(PushButtonFields, isDefault) == 8);
static_assert(offsetof(PushButtonFields, isCancel) == 9);
static_assert(offsetof(PushButtonFields, style) == 12);
static_assert(offsetof(PushButtonFields, actionReceivers) == 24);
static_assert(offsetof(PushButtonFields, buttonStyle) == 28);
static_assert(sizeof(PushButtonFields) == 32);

inline PushButtonFields* PushButtonFieldsOf(RuntimeObject* button) { return KindFieldsOf<PushButtonFields>(button); }
