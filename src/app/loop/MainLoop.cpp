/*
 * Runs the application's message loop. An iteration applies pending window bounds, takes at most
 * one message, then serves the polling duties and checks whether the application should quit. It
 * blocks for a message only when nothing needs regular polling; otherwise it waits briefly. The
 * quit flag is what ends the loop, while nested loops run single iterations and share the blocking
 * and contextual-click flags.
 */
#include "app/loop/MainLoop.h"

#include "app/AppState.h"
#include "app/MessagePump.h"
#include "core/timers/PeriodicTask.h"
#include "app/application/ApplicationFields.h"
#include "app/application/QuitSequence.h"
#include "app/loop/Focus.h"
#include "app/loop/MouseTracking.h"
#include "app/loop/UnhandledException.h"
#include "app/startup/ExceptionGuard.h"
#include "app/threads/Scheduler.h"
#include "app/timers/Pollables.h"
#include "app/windows/ApplyAllPendingBounds.h"
#include "app/panes/SubPane.h"
#include "app/windows/ViewPanes.h"
#include "core/exceptions/Assert.h"
#include "net/PollSockets.h"
#include "net/WinSock.h"
#include "net/SerialPorts.h"

namespace {

constexpr DWORD kShortWait = 5;
constexpr DWORD kLongWait = 20;
constexpr DWORD kAllInput = 0x1DFF;

bool gBlockingAllowed = true;
bool gContextualClick = false;
MainLoopHook gHook = nullptr;

void TrackCursor() {
  POINT cursor = {};
  GetCursorPos(&cursor);
  TrackMouse(cursor.x, cursor.y);
}

// Takes and dispatches at most one message; false when the iteration ends
// here (quit, or an exception carried from another thread).
bool TakeMessage(MSG* message) {
  // A captured mouse and untimed tasks need a turn even when no message arrives, so either one
  // rules out blocking.
  if (!CapturePane() && gBlockingAllowed && !AnyUntimedPeriodicTask()) {
    BOOL got = GetMessageW(message, nullptr, 0, 0);
    if (got == 0) {
      SetQuitRequested(true);
      return false;
    }
    // GetMessageW gives -1 on failure: there is no message to dispatch, but the polling duties
    // still run.
    if (got < 0) return true;
    // Checked before dispatch, since such a message carries an exception and is not meant for a
    // window.
    if (TakeThreadExceptionMessage(*message)) return false;
    TrackCursor();
    TranslateAndDispatch(message);
    return true;
  }
  // Tracks before the wait, so a drag is followed in rounds that bring no message too.
  TrackCursor();
  if (!WaitForMessages(message)) return true;
  // GetMessageW ends the loop on WM_QUIT; a peeked one must too.
  if (message->message == WM_QUIT) {
    SetQuitRequested(true);
    return false;
  }
  if (TakeThreadExceptionMessage(*message)) return false;
  TranslateAndDispatch(message);
  return true;
}

void ServePollingDuties(MSG* message) {
  if (gHook) gHook(message);
  if (SubPane* focused = FocusedPane()) focused->FocusIdle();
  PollAllPollables();
  RunFireSerial();
  if (SocketsReady()) PollSockets();
  FireDuePeriodicTasks(true);
  if (QV_CHECK_TEXT(CurrentThreadRecord(), "sCurrentThread")) SwitchToThread(false);
}

void AutoQuitWithoutWindows() {
  RuntimeObject* app = ApplicationObject();
  // Quits only when no view window is open, no quit is under way, the run has begun and an
  // application object exists.
  if (AnyOpenViewPane() || QuitRequested() || !InsideRuntimeRun() || !app) return;
  if (AsApplication(app)->autoClose) QuitApplication();
}

HANDLE MessageWaiter() {
  // An auto-reset event created once: a signal ends one wait early and then clears itself.
  static HANDLE waiter = CreateEventA(nullptr, FALSE, FALSE, "MsgPumpWaiter");
  return waiter;
}

}  // namespace

void MainLoopIteration() {
  ApplyAllPendingBounds();
  MSG message = {};
  // On quit or a carried exception the hook, the polling duties and the auto-quit check are all
  // skipped for this iteration.
  if (!TakeMessage(&message)) return;
  ServePollingDuties(&message);
  AutoQuitWithoutWindows();
}

bool WaitForMessages(MSG* message) {
  HANDLE waiter = MessageWaiter();
  // Busy sockets skip the wait altogether, so that they are polled again without delay.
  if (!SocketsBusy()) {
    bool busy = AnySerialPortOpen() || PeriodicTaskCount() > 0 || PollableCount() > 0;
    // MWMO_INPUTAVAILABLE also wakes for input that an earlier peek saw but left in the queue;
    // without it such input would wait out the time limit.
    MsgWaitForMultipleObjectsEx(1, &waiter, busy ? kShortWait : kLongWait, kAllInput,
                                MWMO_INPUTAVAILABLE);
  }
  return PeekMessageW(message, nullptr, 0, 0, PM_REMOVE) != 0;
}

void NestedLoopRound(bool mayBlock) {
  // Messages are taken on the main thread alone; any other thread just lets the scheduler run
  // someone else.
  if (!OnMainThread()) {
    SwitchToThread(true);
    return;
  }
  gBlockingAllowed = mayBlock;
  MainLoopIteration();
  gBlockingAllowed = true;
}

void RunMainLoop() {
  while (!QuitRequested()) CallWithExceptionHandling(MainLoopIteration);
  CloseAllViewWindows();
}

MainLoopHook AddMainLoopHook(MainLoopHook hook) {
  gHook = hook;
  return hook;
}

void SetBlockingAllowed(bool allowed) { gBlockingAllowed = allowed; }
bool ContextualClick() { return gContextualClick; }
void SetContextualClick(bool contextual) { gContextualClick = contextual; }

QV_EXPORT void RuntimeDoEvents(int32_t, int32_t milliseconds) {
  // Events handled in this round must not pass for part of the contextual click that may be in
  // progress, so the flag is cleared for the round and then put back.
  bool contextual = gContextualClick;
  gContextualClick = false;
  NestedLoopRound(false);
  gContextualClick = contextual;
  // A negative time means no sleep; 0 still calls it.
  if (milliseconds >= 0) ThreadSleepCurrent(static_cast<uint32_t>(milliseconds));
}
