#include "support/Delivery.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kSystemTimer = 0x0118;  // the caret's blink

// Timers come round by themselves: what they do shows as the messages and
// log entries they make, not as a queue that never empties.
bool ComesRound(UINT message) { return message == WM_TIMER || message == kSystemTimer; }

// Asks the display something it must answer, so every event it had queued
// for this thread's windows before the answer arrives with it and the next
// look at the queue turns them into messages. Wine asks the X server for the
// pointer's position unless the pointer moved just now, and a move made by a
// test made its own round trip.
void RoundTripToDisplay() {
  POINT pointer;
  GetCursorPos(&pointer);
}

// Delivers what is queued now; the number of messages that were not timers.
int DeliverPass() {
  int delivered = 0;
  MSG message;
  for (int i = 0; i < 10000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
    if (!ComesRound(message.message)) ++delivered;
  }
  return delivered;
}

}  // namespace

bool DeliverQueued(DWORD limit) {
  DWORD start = GetTickCount();
  do {
    RoundTripToDisplay();
    if (DeliverPass() == 0) return true;
  } while (GetTickCount() - start < limit);
  ADD_FAILURE() << "the message queue was still filling after " << limit << " ms";
  return false;
}

bool DeliverOne() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

// Wakes for what arrives after the thread last looked, so that messages a
// caller leaves queued on purpose do not keep it awake.
void AwaitMessage(DWORD milliseconds) { MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, 0); }

namespace {

UINT_PTR gWitness = 0;
int gWitnessRounds = 0;

void CALLBACK WitnessCameRound(HWND, UINT, UINT_PTR id, DWORD) {
  if (id == gWitness) ++gWitnessRounds;
}

}  // namespace

void DeliverForTimerRounds(UINT period, int rounds) {
  gWitnessRounds = 0;
  gWitness = SetTimer(nullptr, 0, period, WitnessCameRound);
  ASSERT_NE(gWitness, 0u) << "no timer";
  EXPECT_TRUE(DeliverUntil([&] { return gWitnessRounds >= rounds; }, kDeliveryLimit + period * rounds));
  KillTimer(nullptr, gWitness);
  gWitness = 0;
}

namespace {

BOOL CALLBACK NoteUnpainted(HWND child, LPARAM unpainted) {
  if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) *reinterpret_cast<bool*>(unpainted) = true;
  return TRUE;
}

bool Painted(HWND window) {
  bool unpainted = GetUpdateRect(window, nullptr, FALSE) != FALSE;
  EnumChildWindows(window, NoteUnpainted, reinterpret_cast<LPARAM>(&unpainted));
  return IsWindowVisible(window) && !unpainted;
}

// Returns once the window's thread took the message, which it does when it
// looks at its queue, between the messages it handles.
bool RoundTripTo(HWND window, DWORD limit) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, limit, &answer) != 0;
}

}  // namespace

bool AwaitHandled(HWND window, DWORD limit) { return RoundTripTo(window, limit) && RoundTripTo(window, limit); }

bool AwaitPainted(HWND window, DWORD limit) {
  DWORD start = GetTickCount();
  if (!RoundTripTo(window, limit)) return false;
  if (!DeliverUntil([&] { return Painted(window); }, limit)) return false;
  // A paint validates the window as it begins: the trips wait for its end.
  DWORD spent = GetTickCount() - start;
  return spent < limit && AwaitHandled(window, limit - spent);
}
