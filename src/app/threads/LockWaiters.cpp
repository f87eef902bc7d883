/*
 * Parks threads in a queue by raising their wait count and switching away. WakeFirst takes the
 * head out before lowering its count, so a waiter that still finds itself queued knows that no
 * release woke it.
 */
#include "app/threads/LockWaiters.h"

#include "app/threads/Scheduler.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"

bool LockWaiters::Wait() {
  ThreadRecord* self = CurrentThreadRecord();
  if (!records_.Append(self)) return false;
  ++self->waitCount;
  self->state |= ThreadRecord::kWaiting;
  SwitchToThread(true);
  self->state &= ~ThreadRecord::kWaiting;
  if (!Remove(self)) return true;
  // A kill has cleared the wait count already.
  if (self->waitCount > 0) --self->waitCount;
  return false;
}

void LockWaiters::WakeFirst() {
  if (records_.Count() == 0) return;
  ThreadRecord* first = records_[0];
  records_.RemoveAt(0);
  if (!QV_CHECK_TEXT(first, "runMe")) return;
  // A waiter that is also suspended goes from 2 to 1 here and stays held back, without a switch.
  if (first->waitCount > 0 && --first->waitCount == 0) SwitchToThread(true);
}

bool LockWaiters::Remove(ThreadRecord* record) {
  for (uint32_t i = 0; i < records_.Count(); ++i)
    if (records_[i] == record) {
      records_.RemoveAt(i);
      return true;
    }
  return false;
}

bool CurrentThreadKilled() { return CurrentThreadRecord()->killRequested; }

void RaiseIllegalLocking(int32_t number, const char* message) {
  RaiseExceptionNamed("IllegalLockingException", number, message);
}
