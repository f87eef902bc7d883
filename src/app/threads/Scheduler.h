#pragma once
// The rest of the library asks the cooperative scheduler through this header.
#include <cstdint>

#include "app/threads/ThreadRecord.h"
#include "core/Export.h"

// Only the thread holding the baton runs framework code; it hands the baton
// over at the points where these functions are called.
ThreadRecord* MainThreadRecord();
ThreadRecord* CurrentThreadRecord();
bool OnMainThread();

// Milliseconds, compared as unsigned numbers (they wrap).
uint32_t SchedulerClock();

// Adds or removes run-queue entries so that the record owns `priority` of them.
void SetThreadPriority(ThreadRecord* record, int32_t priority);
void RunQueueAdd(ThreadRecord* record, int32_t count);
void RunQueueRemove(ThreadRecord* record, int32_t count);
int32_t RunQueueEntries(const ThreadRecord* record);

// The next thread to run (weighted round robin), or nil when nothing can run
// and `wait` is false; with `wait`, sleeps the Windows thread until one can.
ThreadRecord* PickNextThread(bool wait);
// Hands the baton to the picked thread and takes it back when this thread's
// turn comes again.
void SwitchToThread(bool wait);
uint32_t TimeUntilNextWake();

void SleepRecord(ThreadRecord* record, uint32_t milliseconds, bool wakeEarly);
QV_EXPORT void ThreadSleepCurrent(uint32_t milliseconds);
void SuspendRecord(ThreadRecord* record);
void ResumeRecord(ThreadRecord* record);
// A record whose thread has ended leaves the live list and the run queue for
// the dead list; the next thread that takes the baton deletes it.
void RetireRecord(ThreadRecord* record);
// Ends a Thread object's thread at its next turn (the current one at once,
// by ThreadEndException) and returns once it has ended.
void KillThread(RuntimeObject* thread);
void KillAllThreads();

// The Run of a Thread object: a new record and Windows thread for it, which
// takes its first turn at once if the picker chooses it.
void StartThread(RuntimeObject* thread);

// For plugins (through the entry-point table): the calling thread leaves the
// scheduler, which runs the others meanwhile; the token (nil when the thread
// cannot leave: it is the main thread, or no other can run) brings it back,
// waiting for its turn.
QV_EXPORT ThreadRecord* _UnsafeDetachCurrentThread();
QV_EXPORT void _UnsafeAttachCurrentThread(ThreadRecord* token);

// For the debugger: the program's running threads, by position (with a
// reference added), and every live record with its thread object and state.
QV_EXPORT uint32_t DebuggerThreadCount();
QV_EXPORT RuntimeObject* DebuggerThreadLookup(int32_t ignored, uint32_t index);
uint32_t DebuggerThreadRecordCount();
void DebuggerThreadInfo(uint32_t index, ThreadRecord** record, RuntimeObject** thread,
                        uint32_t* state);
void SaveBreakFrameToCurrentThread(uint32_t frame);
