/*
 * Checks the hidden window that drives timers and the records armed on it, from creation through
 * firing to cancellation. Timers fire only while this thread delivers messages, so the tests run
 * the message loop through the Deliver helpers and compare counts before and after.
 */
#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "core/timers/WinTimer.h"

namespace {

void Count(WinTimerRecord*, void* data) { ++*static_cast<int*>(data); }

DWORD WINAPI CreateRecordElsewhere(void* slot) {
  *static_cast<WinTimerRecord**>(slot) = WinTimerCreate(Count, 1, nullptr);
  return 0;
}

TEST(TimerWindow, IsAHiddenWinTimerClassWindowOfThisThread) {
  HWND window = TestTimerWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TimerWindow(), window);
  EXPECT_EQ(CreateTimerWindow(GetModuleHandleW(nullptr)), window) << "made once";
  char name[32] = {};
  GetClassNameA(window, name, sizeof name);
  EXPECT_STREQ(name, "WinTimerClass");
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(GetWindowThreadProcessId(window, nullptr), GetCurrentThreadId());
}

TEST(TimerWindow, ARecordFiresUntilCancelledAndThenNeverAgain) {
  TestTimerWindow();
  int fired = 0;
  WinTimerRecord* record = WinTimerCreate(Count, 10, &fired);
  ASSERT_TRUE(DeliverUntil([&] { return fired >= 3; }));
  WinTimerCancel(record);
  int atCancel = fired;
  DeliverForTimerRounds(10, 5);
  EXPECT_EQ(fired, atCancel);
}

TEST(TimerWindow, ARecordCancelledBeforeItIsArmedNeverFires) {
  HWND window = TestTimerWindow();
  int fired = 0;
  // From another thread the arming message waits in this thread's queue.
  WinTimerRecord* record = nullptr;
  HANDLE maker = CreateThread(nullptr, 0, CreateRecordElsewhere, &record, 0, nullptr);
  // The wait dispatches no posted messages, so the record is still unarmed when it is cancelled
  // below.
  WaitForSingleObject(maker, INFINITE);
  CloseHandle(maker);
  ASSERT_NE(record, nullptr);
  // The record was created with null data, which Count would dereference, so a counter is supplied
  // before messages are delivered.
  record->data = &fired;
  WinTimerCancel(record);
  DeliverForTimerRounds(10, 5);
  EXPECT_EQ(fired, 0);
  // Timers are identified by the record's address, so a FALSE here means that none exists under
  // it.
  EXPECT_EQ(KillTimer(window, reinterpret_cast<UINT_PTR>(record)), FALSE) << "never armed";
}

TEST(TimerWindow, WordsThatAreNoRecordOfThisProcessAreIgnored) {
  HWND window = TestTimerWindow();
  // Neither made-up word may be followed as a pointer; the window procedure has to recognise its
  // own records first.
  EXPECT_EQ(SendMessageA(window, kArmTimerMessage, 0x12345678, 0), 0);
  EXPECT_EQ(SendMessageA(window, WM_TIMER, 0x12345678, 0x87654321), 0);
}

}  // namespace
