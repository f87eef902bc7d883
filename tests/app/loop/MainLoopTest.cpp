/*
 * Runs the main loop one iteration at a time and checks what it hooks, dispatches and fires. The
 * window procedure and the loop hook append message numbers to two global vectors, which the tests
 * compare as a whole. SetUp therefore drains the queue before it clears them, and TearDown resets
 * the quit and blocking flags.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/AppState.h"
#include "app/AppTestSupport.h"
#include "app/loop/MainLoop.h"
#include "app/loop/UnhandledException.h"
#include "core/timers/PeriodicTask.h"

namespace {

std::vector<UINT> gHooked;
std::vector<UINT> gDispatched;

void Hook(MSG* message) { gHooked.push_back(message->message); }

LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Creating a window sends messages too; they lie below WM_USER and would spoil the exact
  // comparisons.
  if (message >= WM_USER) gDispatched.push_back(message);
  return DefWindowProcW(window, message, wParam, lParam);
}

class LoopTask : public PeriodicTask {
 public:
  LoopTask() : PeriodicTask(0) { Stop(); }
  void Fire() override { ++fired; }
  int fired = 0;
};

class MainLoop : public testing::Test {
 protected:
  void SetUp() override {
    TestTimerWindow();
    DeliverQueued();
    gHooked.clear();
    gDispatched.clear();
    AddMainLoopHook(Hook);
    WNDCLASSW type = {};
    type.lpfnWndProc = Record;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"LoopTestWindow";
    // From the second test in a process on, this call fails because the class is still registered;
    // the window is then made from the first registration, which has the same procedure.
    RegisterClassW(&type);
    window_ = CreateWindowExW(0, L"LoopTestWindow", L"", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr,
                              type.hInstance, nullptr);
  }
  void TearDown() override {
    AddMainLoopHook(nullptr);
    DestroyWindow(window_);
    SetQuitRequested(false);
    SetBlockingAllowed(true);
  }
  HWND window_ = nullptr;
};

struct DelayedPost {
  HWND window;
  UINT message;
};

DWORD WINAPI PostLater(void* data) {
  auto* post = static_cast<DelayedPost*>(data);
  // Leaves the main thread time to start waiting, so the message arrives during the block.
  Sleep(100);
  PostMessageW(post->window, post->message, 0, 0);
  return 0;
}

TEST_F(MainLoop, AnIdleIterationBlocksUntilAMessageComesAndDispatchesIt) {
  DelayedPost post{window_, WM_USER + 7};
  HANDLE poster = CreateThread(nullptr, 0, PostLater, &post, 0, nullptr);
  MainLoopIteration();
  // The thread reads post from this stack frame, so it has to end before the test returns.
  WaitForSingleObject(poster, INFINITE);
  CloseHandle(poster);
  EXPECT_EQ(gDispatched, std::vector<UINT>{WM_USER + 7}) << "one iteration waited for the message";
  EXPECT_EQ(gHooked, std::vector<UINT>{WM_USER + 7});
}

TEST_F(MainLoop, WithoutBlockingAnIterationPollsAndServesItsDuties) {
  SetBlockingAllowed(false);
  LoopTask task;
  MainLoopIteration();
  EXPECT_TRUE(gDispatched.empty());
  EXPECT_EQ(gHooked.size(), 1u) << "the hook runs on iterations without a message";
  EXPECT_EQ(task.fired, 1);
  PostMessageW(window_, WM_USER + 1, 0, 0);
  MainLoopIteration();
  EXPECT_EQ(gDispatched, std::vector<UINT>{WM_USER + 1});
  EXPECT_EQ(task.fired, 2);
}

TEST_F(MainLoop, QuitEndsTheLoopWhetherItBlocksOrPolls) {
  for (bool blocking : {true, false}) {
    SetBlockingAllowed(blocking);
    // Without this reset the second pass would see the flag left by the first.
    SetQuitRequested(false);
    PostQuitMessage(0);
    MainLoopIteration();
    EXPECT_TRUE(QuitRequested()) << "blocking " << blocking;
    EXPECT_TRUE(gHooked.empty()) << "the iteration ends at once";
  }
}

TEST_F(MainLoop, ExceptionMessagesNotPostedByThisProcessArePlainMessages) {
  DWORD self = GetCurrentThreadId();
  // Two lParam values are tried, 7 and the message number itself; the hook has to see both
  // messages.
  PostThreadMessageW(self, kThreadExceptionMessage, 0x4321, 7);
  MainLoopIteration();
  PostThreadMessageW(self, kThreadExceptionMessage, 0x4321, kThreadExceptionMessage);
  MainLoopIteration();
  EXPECT_EQ(gHooked, (std::vector<UINT>{kThreadExceptionMessage, kThreadExceptionMessage}));
}

}  // namespace
