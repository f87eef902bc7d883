#pragma once
#include "app/threads/ThreadRecord.h"
#include "core/containers/SimpleVector.h"

// The threads that wait for one lock, first come first served. A waiting
// thread gives up its turn and runs again only once a release wakes it.
class LockWaiters {
 public:
  // Queues the current thread and gives up its turn until WakeFirst takes
  // it from the queue. False when no release woke it: nothing else could run
  // (the scheduler has reported that), or it was killed while queued; it is
  // out of the queue again then.
  bool Wait();
  bool Any() const { return records_.Count() > 0; }
  ThreadRecord* First() const { return records_.Count() > 0 ? records_[0] : nullptr; }
  // Takes the first waiter from the queue; it runs again once nothing else
  // holds it back (this thread gives it a turn at once).
  void WakeFirst();
  void Clear() { records_.SetCapacity(0); }

 private:
  bool Remove(ThreadRecord* record);

  SimpleVector<ThreadRecord*> records_;
};

// True when the current thread was told to end while it waited: a woken
// waiter gives back what the release handed it.
bool CurrentThreadKilled();

// IllegalLockingException with its error number and message.
void RaiseIllegalLocking(int32_t number, const char* message);
