/*
 * Runs Windows threads cooperatively: a single semaphore, the baton, lets one at a time run
 * framework code. SwitchToThread picks a record from the run queue, names it current and hands the
 * baton on; a thread that wakes without being current passes it along. Sleeping and suspending
 * mark a record by wake time or wait count, and switch if it is the current one. Retired records
 * move from the live list to the dead list, to be deleted after a later switch. The lists and the
 * queue have no lock of their own, so callers must hold the baton.
 */
#include "app/threads/Scheduler.h"

#include <windows.h>

#include <atomic>

#include "app/threads/SchedulerState.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "core/exceptions/StackWalk.h"
#include "core/loader/StartupRegistration.h"
#include "core/objects/RuntimeObject.h"

// The constructor of gMainRecord uses the scheduler, so this must stay defined before it.
SchedulerState gScheduler QV_STARTUP(SchedulerRecords);
// The first record made, so the one of the thread that loads the library.
ThreadRecord gMainRecord QV_STARTUP(SchedulerRecords);

namespace {

// The Windows thread inside framework code; 0 while the baton is handed on.
std::atomic<DWORD> gInsideThread{0};

}  // namespace

int32_t UnfinishedCount() {
  int32_t count = 0;
  for (ThreadRecord* r = gScheduler.live; r; r = r->next)
    if (!r->finished) ++count;
  return count;
}

namespace {

// Sleepers count as runnable, since time alone wakes them; false means every unfinished thread is
// held by a wait count.
bool AnyRunnable() {
  for (ThreadRecord* r = gScheduler.live; r; r = r->next)
    if (!r->finished && r->waitCount == 0) return true;
  return false;
}

void SleepUntilNextWake() {
  if (uint32_t wait = TimeUntilNextWake()) Sleep(wait);
}

void ReattachDetachedThreads() {
  if (gScheduler.detachments == 0) return;
  WaitForSingleObject(gScheduler.detachGuard, INFINITE);
  for (ThreadRecord* r = gScheduler.live; r; r = r->next) {
    if (!r->reattachRequested) continue;
    if (r->waitCount <= 0)
      AssertFailed(__FILE__, __LINE__, "item->mSuspended", "Thread is detached but not suspended", "");
    else
      --r->waitCount;
    r->state &= ~ThreadRecord::kWaiting;
    r->reattachRequested = false;
  }
  ReleaseSemaphore(gScheduler.detachGuard, 1, nullptr);
}

void ReportSchedulerLoopOnce() {
  if (gScheduler.loopReported) return;
  gScheduler.loopReported = true;
  AssertFailedFormat(__FILE__, __LINE__, "false", "", "%s",
                     "Infinite loop detected in the thread scheduler.  This is likely caused by "
                     "incorrectly locking resources with semaphores or critical sections.");
}

// The start is included and the end is not: sleeping 250 from 1000 covers 1000 to 1249. Equal
// start and wake times give an empty span, which ResumeRecord uses to end a sleep.
bool IsAsleep(const ThreadRecord* r, uint32_t now) { return r->sleepStart <= now && now < r->wakeTime; }

// One pass over the run queue: the first unused entry that is awake, or asleep
// but may wake early; *fallback is the first used entry that is awake.
RunQueueEntry* ChooseEntry(uint32_t now, RunQueueEntry** fallback) {
  *fallback = nullptr;
  SimpleVector<RunQueueEntry>& queue = gScheduler.queue;
  for (uint32_t i = 0; i < queue.Count(); ++i) {
    RunQueueEntry& entry = queue[i];
    ThreadRecord* r = entry.record;
    if (r->waitCount != 0) continue;
    bool asleep = IsAsleep(r, now);
    if (entry.used) {
      if (!asleep && !*fallback) *fallback = &entry;
      continue;
    }
    if (!asleep || r->wakeEarly) return &entry;
  }
  return nullptr;
}

void ClearUsedFlags() {
  for (uint32_t i = 0; i < gScheduler.queue.Count(); ++i) gScheduler.queue[i].used = false;
}

ThreadRecord* RecordOfThread(RuntimeObject* thread) {
  for (ThreadRecord* r = gScheduler.live; r; r = r->next)
    if (r->threadObject == thread) return r;
  return nullptr;
}

}  // namespace

ThreadYieldTimer::ThreadYieldTimer() : PeriodicTask(0) { Stop(); }

void ThreadYieldTimer::Fire() { SwitchToThread(true); }

void DeleteDeadRecords() {
  while (ThreadRecord* r = gScheduler.dead) {
    if (!QV_CHECK_TEXT(r != gScheduler.current, "sDeadThreadList != sCurrentThread")) return;
    gScheduler.dead = r->next;
    delete r;
  }
}

void DropYieldTaskWhenAlone() {
  if (UnfinishedCount() >= 2) return;
  delete gScheduler.yieldTask;
  gScheduler.yieldTask = nullptr;
}

void LeaveFrameworkCode() {
  // The mark is cleared before the baton is released; otherwise the next thread's
  // EnterFrameworkCode would find it still set.
  QV_CHECK_TEXT(gInsideThread.exchange(0) == GetCurrentThreadId(), "insideThread == current");
}

void EnterFrameworkCode() {
  DWORD none = 0;
  if (!gInsideThread.compare_exchange_strong(none, GetCurrentThreadId()))
    AssertFailed(__FILE__, __LINE__, "insideThread == 0", "Two threads run framework code at once", "");
}

// A thread that wakes with the baton when it is not the chosen one passes it
// on at once.
void WaitForOwnTurn() {
  DWORD self = GetCurrentThreadId();
  LeaveFrameworkCode();
  do {
    ReleaseSemaphore(gScheduler.baton, 1, nullptr);
    // The loop condition reads current only after this wait, with the baton held, so no other
    // baton holder can change it meanwhile.
    WaitForSingleObject(gScheduler.baton, INFINITE);
  } while (gScheduler.current->mThreadID != self);
  EnterFrameworkCode();
}

// For a thread that does not hold the baton yet: it names itself current instead of waiting to be
// chosen.
void TakeBatonAs(ThreadRecord* record) {
  WaitForSingleObject(gScheduler.baton, INFINITE);
  gScheduler.current = record;
  EnterFrameworkCode();
}

void RaiseThreadEnd() { RaiseExceptionNamed("ThreadEndException", 0, nullptr); }

ThreadRecord::ThreadRecord() {
  if (!gScheduler.current) {
    gScheduler.current = this;
    mThreadID = GetCurrentThreadId();
    gScheduler.baton = CreateSemaphoreA(nullptr, 1, 1, nullptr);
    gScheduler.detachGuard = CreateSemaphoreA(nullptr, 1, 1, nullptr);
    WaitForSingleObject(gScheduler.baton, INFINITE);
    gInsideThread = mThreadID;
  }
  next = gScheduler.live;
  gScheduler.live = this;
}

ThreadRecord::~ThreadRecord() {
  if (this != &gMainRecord) RunQueueRemove(this, RunQueueEntries(this));
}

ThreadRecord* MainThreadRecord() { return &gMainRecord; }
ThreadRecord* CurrentThreadRecord() { return gScheduler.current; }
bool OnMainThread() { return gScheduler.current == &gMainRecord; }

// Flips the top bit of the tick count: tick 1000 becomes 2147484648. The result runs on smoothly
// when the tick count wraps, but itself falls from 4294967295 to 0 as the ticks pass 2147483647.
uint32_t SchedulerClock() {
  double shifted = static_cast<double>(GetTickCount()) - 2147483648.0;
  return static_cast<uint32_t>(static_cast<int32_t>(shifted));
}

void RunQueueAdd(ThreadRecord* record, int32_t count) {
  for (int32_t i = 0; i < count; ++i) gScheduler.queue.InsertAt(0, RunQueueEntry{record, false});
}

void RunQueueRemove(ThreadRecord* record, int32_t count) {
  SimpleVector<RunQueueEntry>& queue = gScheduler.queue;
  for (uint32_t i = queue.Count(); i-- > 0 && count > 0;)
    if (queue[i].record == record) {
      queue.RemoveAt(i);
      --count;
    }
}

int32_t RunQueueEntries(const ThreadRecord* record) {
  int32_t count = 0;
  for (uint32_t i = 0; i < gScheduler.queue.Count(); ++i)
    if (gScheduler.queue[i].record == record) ++count;
  return count;
}

// Priority is the number of queue entries a record owns, and so its turns per round. Going from 5
// to 2 removes three; zero or less removes them all and stores 0.
void SetThreadPriority(ThreadRecord* record, int32_t priority) {
  int32_t owned = RunQueueEntries(record);
  if (priority > owned) RunQueueAdd(record, priority - owned);
  if (priority < owned) RunQueueRemove(record, owned - priority);
  record->priority = priority < 0 ? 0 : priority;
}

ThreadRecord* PickNextThread(bool wait) {
  for (;;) {
    if (UnfinishedCount() < 2) {
      if (wait) SleepUntilNextWake();
      return &gMainRecord;
    }
    // This must come before the check below, as it may free the only thread able to run.
    ReattachDetachedThreads();
    if (!AnyRunnable()) {
      ReportSchedulerLoopOnce();
      return nullptr;
    }
    RunQueueEntry* fallback;
    RunQueueEntry* chosen = ChooseEntry(SchedulerClock(), &fallback);
    // No unused entry can run, so a new round starts with the first used one that is awake. If A
    // owns two entries and B one, the queue B, A, A gives B one turn in three.
    if (!chosen) {
      ClearUsedFlags();
      chosen = fallback;
    }
    if (chosen) {
      chosen->used = true;
      chosen->record->state = 0;
      return chosen->record;
    }
    if (!wait) return nullptr;
    SleepUntilNextWake();
  }
}

// Zero means do not sleep: a thread is ready, or none is asleep. With the clock at 5000 and wake
// times 5200 and 5050, the answer is 50.
uint32_t TimeUntilNextWake() {
  uint32_t now = SchedulerClock(), nearest = 0;
  bool found = false;
  for (ThreadRecord* r = gScheduler.live; r; r = r->next) {
    if (r->finished) continue;
    if (r->state & ThreadRecord::kSleeping) {
      if (r->wakeTime <= now) return 0;
      uint32_t left = r->wakeTime - now;
      if (!found || left < nearest) nearest = left;
      found = true;
    } else if (r->state == 0) {
      return 0;
    }
  }
  return nearest;
}

void SwitchToThread(bool wait) {
  if (!QV_CHECK_TEXT(gScheduler.current, "sCurrentThread")) return;
  ThreadRecord* next = PickNextThread(wait);
  // With nothing else to run the caller keeps the baton and goes on, so a return from here does
  // not prove that another thread ran.
  if (!next || next == gScheduler.current) return;
  gScheduler.current->savedFrame = reinterpret_cast<uint32_t>(CurrentFramePointer());
  QV_CHECK_TEXT(GetCurrentThreadId() == gScheduler.current->mThreadID,
                "current == sCurrentThread->mThreadID");
  // WaitForOwnTurn compares against current, so the choice must be stored before the baton goes.
  // When it returns, current is this thread's record again and the kill flag tested below is its
  // own.
  gScheduler.current = next;
  WaitForOwnTurn();
  if (gScheduler.current->killRequested) RaiseThreadEnd();
  DeleteDeadRecords();
  DropYieldTaskWhenAlone();
}

void SleepRecord(ThreadRecord* record, uint32_t milliseconds, bool wakeEarly) {
  if (!QV_CHECK_TEXT(record, "thread")) return;
  uint32_t now = SchedulerClock();
  record->state |= ThreadRecord::kSleeping;
  record->sleepStart = now;
  record->wakeTime = now + milliseconds;
  record->wakeEarly = wakeEarly;
  if (record == gScheduler.current) SwitchToThread(true);
}

void ThreadSleepCurrent(uint32_t milliseconds) { SleepRecord(gScheduler.current, milliseconds, false); }

void SuspendRecord(ThreadRecord* record) {
  // The count is shared with lock waits, so suspensions nest and each needs its own resume.
  ++record->waitCount;
  record->state |= ThreadRecord::kSuspended;
  if (record == gScheduler.current) SwitchToThread(true);
}

void ResumeRecord(ThreadRecord* record) {
  if (record->waitCount > 0) --record->waitCount;
  record->state &= ~(ThreadRecord::kSuspended | ThreadRecord::kSleeping);
  record->wakeTime = record->sleepStart = SchedulerClock() - 1;
}

void RetireRecord(ThreadRecord* record) {
  for (ThreadRecord** link = &gScheduler.live; *link; link = &(*link)->next)
    if (*link == record) {
      *link = record->next;
      break;
    }
  // Without queue entries the record cannot be chosen from the queue again. It is not deleted
  // here, as it may still be the current one.
  SetThreadPriority(record, 0);
  record->finished = true;
  record->state = ThreadRecord::kFinished;
  record->next = gScheduler.dead;
  gScheduler.dead = record;
}

void KillThread(RuntimeObject* thread) {
  if (!QV_CHECK_TEXT(thread, "obj")) return;
  ThreadRecord* record = RecordOfThread(thread);
  if (!record) return;
  RuntimeLockObject(thread);
  // Drops every suspension and lock wait at once, so that the thread can run and meet the kill.
  record->waitCount = 0;
  record->wakeTime = record->sleepStart = SchedulerClock() - 1;
  if (record != gScheduler.current) {
    record->killRequested = true;
    ResumeRecord(record);
    while (RecordOfThread(thread)) SwitchToThread(true);
  } else {
    RaiseThreadEnd();
  }
  RuntimeUnlockObject(thread);
}

void KillAllThreads() {
  // Killing switches threads and changes the live list, so the objects are collected first, each
  // with a reference. A thread that ends in the meantime has no live record left, and KillThread
  // returns at once for it.
  SimpleVector<RuntimeObject*> threads;
  for (ThreadRecord* r = gScheduler.live; r; r = r->next)
    if (r->threadObject && threads.Append(r->threadObject)) RuntimeLockObject(r->threadObject);
  for (uint32_t i = 0; i < threads.Count(); ++i) KillThread(threads[i]);
  for (uint32_t i = 0; i < threads.Count(); ++i) RuntimeUnlockObject(threads[i]);
}
