/*
 * Lets a thread leave the scheduler and come back later. Detaching marks the current record as
 * waiting, makes another record current and releases the baton; attaching sets a request flag,
 * takes the baton back and ends the thread if a kill was requested meanwhile.
 */
#include "app/threads/Scheduler.h"
#include "app/threads/SchedulerState.h"
#include "core/exceptions/StackWalk.h"

QV_EXPORT ThreadRecord* _UnsafeDetachCurrentThread() {
  ThreadRecord* self = gScheduler.current;
  if (UnfinishedCount() < 2 || self == &gMainRecord) return nullptr;
  uint32_t state = self->state;
  // Marked before the pick so that this thread does not count as runnable; if no other can run,
  // both fields are put back.
  ++self->waitCount;
  self->state = ThreadRecord::kWaiting;
  ThreadRecord* next = PickNextThread(false);
  if (!next) {
    --self->waitCount;
    self->state = state;
    return nullptr;
  }
  self->savedFrame = reinterpret_cast<uint32_t>(CurrentFramePointer());
  ++gScheduler.detachments;
  // Set before the baton is released, since a thread that gets it checks whether the current
  // record is its own.
  gScheduler.current = next;
  LeaveFrameworkCode();
  ReleaseSemaphore(gScheduler.baton, 1, nullptr);
  return self;
}

// The request is only marked here: the thread that holds the baton clears
// the detachment's wait at its next pick.
QV_EXPORT void _UnsafeAttachCurrentThread(ThreadRecord* token) {
  if (!token) return;
  WaitForSingleObject(gScheduler.detachGuard, INFINITE);
  token->reattachRequested = true;
  ReleaseSemaphore(gScheduler.detachGuard, 1, nullptr);
  TakeBatonAs(token);
  if (token->killRequested) RaiseThreadEnd();
}
