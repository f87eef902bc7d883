/*
 * Answers questions about the scheduler's records: which threads exist, for the debugger, which
 * thread object is current, and whether the current stack is nearly used up. The lookups walk the
 * live list from the newest record, so a position means the same thread only until the list
 * changes.
 */
#include "app/threads/Scheduler.h"
#include "app/threads/SchedulerState.h"
#include "app/threads/ThreadObject.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"

namespace {

// The index-th record of the live list that the debugger lists as a thread
// of the program: not finished, with a thread object.
ThreadRecord* ProgramThreadAt(uint32_t index) {
  // The index drops only on records that pass the first two tests. For a finished record followed
  // by A and B, index 1 skips the first, falls to 0 at A and returns B.
  for (ThreadRecord* r = gScheduler.live; r; r = r->next)
    if (!r->finished && r->threadObject && index-- == 0) return r;
  return nullptr;
}

}  // namespace

QV_EXPORT uint32_t DebuggerThreadCount() {
  uint32_t count = 0;
  // Must use the same test as ProgramThreadAt, so that every index below this count finds a
  // thread.
  for (ThreadRecord* r = gScheduler.live; r; r = r->next)
    if (!r->finished && r->threadObject) ++count;
  return count;
}

QV_EXPORT RuntimeObject* DebuggerThreadLookup(int32_t, uint32_t index) {
  ThreadRecord* record = ProgramThreadAt(index);
  if (!record) return nullptr;
  RuntimeLockObject(record->threadObject);
  return record->threadObject;
}

uint32_t DebuggerThreadRecordCount() {
  uint32_t count = 0;
  // Counts without a filter, so it bounds the positions of DebuggerThreadInfo, not those of
  // DebuggerThreadLookup.
  for (ThreadRecord* r = gScheduler.live; r; r = r->next) ++count;
  return count;
}

void DebuggerThreadInfo(uint32_t index, ThreadRecord** record, RuntimeObject** thread,
                        uint32_t* state) {
  ThreadRecord* r = gScheduler.live;
  for (; r && index > 0; --index) r = r->next;
  // An index past the end is reported and leaves the caller's outputs untouched.
  if (!QV_CHECK_TEXT(r, "false")) return;
  if (record) *record = r;
  if (thread) *thread = r->threadObject;
  if (state) *state = r->state;
}

void SaveBreakFrameToCurrentThread(uint32_t frame) {
  if (QV_CHECK_TEXT(gScheduler.current, "sCurrentThread")) gScheduler.current->savedFrame = frame;
}

QV_EXPORT RuntimeObject* MORVGetCurrentThread() {
  // Null on the main thread, whose record has no thread object.
  RuntimeObject* thread = gScheduler.current ? gScheduler.current->threadObject : nullptr;
  RuntimeLockObject(thread);
  return thread;
}

// Less than a tenth of the stack left raises; the frame is this call's.
QV_EXPORT void RuntimeStackCheck() {
  ThreadRecord* record = gScheduler.current;
  // Stacks grow downwards, so this is the lowest address. With base 0x200000 and size 0x100000 the
  // limit is 0x100000, a tenth is 0x19999, and a frame below 0x119999 raises.
  uint32_t limit = record->StackBase() - record->stackSize;
  uint32_t frame = reinterpret_cast<uint32_t>(__builtin_frame_address(0));
  if (frame - record->stackSize / 10 < limit) RaiseExceptionNamed("StackOverflowException", 0, nullptr);
}
