/*
 * Gives the Thread class its native data and exports. An export resolves the object to its
 * ThreadData, then reads or changes that data and passes the request to the scheduler if a record
 * is attached. The record pointer is set only while the thread runs, so sleep, suspend and resume
 * do nothing on an idle thread, while priority and stack size are stored for the next run.
 */
#include "app/threads/ThreadObject.h"

#include <cstring>

#include "app/threads/Scheduler.h"
#include "core/events/Events.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "core/objects/ObjectGlue.h"
#include "core/objects/StaticDescriptors.h"

namespace {

GlueDecl* ThreadDecl() {
  static GlueDecl* decl = FindGlueDeclNamed("Thread");
  return decl;
}

void ConstructThread(RuntimeObject* thread) {
  // Zeroes mean no record, the default stack size and no identifier; the priority stays 0 until
  // ThreadInitializer sets it.
  std::memset(OwnNativeData<ThreadData>(thread), 0, sizeof(ThreadData));
}

void DestroyThread(RuntimeObject* thread) {
  ThreadData* data = OwnNativeData<ThreadData>(thread);
  StringRelease(data->debugIdentifier);
  data->debugIdentifier = nullptr;
}

// The record of a running thread, or nil; nil after the report for nil.
ThreadRecord* RunningRecord(RuntimeObject* thread) {
  ThreadData* data = ThreadDataOf(thread);
  return data ? data->record : nullptr;
}

}  // namespace

const GlueOperations kThreadOperations = {ConstructThread, DestroyThread};

ThreadData* ThreadDataOf(RuntimeObject* thread) {
  GlueDecl* decl = ThreadDecl();
  return decl ? GlueDataOf<ThreadData>(decl, thread) : nullptr;
}

void FireThreadRun(RuntimeObject* thread) {
  GlueDecl* decl = ThreadDecl();
  // Entry 0 is Run, the one event in gThreadEvents. Its hook starts at 0, so a value that is not
  // positive means there is nothing to call.
  if (!decl || decl->eventCount == 0 || decl->events[0].hook <= 0) return;
  using RunHandler = void (*)(RuntimeObject* thread);
  if (auto run = reinterpret_cast<RunHandler>(GlueEventHandler(thread, decl->events[0]))) run(thread);
}

QV_EXPORT void ThreadInitializer(RuntimeObject* thread) {
  if (ThreadData* data = ThreadDataOf(thread)) data->priority = kDefaultThreadPriority;
}

QV_EXPORT void threadRun(RuntimeObject* thread) {
  if (ThreadDataOf(thread)) StartThread(thread);
}

QV_EXPORT int32_t ThreadGetPriority(RuntimeObject* thread) {
  ThreadData* data = ThreadDataOf(thread);
  return data ? data->priority : 0;
}

QV_EXPORT void ThreadSetPriority(RuntimeObject* thread, int32_t, int32_t priority) {
  ThreadData* data = ThreadDataOf(thread);
  // The priority is a number of run-queue entries, so a value below 1, which would leave the
  // thread without any, is ignored and the old one stays.
  if (!data || priority < 1) return;
  data->priority = priority;
  // A running thread gets its entries adjusted now; for an idle one StartThread reads the stored
  // value.
  if (data->record) SetThreadPriority(data->record, priority);
}

QV_EXPORT void ThreadSleep(RuntimeObject* thread, int32_t milliseconds, bool wakeEarly) {
  if (ThreadRecord* record = RunningRecord(thread))
    SleepRecord(record, static_cast<uint32_t>(milliseconds), wakeEarly);
}

QV_EXPORT void ThreadSuspend(RuntimeObject* thread) {
  if (ThreadRecord* record = RunningRecord(thread)) SuspendRecord(record);
}

QV_EXPORT void ThreadResume(RuntimeObject* thread) {
  if (ThreadRecord* record = RunningRecord(thread)) ResumeRecord(record);
}

QV_EXPORT void ThreadKill(RuntimeObject* thread) { KillThread(thread); }

QV_EXPORT int32_t ThreadGetState(RuntimeObject* thread) {
  enum { kRunning = 0, kWaiting = 1, kSuspended = 2, kSleeping = 3, kNotRunning = 4 };
  // Nil is answered here as not running, without the report that ThreadDataOf would make.
  ThreadData* data = thread ? ThreadDataOf(thread) : nullptr;
  if (!data || !data->record) return kNotRunning;
  uint32_t state = data->record->state;
  if (state == 0) return kRunning;
  // The state is a set of bits and the order of the tests decides which one is told. A thread both
  // suspended and sleeping has state 3 and reads as kSuspended, which is 2 in the returned
  // numbering.
  if (state & ThreadRecord::kWaiting) return kWaiting;
  if (state & ThreadRecord::kSuspended) return kSuspended;
  if (state & ThreadRecord::kSleeping) return kSleeping;
  if (state & ThreadRecord::kFinished) return kNotRunning;
  QV_CHECK_TEXT(false, "false");
  return kRunning;
}

QV_EXPORT int32_t ThreadGetID(RuntimeObject* thread) {
  ThreadData* data = thread ? ThreadDataOf(thread) : nullptr;
  // The ID is the address of the record, so it is 0 while the thread is not running and can differ
  // from one run to the next.
  return data ? static_cast<int32_t>(reinterpret_cast<uintptr_t>(data->record)) : 0;
}

QV_EXPORT int32_t ThreadGetStackSize(RuntimeObject* thread) {
  ThreadData* data = ThreadDataOf(thread);
  return data ? static_cast<int32_t>(EffectiveStackSize(data->stackSize)) : 0;
}

QV_EXPORT void ThreadSetStackSize(RuntimeObject* thread, int32_t, int32_t size) {
  ThreadData* data = ThreadDataOf(thread);
  if (!data) return;
  // The stack size is fixed when the Windows thread is created, so it cannot change during a run.
  if (data->record) {
    RaiseExceptionNamed("ThreadAlreadyRunningException", 0, nullptr);
    return;
  }
  // Stored already resolved: 0 or -5 becomes 0x100000, and a later read gives that number back.
  data->stackSize = static_cast<int32_t>(EffectiveStackSize(size));
}

QV_EXPORT StringRecord* ThreadGetDebugIdentifier(RuntimeObject* thread) {
  ThreadData* data = ThreadDataOf(thread);
  return data ? StringRetain(data->debugIdentifier) : nullptr;
}

QV_EXPORT void ThreadSetDebugIdentifier(RuntimeObject* thread, StringRecord* identifier) {
  ThreadData* data = ThreadDataOf(thread);
  if (!data) return;
  StringRecord* old = data->debugIdentifier;
  // The new string is retained before the old one is released, so that setting the identifier
  // already held cannot free it in between.
  data->debugIdentifier = StringRetain(identifier);
  StringRelease(old);
}

QV_EXPORT void YieldToNextThread() { SwitchToThread(true); }

namespace {

// The events native code fires on this class; hooks are set at binding.
EventNameBinding gThreadEvents[] = {{"Run", 0}};
const StaticDescriptorRow kThreadRows[] = {
    {21, "Thread", nullptr, sizeof(ThreadData), &kThreadOperations,
     gThreadEvents, std::size(gThreadEvents)},
};
QV_STATIC_DESCRIPTORS(gThreadDescriptors, kThreadRows);

}  // namespace
