/*
 * Decides when a running program stops for the debugger and holds it there. DebuggerHook tests
 * each statement call against the current step and the breakpoint map, while raised exceptions and
 * explicit breaks have entries of their own. Each of these records a frame, sends an event and
 * waits for a command, with one shared guard against stopping again meanwhile. PrepareBreaks must
 * run before breakpoints can be set, as it sizes the map to the code.
 */
#include "debugger/breaks/DebuggerBreaks.h"

#include "app/application/ApplicationUnhandled.h"
#include "app/threads/Scheduler.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/RuntimeException.h"
#include "debugger/DebuggerLink.h"
#include "debugger/breaks/BreakpointMap.h"
#include "debugger/inspection/WatchedObjects.h"
#include "debugger/platform/DebuggerPlatformWin32.h"
#include "debugger/protocol/DebuggerMessage.h"
#include "debugger/transport/DebuggerSupport.h"

namespace {

// A debug build's statement call is a 5-byte call instruction.
constexpr uint32_t kCallLength = 5;

struct StopState {
  uint32_t codeBase = 0;
  BreakpointMap breakpoints;
  StepMode stepMode = kNoStep;
  uint32_t stepFrame = 0;
  ThreadRecord* stepThread = nullptr;  // the main thread's record stands for any thread
  bool breakPending = false;
  bool trapSetting = false;
  bool trapCurrent = false;
  uint32_t breakFrame = 0;
  // Held while stopped, so that code run for the debugger never stops again.
  bool guard = false;
};

StopState gStops;

// Follows the saved frame pointer at the start of a frame, one level out.
uint32_t CallerFrame(uint32_t frame) { return frame ? *reinterpret_cast<const uint32_t*>(frame) : 0; }

void RecordBreakFrame(void* frame) {
  gStops.breakFrame = reinterpret_cast<uint32_t>(frame);
  SaveBreakFrameToCurrentThread(gStops.breakFrame);
}

bool StepWanted() {
  // The stack grows downwards, so a higher frame is further out. With stepFrame 0x18F000, a
  // statement in a called method at 0x18EF80 runs on; back at 0x18F000 step over stops, while step
  // out waits for a higher frame.
  int32_t caller = static_cast<int32_t>(CallerFrame(gStops.breakFrame));
  int32_t stepFrame = static_cast<int32_t>(gStops.stepFrame);
  bool wanted = gStops.stepMode == kStepInto || (gStops.stepMode == kStepOver && caller >= stepFrame) ||
                (gStops.stepMode == kStepOut && caller > stepFrame);
  if (gStops.stepThread && gStops.stepThread != MainThreadRecord())
    wanted = wanted && CurrentThreadRecord() == gStops.stepThread;
  return wanted;
}

bool BreakpointAt(void* returnAddress) {
  // The return address lies just after the call. With code at 0x401000, returning to 0x401025
  // means the statement at 0x401020, offset 0x20.
  uint32_t statement = reinterpret_cast<uint32_t>(returnAddress) - kCallLength;
  return gStops.breakpoints.Test(statement - gStops.codeBase);
}

// Sends the event, then stays until the debugger says to go on.
void StopWith(const DebuggerMessage& event) {
  SendToDebugger(event);
  WaitForDebuggerCommand();
}

void TrapRaisedException(RuntimeObject* exception) {
  if (!gStops.trapCurrent || !exception) return;
  // The exceptions that end the program or a thread are let through without a stop.
  if (IsEndException(exception) || IsThreadEndException(exception)) return;
  if (gStops.guard) return;
  gStops.guard = true;
  RecordBreakFrame(__builtin_frame_address(0));
  DebuggerMessage trap("TRAP");
  trap.AddName(exception->classPtr && exception->classPtr->name ? exception->classPtr->name : "");
  trap.AddHex32(reinterpret_cast<uint32_t>(exception));
  StopWith(trap);
  gStops.guard = false;
}

}  // namespace

void PrepareBreaks() {
  WatchDestroyedObjects();
  SetExceptionRaisedHook(TrapRaisedException);
  DebuggerPlatform* platform = TheDebuggerPlatform();
  uint32_t length = 0;
  gStops.codeBase = platform ? platform->CodeRange(&length) : 0;
  // Resetting also clears every breakpoint set before.
  gStops.breakpoints.Reset(length);
}


void SetBreakpointAt(uint32_t offset, bool set) {
  if (!gStops.breakpoints.Ready()) return;
  if (!gStops.breakpoints.Set(offset, set))
    AssertFailed(kDebuggerSupportSource, __LINE__, "breakaddr >= 0 and breakaddr < sCodeSectionLength",
                 "", "");
}

void BeginStep(StepMode mode, uint32_t threadRecord) {
  gStops.stepMode = mode;
  gStops.stepThread = threadRecord ? reinterpret_cast<ThreadRecord*>(threadRecord) : CurrentThreadRecord();
  gStops.stepFrame = 0;
  if (mode == kStepInto) return;
  // breakFrame belongs to whichever thread stopped last, so another thread's step starts from the
  // frame saved in its own record. The caller of that frame becomes the level to compare with.
  uint32_t frame = gStops.stepThread == MainThreadRecord() || !gStops.stepThread
                       ? gStops.breakFrame
                       : gStops.stepThread->SavedFramePointer();
  gStops.stepFrame = CallerFrame(frame);
}

void StopStepping() {
  gStops.stepMode = kNoStep;
  gStops.breakPending = false;
}

void SetTrapSetting(bool on) { gStops.trapSetting = gStops.trapCurrent = on; }
bool BreakIsPending() { return gStops.breakPending; }
void ClearPendingBreak() { gStops.breakPending = false; }
uint32_t LastBreakFrame() { return gStops.breakFrame; }

QV_EXPORT __attribute__((noinline)) void DebuggerHook() {
  if (gStops.guard) return;
  gStops.guard = true;
  // Recorded before the tests because StepWanted reads breakFrame. The function must not be
  // inlined, or the frame and return address would be those of its caller.
  RecordBreakFrame(__builtin_frame_address(0));
  if ((StepWanted() || BreakpointAt(__builtin_return_address(0))) && DebugClientConnection()) {
    // Cleared before the wait, so that a step begun during it is not wiped out afterwards.
    gStops.stepMode = kNoStep;
    StopWith(DebuggerMessage("BREAK"));
  }
  gStops.guard = false;
}

QV_EXPORT __attribute__((noinline)) void RuntimeDebuggerBreak() {
  if (!DebuggerLinkActive() || gStops.guard) return;
  gStops.guard = true;
  RecordBreakFrame(__builtin_frame_address(0));
  if (!DebugClientConnection()) {
    // Connects on demand, and only then prepares the breaks, so an existing connection keeps its
    // breakpoints.
    ConnectToDebugger();
    PrepareBreaks();
  }
  StopWith(DebuggerMessage("BREAK"));
  gStops.guard = false;
}

QV_EXPORT void DebugBreakASAP() {
  gStops.stepMode = kStepInto;
  gStops.stepFrame = 0;
  // The main thread's record matches any thread, so the next statement call on any of them stops.
  // While a break is pending the idle break is not scheduled again.
  gStops.stepThread = MainThreadRecord();
  if (gStops.breakPending) return;
  gStops.breakPending = true;
  if (DebuggerPlatform* platform = TheDebuggerPlatform()) platform->ScheduleIdleBreak();
}

QV_EXPORT void BreakOnExceptions(int32_t mode) {
  // Mode 0 traps, 1 does not, and any other value returns to what SetTrapSetting stored.
  gStops.trapCurrent = mode == 0 ? true : mode == 1 ? false : gStops.trapSetting;
}
