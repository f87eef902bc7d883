/*
 * Yields to other threads and serves the debugger link, limited by the tick of the last run.
 */
#include "app/loop/BackgroundTask.h"

#include <windows.h>

#include "app/threads/Scheduler.h"
#include "core/Export.h"
#include "core/exceptions/Assert.h"
#include "core/timers/PeriodicTask.h"
#include "debugger/DebuggerLink.h"

namespace {

int32_t gLastBackgroundTick = -1;

void ServeDebuggerLink() {
  if (!DebuggerLinkActive()) return;
  if (DebuggerBreakPending())
    RuntimeDebuggerBreak();
  else
    DebuggerPollConnection();
  if (GetAsyncKeyState(VK_CANCEL) & 0x8000) DebugBreakASAP();
}

}  // namespace

QV_EXPORT void RuntimeBackgroundTask() {
  int32_t tick = CurrentTick();
  if (tick == gLastBackgroundTick) return;
  gLastBackgroundTick = tick;
  if (QV_CHECK_TEXT(CurrentThreadRecord(), "sCurrentThread")) SwitchToThread(false);
  ServeDebuggerLink();
  // Read again because the other threads' turn may have taken several ticks; with the old tick the
  // next call would yield again at once.
  gLastBackgroundTick = CurrentTick();
}
