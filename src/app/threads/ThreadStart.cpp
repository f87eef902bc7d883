#include <windows.h>

#include <process.h>

#include <new>

#include "app/threads/DebuggerThreadName.h"
#include "app/threads/Scheduler.h"
#include "app/threads/ThreadApartment.h"
#include "app/threads/SchedulerState.h"
#include "app/threads/ThreadObject.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"

namespace {

constexpr char kAlreadyRunning[] = "You cannot call Run on a thread that is already running.";

// Takes the thread object's part of a record that ends: after this the
// thread reads as not running and may be run again.
void DetachFromThreadObject(ThreadRecord* record, ThreadData* data) {
  RuntimeObject* thread = record->threadObject;
  data->record = nullptr;
  record->threadObject = nullptr;
  RetireRecord(record);
  RuntimeUnlockObject(thread);
}

unsigned __stdcall ThreadStartRoutine(void* argument) {
  auto* record = static_cast<ThreadRecord*>(argument);
  JoinThreadApartment();
  TakeBatonAs(record);
  RuntimeObject* thread = record->threadObject;
  ThreadData* data = ThreadDataOf(thread);
  record->stackBase = reinterpret_cast<uint32_t>(__builtin_frame_address(0));
  record->stackSize = EffectiveStackSize(data->stackSize);
  NameThreadForDebugger(MORVstring(data->debugIdentifier));
  FireThreadRun(thread);
  DetachFromThreadObject(record, data);
  // When every other thread waits on a lock nothing can run: the main
  // thread goes on, as a switch that finds nothing to run does.
  ThreadRecord* next = PickNextThread(true);
  gScheduler.current = next ? next : &gMainRecord;
  LeaveFrameworkCode();
  ReleaseSemaphore(gScheduler.baton, 1, nullptr);
  LeaveThreadApartment();
  return 0;
}

}  // namespace

void StartThread(RuntimeObject* thread) {
  ThreadData* data = ThreadDataOf(thread);
  if (!data) return;
  if (data->record) {
    RaiseExceptionNamed("ThreadAlreadyRunningException", 0, kAlreadyRunning);
    return;
  }
  gScheduler.current->wakeTime = SchedulerClock() - 1;
  auto* record = new (std::nothrow) ThreadRecord;
  if (!record) {
    RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
    return;
  }
  data->record = record;
  record->threadObject = thread;
  SetThreadPriority(record, data->priority);
  record->stackSize = EffectiveStackSize(data->stackSize);
  RuntimeLockObject(thread);
  if (!gScheduler.yieldTask) gScheduler.yieldTask = new (std::nothrow) ThreadYieldTimer;
  uintptr_t handle =
      _beginthreadex(nullptr, record->stackSize, ThreadStartRoutine, record, 0, &record->mThreadID);
  if (!QV_CHECK_TEXT(handle != 0, "0 != threadHandle")) {
    DetachFromThreadObject(record, data);
    DeleteDeadRecords();
    DropYieldTaskWhenAlone();
    return;
  }
  CloseHandle(reinterpret_cast<HANDLE>(handle));
  SwitchToThread(true);
}
