#pragma once
// The classic Timer's framework fields, as compiled code lays them out after the object header.
#include <cstddef>
#include <cstdint>

#include "core/objects/RuntimeObject.h"

struct NotificationReceiverNode;
struct ClassRef;
struct WinTimerRecord;

struct TimerObject {
  enum Mode : int32_t { kOff = 0, kSingle = 1, kMultiple = 2 };
  RuntimeObject header;
  int32_t mode;
  int32_t period;      // milliseconds, at least 1
  uint32_t lastStart;  // scheduler clock of the last arming, reset or firing
  uint32_t enabled;    // 0 or 1
  WinTimerRecord* timer;
  NotificationReceiverNode* receivers;
};
static_assert(offsetof(TimerObject, mode) == 24);
static_assert(offsetof(TimerObject, period) == 28);
static_assert(offsetof(TimerObject, lastStart) == 32);
static_assert(offsetof(TimerObject, enabled) == 36);
static_assert(offsetof(TimerObject, timer) == 40);
static_assert(offsetof(TimerObject, receivers) == 44);
static_assert(sizeof(TimerObject) == 48);

// The class reference of "Timer", with its Action event bound.
ClassRef* TimerClassRef();
