#pragma once
// How a test lets the display deliver what it queued for the test's thread,
// and waits for an effect, without sleeping a fixed time.
#include <windows.h>

// Long enough for a loaded machine; a hang still ends well inside a test's
// watchdog.
constexpr DWORD kDeliveryLimit = 10000;

// Delivers everything queued for this thread: sent and posted messages,
// input, pending paints, due timers and what the X server had queued for the
// thread's windows, until a round trip to the display brings nothing more.
// Call it before a log is cleared or read, so that a late message of one step
// cannot land in the next step's log. Fails the test when the queue is still
// filling after `limit` milliseconds.
bool DeliverQueued(DWORD limit = kDeliveryLimit);

// Delivers one queued message; false when none was queued.
bool DeliverOne();

// Waits for the next message that comes to this thread, at most `milliseconds`.
void AwaitMessage(DWORD milliseconds);

// Delivers messages until `done` holds, waiting for each next one in between,
// at most `limit` milliseconds; asks `done` once more at the end. `deliver`
// hands on one message and says whether there was one (the library's own
// pump, where the test needs its translation of keys).
template <typename Done, typename Deliver = bool (*)()>
bool DeliverUntil(Done done, DWORD limit = kDeliveryLimit, Deliver deliver = DeliverOne) {
  DWORD start = GetTickCount();
  while (!done()) {
    DWORD spent = GetTickCount() - start;
    if (spent >= limit) return done();
    // Effects that are not messages (another thread's or process's work)
    // are asked again at least every few milliseconds.
    if (!deliver()) AwaitMessage(limit - spent < 10 ? limit - spent : 10);
  }
  return true;
}

// Delivers messages until a timer of our own of `period` milliseconds has come
// round `rounds` times: long enough that a timer of that period armed before
// would have fired too, however loaded the machine. For showing that
// something does not happen.
void DeliverForTimerRounds(UINT period, int rounds);

// Empties a test's log once the display delivered what it had queued.
template <typename Log>
void ClearDelivered(Log& log) {
  DeliverQueued();
  log.clear();
}

// Waits, from another thread or process than the window's, until the
// window's thread has answered two messages sent to the window in turn:
// it is not busy in a handler, and what it did before the call is done.
// A thread answers every message sent to it before it takes a posted one or
// input, all in one look at its queue, so input sent just before may still
// wait there: a test that needs it handled waits for its effect (the capture
// a press takes, say). False when the thread did not answer within `limit`
// milliseconds.
bool AwaitHandled(HWND window, DWORD limit = kDeliveryLimit);

// Waits, from another thread or process than the window's, until the
// window's thread has painted the window and its children and answered
// twice after; false when that took longer than `limit` milliseconds. The
// drawing reaches the screen once that thread finds its queue empty, which
// may come later: a test that reads the screen waits for the drawing itself
// (AwaitScreenLike in support/ReferenceImage.h).
bool AwaitPainted(HWND window, DWORD limit = kDeliveryLimit);

// Wine lets a thread reuse the key and button state it last read for this
// long, unless another thread of its process saw a change: input sent to
// another process's loop that follows the real button waits it out.
constexpr DWORD kKeyStateReuse = 60;
