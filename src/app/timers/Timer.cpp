/*
 * Drives the Timer class with WinTimer records. The object holds at most one pending record, and
 * the setters and reset cancel it before arming another, which restarts the countdown. When a
 * record fires, the timer is first re-armed or switched off, then the notification receivers are
 * told, and last the program's Action handler runs.
 */
#include <cstddef>
#include <cstdint>

#include "app/threads/Scheduler.h"
#include "app/timers/TimerObject.h"
#include "core/events/Events.h"
#include "core/events/NotificationReceivers.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "core/objects/FrameworkClasses.h"
#include "core/timers/WinTimer.h"

namespace {

EventNameBinding gTimerEvents[] = {{"Action", 0}};
ClassRef gTimerClass;

// The getters count offsets from the end of the object header: mode at 24 becomes 0 and enabled at
// 36 becomes 12.
constexpr uint32_t FieldOffset(size_t offset) { return static_cast<uint32_t>(offset - sizeof(RuntimeObject)); }

TimerObject* AsTimer(RuntimeObject* object) { return reinterpret_cast<TimerObject*>(object); }

void Disarm(TimerObject* timer) {
  // Clearing the pointer below makes a second call do nothing.
  if (!timer->timer) return;
  WinTimerCancel(timer->timer);
  timer->timer = nullptr;
}

void TimerFired(WinTimerRecord* record, void* data);

void Arm(TimerObject* timer) {
  // Call only with no record pending: the pointer is overwritten, and the old record could no
  // longer be cancelled through it.
  timer->timer = WinTimerCreate(TimerFired, static_cast<uint32_t>(timer->period), timer);
}

void FireAction(RuntimeObject* object) {
  if (!QV_CHECK_TEXT(object, "ctl")) return;
  // Keeps the object alive while receivers and handler run, since they may drop the last other
  // reference.
  RuntimeLockObject(object);
  NotifyPerformAction(&AsTimer(object)->receivers);
  // Called for its effect: it binds the class's events, so that the hook read next is filled in.
  TimerClassRef();
  if (auto action = reinterpret_cast<void (*)(RuntimeObject*)>(
          EventHandlerForHook(object, gTimerEvents[0].hook)))
    action(object);
  RuntimeUnlockObject(object);
}

void TimerFired(WinTimerRecord* record, void* data) {
  auto* timer = static_cast<TimerObject*>(data);
  // Changing the mode or period, or a reset, arms without looking at enabled, so a disabled timer
  // can get here; it fires no action.
  if (!timer->enabled) return;
  timer->lastStart = SchedulerClock();
  WinTimerCancel(record);
  timer->timer = nullptr;
  // Settled before the action runs, so that what the handler changes is kept. A single-shot timer
  // is already off by then, and a handler that sets kSingle again starts another round.
  if (timer->mode == TimerObject::kMultiple)
    Arm(timer);
  else
    timer->mode = TimerObject::kOff;
  FireAction(&timer->header);
}

}  // namespace

ClassRef* TimerClassRef() { return BindFrameworkClassRef(&gTimerClass, "Timer", gTimerEvents); }

QV_EXPORT void RuntimeTimerConstructor(RuntimeObject* object) {
  if (!object) return;
  TimerObject* timer = AsTimer(object);
  timer->period = 1000;
  timer->timer = nullptr;
  timer->lastStart = SchedulerClock();
  timer->enabled = 1;
}

QV_EXPORT void RuntimeTimerDestructor(RuntimeObject* object) {
  if (!object) return;
  // A pending record carries a plain pointer to this object, so it must be cancelled before the
  // object goes away.
  Disarm(AsTimer(object));
  NotificationReceiverListClear(&AsTimer(object)->receivers);
}

QV_EXPORT int32_t TimerModeGetter(RuntimeObject* object) {
  return IntegerGetter<FieldsAfterHeader, FieldOffset(offsetof(TimerObject, mode))>(object);
}

QV_EXPORT int32_t TimerPeriodGetter(RuntimeObject* object) {
  return IntegerGetter<FieldsAfterHeader, FieldOffset(offsetof(TimerObject, period))>(object);
}

QV_EXPORT int32_t TimerEnabledGetter(RuntimeObject* object) {
  return IntegerGetter<FieldsAfterHeader, FieldOffset(offsetof(TimerObject, enabled))>(object);
}

QV_EXPORT void timerModeSetter(RuntimeObject* object, int32_t, int32_t mode) {
  if (!object) return;
  TimerObject* timer = AsTimer(object);
  timer->mode = mode;
  timer->lastStart = SchedulerClock();
  Disarm(timer);
  if (mode != TimerObject::kOff) Arm(timer);
}

QV_EXPORT void timerPeriodSetter(RuntimeObject* object, int32_t, int32_t period) {
  if (!object) return;
  TimerObject* timer = AsTimer(object);
  // Zero or -20 becomes 1. An active timer starts over: changed from 1000 to 200 after 900
  // milliseconds, it is next due 200 milliseconds from now.
  timer->period = period > 0 ? period : 1;
  Disarm(timer);
  if (timer->mode != TimerObject::kOff) Arm(timer);
}

QV_EXPORT void TimerEnabledSetter(RuntimeObject* object, int32_t, uint8_t enabled) {
  if (!object) return;
  TimerObject* timer = AsTimer(object);
  timer->enabled = enabled ? 1 : 0;
  timer->lastStart = SchedulerClock();
  Disarm(timer);
  // The mode survives disabling, so enabling again resumes it with a full period.
  if (enabled && timer->mode != TimerObject::kOff) Arm(timer);
}

QV_EXPORT void RuntimeTimerReset(RuntimeObject* object) {
  if (!QV_CHECK_TEXT(object, "obj")) return;
  TimerObject* timer = AsTimer(object);
  timer->lastStart = SchedulerClock();
  // Reset starts even a timer that was off, which then fires once; a repeating timer stays
  // repeating.
  if (timer->mode == TimerObject::kOff) timer->mode = TimerObject::kSingle;
  Disarm(timer);
  Arm(timer);
}

QV_EXPORT void TimerAddActionNotificationReceiver(RuntimeObject* object, RuntimeObject* receiver) {
  if (object) NotificationReceiverListPrepend(&AsTimer(object)->receivers, receiver);
}

QV_EXPORT void TimerRemoveActionNotificationReceiver(RuntimeObject* object, RuntimeObject* receiver) {
  if (object) NotificationReceiverListRemove(&AsTimer(object)->receivers, receiver);
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gTimerRow{"Timer", TimerClassRef};

}  // namespace
