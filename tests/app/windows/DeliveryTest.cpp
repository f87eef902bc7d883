// The tests' delivery of what the display queued, which every comparison of
// a log relies on.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

#include "support/Delivery.h"

namespace {

constexpr UINT kChained = WM_APP + 1;

std::string gSeen;

// Each posted message posts the next until the count runs out; a paint is
// logged once and validates.
LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kChained) {
    gSeen += "post" + std::to_string(wParam) + " ";
    if (wParam > 1) PostMessageW(window, kChained, wParam - 1, 0);
    return 0;
  }
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    gSeen += "paint ";
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND NewRecordingWindow() {
  static ATOM atom = [] {
    WNDCLASSW cls = {};
    cls.lpfnWndProc = Record;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = L"qvt_delivery";
    return RegisterClassW(&cls);
  }();
  (void)atom;
  return CreateWindowExW(WS_EX_NOACTIVATE, L"qvt_delivery", L"", WS_POPUP | WS_VISIBLE, 10, 10, 40, 30, nullptr,
                         nullptr, GetModuleHandleW(nullptr), nullptr);
}

TEST(Delivery, ReturnsOnlyOnceWhatTheHandlersQueuedAndThePaintsAreDelivered) {
  HWND window = NewRecordingWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(DeliverQueued());
  gSeen.clear();
  PostMessageW(window, kChained, 3, 0);
  InvalidateRect(window, nullptr, FALSE);
  EXPECT_TRUE(DeliverQueued());
  EXPECT_EQ(gSeen, "post3 post2 post1 paint ");
  EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
  // Another process may send to the window at any time (when it takes the
  // front window, say), so a sent message left waiting is not ours.
  EXPECT_EQ(HIWORD(GetQueueStatus(QS_ALLINPUT & ~(QS_TIMER | QS_SENDMESSAGE))), 0u);
  DestroyWindow(window);
}

TEST(Delivery, AwaitsAWindowOfAnotherThreadUntilItIsPaintedAndGivesUpOnOneThatNeverLooks) {
  HWND window = nullptr;
  HANDLE made = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HANDLE stopLooking = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HANDLE stopped = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HANDLE finish = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  std::thread owner([&] {
    window = NewRecordingWindow();
    InvalidateRect(window, nullptr, FALSE);
    SetEvent(made);
    while (MsgWaitForMultipleObjects(1, &stopLooking, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0)
      DeliverQueued();
    SetEvent(stopped);
    WaitForSingleObject(finish, INFINITE);  // without a look at its queue
    DestroyWindow(window);
  });
  WaitForSingleObject(made, INFINITE);
  EXPECT_TRUE(AwaitPainted(window));
  EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
  SetEvent(stopLooking);
  WaitForSingleObject(stopped, INFINITE);  // not still delivering when the paint is asked for
  InvalidateRect(window, nullptr, FALSE);
  EXPECT_FALSE(AwaitPainted(window, 300)) << "its thread no longer takes messages";
  SetEvent(finish);
  owner.join();
  for (HANDLE event : {made, stopLooking, stopped, finish}) CloseHandle(event);
}

}  // namespace
