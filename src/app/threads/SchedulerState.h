#pragma once
// The scheduler's own files share its state through this header; the rest of
// the library asks through Scheduler.h.
#include <windows.h>

#include <cstdint>

#include "app/threads/ThreadRecord.h"
#include "core/containers/SimpleVector.h"
#include "core/timers/PeriodicTask.h"

struct RunQueueEntry {
  ThreadRecord* record = nullptr;
  bool used = false;
};

// While another thread exists the main loop fires this on every iteration,
// so the main thread never blocks in GetMessageW and keeps yielding.
class ThreadYieldTimer : public PeriodicTask {
 public:
  ThreadYieldTimer();
  void Fire() override;
};

struct SchedulerState {
  ThreadRecord* current = nullptr;
  ThreadRecord* live = nullptr;  // newest first
  ThreadRecord* dead = nullptr;
  SimpleVector<RunQueueEntry> queue;
  HANDLE baton = nullptr;
  HANDLE detachGuard = nullptr;
  uint32_t detachments = 0;
  ThreadYieldTimer* yieldTask = nullptr;
  bool loopReported = false;
};

extern SchedulerState gScheduler;
extern ThreadRecord gMainRecord;

int32_t UnfinishedCount();
// Deletes the records of ended threads; their Windows threads touch them no
// more once they have handed the baton on.
void DeleteDeadRecords();
// Deletes the yield task once no other thread is left beside this one.
void DropYieldTaskWhenAlone();

// The baton changes hands only through these. Leaving and entering also keep
// the id of the one Windows thread inside framework code, and report a
// second thread that enters while another is inside.
void LeaveFrameworkCode();
void EnterFrameworkCode();
// Leaves, releases the baton, and waits until it comes back to this thread
// as the current record's.
void WaitForOwnTurn();
// Waits for the baton with no regard to whose turn it is, makes the record
// current and enters.
void TakeBatonAs(ThreadRecord* record);

// Raises ThreadEndException in the calling thread.
void RaiseThreadEnd();
