/*
 * Tests the Thread object from start to end: turns by priority, states, sleep, kill, failed
 * starts, the debugger's list, the main loop's polling, the stack check and detaching. A
 * TestThread runs a lambda on a Windows thread of its own, but scheduled threads take turns, so
 * the lambda and the test body can share plain locals and pass control with YieldToNextThread or
 * YieldUntil. A test sees its thread reach state 4, not running, before it returns, because the
 * lambda refers to locals that go away with the test. Raises are recorded and read through
 * RaiseMark while the code goes on.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/loop/MainLoop.h"
#include "app/threads/DebuggerThreadName.h"
#include "app/threads/Scheduler.h"
#include "app/threads/ThreadObject.h"
#include "app/threads/ThreadTestSupport.h"
#include "core/timers/PeriodicTask.h"
#include "support/AssertionWatcher.h"
#include "support/Delivery.h"

namespace {

class Threads : public testing::Test {
 protected:
  void SetUp() override {
    BindThreadClasses();
    SetThreadPriority(MainThreadRecord(), 5);
  }
};

// Run returns once the thread is told to end (as a compiled handler of
// ThreadEndException would make it).
bool EndRequested(const RaiseMark& mark) { return mark.ClassName() == "ThreadEndException"; }

TEST_F(Threads, TurnsFollowPrioritiesOneThreadAtATimeEachOnItsOwnWindowsThread) {
  std::string log;
  // Counts threads between the increment and the decrement; the increment gives 1 when a thread is
  // alone there, so a mostInside of 2 would show two running at once.
  std::atomic<int> inside{0};
  int mostInside = 0;
  bool stop = false;
  std::set<DWORD> windowsThreads;
  auto loop = [&](char name) {
    return [&, name](RuntimeObject*) {
      windowsThreads.insert(GetCurrentThreadId());
      while (!stop) {
        mostInside = std::max(mostInside, ++inside);
        log += name;
        --inside;
        YieldToNextThread();
      }
    };
  };
  AssertionWatcher watcher;
  TestThread a(loop('A')), b(loop('B'));
  ThreadSetPriority(b.Get(), 0, 1);
  threadRun(a.Get());
  threadRun(b.Get());
  for (int i = 0; i < 300; ++i) {
    log += 'M';
    YieldToNextThread();
  }
  stop = true;
  EXPECT_TRUE(YieldUntil([&] { return ThreadGetState(a.Get()) == 4 && ThreadGetState(b.Get()) == 4; }));

  // Past the start, every round of eleven turns is split 5 : 1 : 5.
  std::string steady = log.substr(log.size() / 2, 11 * 30);
  // Slides over each offset, not just each eleventh: in a repeating order any eleven neighbours
  // hold the same counts. The log has roughly 660 letters, 300 of them M, so its second half gives
  // about thirty rounds.
  for (size_t at = 0; at + 11 <= steady.size(); ++at) {
    std::map<char, int> turns;
    for (char c : steady.substr(at, 11)) ++turns[c];
    ASSERT_EQ(turns['M'], 5) << steady.substr(at, 11);
    ASSERT_EQ(turns['A'], 5) << steady.substr(at, 11);
    ASSERT_EQ(turns['B'], 1) << steady.substr(at, 11);
  }
  EXPECT_EQ(windowsThreads.size(), 2u);
  EXPECT_EQ(windowsThreads.count(GetCurrentThreadId()), 0u);
  EXPECT_EQ(mostInside, 1);
  // Reports()[0] is evaluated only when the expectation fails, when there is a report to show.
  EXPECT_TRUE(watcher.Reports().empty()) << watcher.Reports()[0];
  EXPECT_EQ(CurrentThreadRecord(), MainThreadRecord());
  EXPECT_FALSE(AnyUntimedPeriodicTask()) << "the yield task goes with the last thread";
}

TEST_F(Threads, RunTwiceRaisesAndTheThreadRunsOn) {
  bool stop = false;
  TestThread thread([&](RuntimeObject*) { YieldUntil([&] { return stop; }); });
  EXPECT_EQ(ThreadGetID(thread.Get()), 0);
  threadRun(thread.Get());
  int32_t id = ThreadGetID(thread.Get());
  EXPECT_NE(id, 0);

  RaiseMark run;
  threadRun(thread.Get());
  EXPECT_EQ(run.ClassName(), "ThreadAlreadyRunningException");
  EXPECT_EQ(run.ErrorNumber(), 0);
  EXPECT_EQ(run.Message(), "You cannot call Run on a thread that is already running.");
  EXPECT_EQ(ThreadGetID(thread.Get()), id) << "still the same run";

  // A new mark, because run already counts as raised and could not show that this call raised
  // again.
  RaiseMark stackSize;
  ThreadSetStackSize(thread.Get(), 0, 0x20000);
  EXPECT_EQ(stackSize.ClassName(), "ThreadAlreadyRunningException");
  EXPECT_EQ(stackSize.Message(), "");
  EXPECT_EQ(ThreadGetStackSize(thread.Get()), 0x100000) << "unchanged";

  stop = true;
  EXPECT_TRUE(YieldUntil([&] { return ThreadGetState(thread.Get()) == 4; }));
  EXPECT_EQ(ThreadGetID(thread.Get()), 0);
  // An ended thread takes a new size again: -1 reads back as the default 0x100000, while 0x30000
  // is kept as given.
  ThreadSetStackSize(thread.Get(), 0, -1);
  EXPECT_EQ(ThreadGetStackSize(thread.Get()), 0x100000);
  ThreadSetStackSize(thread.Get(), 0, 0x30000);
  EXPECT_EQ(ThreadGetStackSize(thread.Get()), 0x30000);
}

TEST_F(Threads, StatesAsTheThreadLivesAndItsOwnView) {
  enum Step { kSleep, kSuspend, kSelf, kEnd };
  Step step = kSleep;
  int32_t ownState = -1;
  RuntimeObject* current = nullptr;
  TestThread thread([&](RuntimeObject* self) {
    ThreadSleep(self, 60000, false);
    ThreadSuspend(self);
    ownState = ThreadGetState(self);
    current = MORVGetCurrentThread();
    YieldUntil([&] { return step == kEnd; });
  });
  EXPECT_EQ(ThreadGetState(thread.Get()), 4) << "not started";
  threadRun(thread.Get());
  // No yield comes before this check, so threadRun itself has given the new thread a turn, up to
  // its first sleep.
  EXPECT_EQ(ThreadGetState(thread.Get()), 3) << "sleeping";
  ThreadResume(thread.Get());
  EXPECT_TRUE(YieldUntil([&] { return ThreadGetState(thread.Get()) == 2; })) << "suspended";
  ThreadResume(thread.Get());
  EXPECT_TRUE(YieldUntil([&] { return current != nullptr; }));
  EXPECT_EQ(ownState, 0) << "running";
  EXPECT_EQ(current, thread.Get());
  EXPECT_EQ(MORVGetCurrentThread(), nullptr) << "the main thread has no Thread";
  RuntimeUnlockObject(current);
  step = kEnd;
  EXPECT_TRUE(YieldUntil([&] { return ThreadGetState(thread.Get()) == 4; }));
}

// An early waker asked to sleep ten minutes runs once the main thread yields,
// well inside the wait; a plain sleeper sleeps its whole time. No upper bound
// on a short time, which a loaded machine could pass.
TEST_F(Threads, AnEarlyWakingSleeperRunsBeforeItsTimeAnotherOnlyAfterIt) {
  for (bool wakeEarly : {true, false}) {
    DWORD slept = 0;
    bool done = false;
    TestThread sleeper([&](RuntimeObject* self) {
      DWORD start = GetTickCount();
      ThreadSleep(self, wakeEarly ? 10 * 60 * 1000 : 400, wakeEarly);
      slept = GetTickCount() - start;
      done = true;
    });
    ThreadSetPriority(sleeper.Get(), 0, 1);
    threadRun(sleeper.Get());
    EXPECT_TRUE(YieldUntil([&] { return done; })) << wakeEarly;
    // GetTickCount moves in steps of roughly 10 to 16 ms, so a full 400 ms sleep may measure a
    // little less.
    if (!wakeEarly) EXPECT_GE(slept, 380u);
    // done is set while the lambda is still running; its end is awaited before slept and done go
    // out of scope.
    YieldUntil([&] { return ThreadGetState(sleeper.Get()) == 4; });
  }
}

TEST_F(Threads, WhileEveryThreadSleepsTheProcessIdles) {
  TestThread sleeper([](RuntimeObject* self) { ThreadSleep(self, 600, false); });
  threadRun(sleeper.Get());
  FILETIME created, exited, kernelBefore, userBefore, kernelAfter, userAfter;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernelBefore, &userBefore);
  DWORD start = GetTickCount();
  // Shorter than the sleeper's 600 ms, so neither thread has work during this wait and the
  // processor time should stay near nothing.
  ThreadSleepCurrent(500);
  DWORD elapsed = GetTickCount() - start;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernelAfter, &userAfter);
  // Joins the two halves of a FILETIME into one count of 100 ns units, so that 1000000 is 100 ms
  // and a carry between the halves does not upset the difference.
  auto ticks = [](const FILETIME& t) { return (uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime; };
  uint64_t busy = ticks(kernelAfter) - ticks(kernelBefore) + ticks(userAfter) - ticks(userBefore);
  EXPECT_GE(elapsed, 480u);
  EXPECT_LT(busy, 1000000u) << "under 100 ms of processor time in half a second";
  YieldUntil([&] { return ThreadGetState(sleeper.Get()) == 4; });
}

TEST_F(Threads, KillingASuspendedThreadReturnsOnceItsRunHasEnded) {
  bool ended = false;
  TestThread thread([&](RuntimeObject* self) {
    RaiseMark mark;
    // Kill raises ThreadEndException in this thread and gets it moving again; the loop below then
    // sees the raise through mark and lets the run end.
    ThreadSuspend(self);
    while (!EndRequested(mark)) YieldToNextThread();
    ended = true;
  });
  threadRun(thread.Get());
  ASSERT_TRUE(YieldUntil([&] { return ThreadGetState(thread.Get()) == 2; }));
  ThreadKill(thread.Get());
  // Checked without a yield in between, so Kill itself has to let the thread run to its end.
  EXPECT_TRUE(ended);
  EXPECT_EQ(ThreadGetState(thread.Get()), 4);
  EXPECT_EQ(DebuggerThreadCount(), 0u);
}

TEST_F(Threads, ThreadsThatCannotStartReadAsNotRunning) {
  TestThread thread([](RuntimeObject*) {});
  ThreadSetStackSize(thread.Get(), 0, 0x7FFF0000);
  AssertionWatcher watcher;
  threadRun(thread.Get());
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("0 != threadHandle"), std::string::npos);
  EXPECT_EQ(ThreadGetState(thread.Get()), 4);
  EXPECT_EQ(ThreadGetID(thread.Get()), 0);
  EXPECT_EQ(thread.Get()->refCount, 1) << "its run's reference is given back";
  EXPECT_FALSE(AnyUntimedPeriodicTask());
  EXPECT_EQ(RunQueueEntries(MainThreadRecord()), 5);
}

TEST_F(Threads, WhileASecondThreadLivesTheLoopPollsAndTheDebuggerListsIt) {
  bool stop = false;
  TestThread thread([&](RuntimeObject*) { YieldUntil([&] { return stop; }); });
  EXPECT_FALSE(AnyUntimedPeriodicTask());
  threadRun(thread.Get());
  EXPECT_TRUE(AnyUntimedPeriodicTask()) << "the main loop polls";
  EXPECT_EQ(DebuggerThreadCount(), 1u);
  RuntimeObject* listed = DebuggerThreadLookup(0, 0);
  EXPECT_EQ(listed, thread.Get());
  RuntimeUnlockObject(listed);
  EXPECT_EQ(DebuggerThreadLookup(0, 1), nullptr);
  ThreadRecord* record = nullptr;
  RuntimeObject* object = nullptr;
  // A starting value that is none of the states, so the 0 read later must have been written by
  // DebuggerThreadInfo.
  uint32_t state = 99;
  DebuggerThreadInfo(0, &record, &object, &state);
  EXPECT_EQ(ThreadGetID(thread.Get()), static_cast<int32_t>(reinterpret_cast<uintptr_t>(record)));
  EXPECT_EQ(object, thread.Get());
  EXPECT_EQ(state, 0u);
  // Index 1 is the main thread, though DebuggerThreadCount gave 1: the count leaves the main
  // thread out, while DebuggerThreadInfo takes it in.
  DebuggerThreadInfo(1, &record, &object, nullptr);
  EXPECT_EQ(record, MainThreadRecord());
  EXPECT_EQ(object, nullptr);
  {
    AssertionWatcher watcher;
    DebuggerThreadInfo(2, &record, nullptr, nullptr);
    EXPECT_EQ(watcher.Reports().size(), 1u) << "past the end";
  }
  stop = true;
  EXPECT_TRUE(YieldUntil([&] { return ThreadGetState(thread.Get()) == 4; }));
  EXPECT_FALSE(AnyUntimedPeriodicTask()) << "the main loop may block again";
}

// The message each main loop iteration took, 0 for one that came back
// without a message: only a polling iteration does, since GetMessageW returns
// with one.
std::vector<UINT> gTaken;
void NoteTaken(MSG* message) { gTaken.push_back(message->message); }

// WM_NULL is 0 too, so a posted one would be counted here; SendThenPost sends its WM_NULL, and
// sent messages are answered inside the wait, not taken.
int EmptyHanded(const std::vector<UINT>& taken) { return static_cast<int>(std::count(taken.begin(), taken.end(), 0u)); }
bool Took(const std::vector<UINT>& taken, UINT message) {
  return std::find(taken.begin(), taken.end(), message) != taken.end();
}

// Runs iterations until `enough` holds of what they took, at most `most`.
template <typename Enough>
std::vector<UINT> IterateUntil(Enough enough, int most) {
  // Drops what an earlier call took, then keeps the hook installed just for this loop. enough is
  // asked before each iteration, so a caller that wants five empty ones gets exactly five, not one
  // more.
  gTaken.clear();
  AddMainLoopHook(NoteTaken);
  for (int i = 0; i < most && !enough(gTaken); ++i) MainLoopIteration();
  AddMainLoopHook(nullptr);
  return gTaken;
}

// From a Windows thread of its own, sends a message to a window of this
// thread, which this thread answers only from inside a wait for messages,
// then posts one to this thread: a blocked iteration answers the sent one
// and waits on until the posted one comes.
class SendThenPost {
 public:
  static constexpr UINT kPosted = WM_USER + 5;
  SendThenPost() : target_(GetCurrentThreadId()) {
    // The window must exist before the poster starts, since Run sends to it at once, and it must
    // belong to this thread to be answered here.
    window_ = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    poster_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
  }
  // Waits for the poster while still answering sent messages, since SendMessageW in Run returns
  // only after this thread has answered; a plain wait on the handle could deadlock. The final
  // delivery clears a posted message nobody took, so that it does not reach the next test.
  ~SendThenPost() {
    while (MsgWaitForMultipleObjects(1, &poster_, FALSE, INFINITE, QS_SENDMESSAGE) != WAIT_OBJECT_0) DeliverOne();
    CloseHandle(poster_);
    DestroyWindow(window_);
    DeliverQueued();
  }

 private:
  static DWORD WINAPI Run(void* self) {
    auto* post = static_cast<SendThenPost*>(self);
    SendMessageW(post->window_, WM_NULL, 0, 0);
    PostThreadMessageW(post->target_, kPosted, 0, 0);
    return 0;
  }
  DWORD target_;
  HWND window_;
  HANDLE poster_;
};

TEST_F(Threads, TheMainLoopPollsWhileASecondThreadLivesAndBlocksOnceItEnds) {
  bool stop = false;
  int turns = 0;
  TestThread thread([&](RuntimeObject*) {
    while (!stop) {
      ++turns;
      YieldToNextThread();
    }
  });
  threadRun(thread.Get());
  DeliverQueued();
  std::vector<UINT> polled = IterateUntil([](const std::vector<UINT>& taken) { return EmptyHanded(taken) >= 5; }, 1000);
  EXPECT_EQ(EmptyHanded(polled), 5) << "iterations came back without a message to wait for";
  EXPECT_GE(turns, 5) << "each iteration gave the thread a turn";
  stop = true;
  ASSERT_TRUE(YieldUntil([&] { return ThreadGetState(thread.Get()) == 4; }));

  DeliverQueued();
  SendThenPost wake;
  std::vector<UINT> blocked = IterateUntil(
      [](const std::vector<UINT>& taken) { return EmptyHanded(taken) > 0 || Took(taken, SendThenPost::kPosted); }, 1000);
  EXPECT_EQ(EmptyHanded(blocked), 0) << "no iteration came back without a message";
  EXPECT_TRUE(Took(blocked, SendThenPost::kPosted)) << "the iteration waited for the posted message";
}

TEST_F(Threads, DebugIdentifiersNameTheThreadAndTheNamingRaiseGoesOn) {
  TestThread thread([](RuntimeObject*) {});
  MORVstring name("worker", kEncodingUTF8);
  ThreadSetDebugIdentifier(thread.Get(), name.Record());
  MORVstring read = MORVstring::Adopt(ThreadGetDebugIdentifier(thread.Get()));
  // Compares the records, not their text: the very string that was set comes back. Adopt takes
  // over the reference the getter returned.
  EXPECT_EQ(read.Record(), name.Record());
  threadRun(thread.Get());
  EXPECT_TRUE(YieldUntil([&] { return ThreadGetState(thread.Get()) == 4; }));
  // Without a debugger nobody else takes the exception; the process goes on.
  RaiseThreadNameException("worker");
  ThreadSetDebugIdentifier(thread.Get(), nullptr);
  EXPECT_EQ(ThreadGetDebugIdentifier(thread.Get()), nullptr);
}

// Goes one frame deeper per call until the stack check raises. Each level has a mark of its own,
// made before its check, and deepest keeps the last depth that passed.
void Recurse(int depth, bool* overflowed, int* deepest) {
  RaiseMark mark;
  RuntimeStackCheck();
  if (mark.ClassName() == "StackOverflowException") {
    *overflowed = true;
    return;
  }
  *deepest = depth;
  // volatile keeps the array in the frame, and its use after the call keeps the frame alive during
  // the recursion, so each level takes over 1 KiB.
  volatile char frame[1024];
  frame[0] = 0;
  if (depth < 1000) Recurse(depth + 1, overflowed, deepest);
  (void)frame[0];
}

TEST_F(Threads, TheStackCheckRaisesWithATenthOfTheStackLeft) {
  bool overflowed = false;
  int deepest = 0;
  TestThread thread([&](RuntimeObject*) { Recurse(0, &overflowed, &deepest); });
  ThreadSetStackSize(thread.Get(), 0, 0x10000);
  threadRun(thread.Get());
  EXPECT_TRUE(YieldUntil([&] { return ThreadGetState(thread.Get()) == 4; }));
  EXPECT_TRUE(overflowed);
  // Nine tenths of 65536 bytes is 58982, or 57.6 KiB, so frames over 1 KiB stay below 60 levels,
  // and more than 40 levels means frames averaging under about 1.4 KiB.
  EXPECT_GT(deepest, 40) << "about 57 KiB of 64 KiB in frames of just over 1 KiB";
  EXPECT_LT(deepest, 60);
}

// A plugin's work outside the scheduler: the other threads run meanwhile.
TEST_F(Threads, ADetachedThreadLetsTheOthersRunAndComesBack) {
  HANDLE outside = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE mainRan = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  bool attached = false;
  ThreadRecord* token = nullptr;
  TestThread thread([&](RuntimeObject*) {
    // Gives up the thread's place in the turns; the token is needed to come back. The wait below
    // is a real Windows wait, which would stop the other threads if this one were still scheduled.
    token = _UnsafeDetachCurrentThread();
    SetEvent(outside);
    WaitForSingleObject(mainRan, kDeliveryLimit);
    _UnsafeAttachCurrentThread(token);
    attached = true;
  });
  EXPECT_EQ(_UnsafeDetachCurrentThread(), nullptr) << "the main thread stays";
  threadRun(thread.Get());
  ASSERT_TRUE(YieldUntil([&] { return WaitForSingleObject(outside, 0) == WAIT_OBJECT_0; }));
  EXPECT_NE(token, nullptr);
  EXPECT_EQ(ThreadGetState(thread.Get()), 1) << "waiting while detached";
  EXPECT_FALSE(attached);
  SetEvent(mainRan);
  EXPECT_TRUE(YieldUntil([&] { return ThreadGetState(thread.Get()) == 4; }));
  EXPECT_TRUE(attached);
  CloseHandle(outside);
  CloseHandle(mainRan);
}

}  // namespace
