/*
 * Tests semaphores, critical sections and mutexes with the runtime's own threads, which the main
 * thread starts with threadRun and lets run on with YieldTurns or YieldUntil. The threads share
 * plain variables with the test body, which relies on only one of them running at a time. Misuse
 * is expected as a raised IllegalLockingException with a fixed number and message, and waiting is
 * read from the thread's state, where 1 is waiting and 4 is ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/threads/LockObjects.h"
#include "app/threads/Scheduler.h"
#include "app/threads/ThreadObject.h"
#include "app/threads/ThreadTestSupport.h"
#include "support/AssertionWatcher.h"

namespace {

class Locks : public testing::Test {
 protected:
  // Each test starts with the main thread at the same priority, whatever ran before it.
  void SetUp() override {
    BindThreadClasses();
    SetThreadPriority(MainThreadRecord(), 5);
  }
};

struct Raised {
  std::string className;
  int32_t number;
  std::string message;
};

// The mark is set before the call and read after it. The call returns normally even when it
// raises, so the error is taken from the mark and not from a C++ catch.
template <typename Call>
Raised RaisedBy(Call call) {
  RaiseMark mark;
  call();
  return {mark.ClassName(), mark.ErrorNumber(), mark.Message()};
}

void ExpectIllegalLocking(const Raised& raised, int32_t number, const char* message) {
  EXPECT_EQ(raised.className, "IllegalLockingException");
  EXPECT_EQ(raised.number, number);
  EXPECT_EQ(raised.message, message);
}

bool Ended(const TestThread& thread) { return ThreadGetState(thread.Get()) == 4; }

TEST_F(Locks, SemaphoreCountsAreCheckedBothWays) {
  TestLock fresh("Semaphore");
  // A semaphore that was never constructed already has one unit, so a release without a prior
  // signal is one too many. The refused release adds nothing: one try succeeds and the next fails.
  ExpectIllegalLocking(RaisedBy([&] { semaphore_release(fresh.Get()); }), 0,
                       "Called Semaphore.Release too many times.");
  EXPECT_TRUE(Semaphore_TrySignal(fresh.Get())) << "still one unit";
  EXPECT_FALSE(Semaphore_TrySignal(fresh.Get()));

  for (int32_t count : {0, -3}) {
    TestLock semaphore("Semaphore");
    ExpectIllegalLocking(RaisedBy([&] { Semaphore_Constructor(semaphore.Get(), count); }), 1,
                         "Illegal initialCount for the Semaphore.");
    EXPECT_TRUE(Semaphore_TrySignal(semaphore.Get())) << "the initializer's count of 1 stays";
  }
}

TEST_F(Locks, ASemaphoreOfTwoLetsTwoThreadsPassAndQueuesTheThird) {
  TestLock semaphore("Semaphore");
  Semaphore_Constructor(semaphore.Get(), 2);
  std::vector<int> passed;
  std::vector<std::unique_ptr<TestThread>> threads;
  for (int i = 0; i < 3; ++i) {
    // i is captured by value because the loop changes it before the last thread gets to use it.
    // With two units, threads 0 and 1 take one each and thread 2 is left waiting.
    threads.push_back(std::make_unique<TestThread>([&, i](RuntimeObject*) {
      Semaphore_Signal(semaphore.Get());
      passed.push_back(i);
    }));
    threadRun(threads.back()->Get());
  }
  // Many more turns than needed, so that a third thread let through by mistake would show up in
  // the list.
  YieldTurns(50);
  EXPECT_EQ(passed, (std::vector<int>{0, 1}));
  EXPECT_EQ(ThreadGetState(threads[2]->Get()), 1) << "waiting";
  semaphore_release(semaphore.Get());
  EXPECT_TRUE(YieldUntil([&] { return Ended(*threads[2]); }));
  EXPECT_EQ(passed, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(Semaphore_TrySignal(semaphore.Get())) << "the released unit went to the third";
}

TEST_F(Locks, ACriticalSectionEnteredTwiceNeedsTwoLeaves) {
  TestLock section("CriticalSection");
  criticalsection_enter(section.Get());
  EXPECT_TRUE(CriticalSection_TryEnter(section.Get())) << "the owner enters again";
  // triedWhileHeld starts as true, so a false afterwards proves that the thread ran and was
  // refused.
  bool entered = false, triedWhileHeld = true;
  TestThread other([&](RuntimeObject*) {
    triedWhileHeld = CriticalSection_TryEnter(section.Get());
    criticalsection_enter(section.Get());
    entered = true;
    criticalsection_leave(section.Get());
  });
  // The thread runs straight away until it blocks in its enter, so its failed try can be checked
  // without a yield.
  threadRun(other.Get());
  EXPECT_FALSE(triedWhileHeld);
  criticalsection_leave(section.Get());
  YieldTurns(20);
  EXPECT_FALSE(entered) << "one leave of two";
  criticalsection_leave(section.Get());
  EXPECT_TRUE(YieldUntil([&] { return Ended(other); }));
  EXPECT_TRUE(entered);
  EXPECT_TRUE(CriticalSection_TryEnter(section.Get())) << "free again";
  criticalsection_leave(section.Get());
}

TEST_F(Locks, OnlyTheOwnerLeavesOrUnlocks) {
  TestLock section("CriticalSection");
  // Leaving a section that nobody entered raises the same error as leaving one that another thread
  // owns.
  ExpectIllegalLocking(RaisedBy([&] { criticalsection_leave(section.Get()); }), 2,
                       "The thread which Entered the CriticalSection must be the thread to Leave "
                       "the CriticalSection");
  TestLock mutex("Mutex");
  MutexContructor(mutex.Get(), nullptr);
  bool stop = false;
  TestThread owner([&](RuntimeObject*) {
    criticalsection_enter(section.Get());
    MutexLock(mutex.Get());
    // Keeps both locks held, while letting the main thread run, until stop is set.
    YieldUntil([&] { return stop; });
    MutexUnlock(mutex.Get());
    criticalsection_leave(section.Get());
  });
  threadRun(owner.Get());
  ExpectIllegalLocking(RaisedBy([&] { criticalsection_leave(section.Get()); }), 2,
                       "The thread which Entered the CriticalSection must be the thread to Leave "
                       "the CriticalSection");
  ExpectIllegalLocking(RaisedBy([&] { MutexUnlock(mutex.Get()); }), 3,
                       "The thread which Signaled the Mutex must be the thread to Release the Mutex");
  EXPECT_FALSE(MutexTryLock(mutex.Get()));
  stop = true;
  EXPECT_TRUE(YieldUntil([&] { return Ended(owner); }));
  EXPECT_TRUE(MutexTryLock(mutex.Get())) << "unlocked by its owner";
  MutexUnlock(mutex.Get());
}

// A waiter killed in the queue leaves it; one woken before the kill (it was
// also suspended, so it could not run yet) hands back what the release gave.
TEST_F(Locks, KilledWaitersGiveBackTheirTurn) {
  TestLock semaphore("Semaphore");
  TestLock section("CriticalSection");
  // Takes the only unit, and the next line the section, so that both threads started below have to
  // queue.
  Semaphore_Signal(semaphore.Get());
  criticalsection_enter(section.Get());
  TestThread semaphoreWaiter([&](RuntimeObject*) { Semaphore_Signal(semaphore.Get()); });
  TestThread sectionWaiter([&](RuntimeObject*) { criticalsection_enter(section.Get()); });
  threadRun(semaphoreWaiter.Get());
  threadRun(sectionWaiter.Get());
  // The suspension has to come before the release: the waiter is then given the unit but cannot
  // run and finish with it before it is killed.
  ThreadSuspend(semaphoreWaiter.Get());
  semaphore_release(semaphore.Get());
  EXPECT_FALSE(Semaphore_TrySignal(semaphore.Get())) << "the unit is the woken waiter's";
  ThreadKill(semaphoreWaiter.Get());
  EXPECT_TRUE(Semaphore_TrySignal(semaphore.Get())) << "the unit came back";
  // This one is killed while still queued, so the leave below must not pass the section on to it.
  ThreadKill(sectionWaiter.Get());
  criticalsection_leave(section.Get());
  EXPECT_TRUE(CriticalSection_TryEnter(section.Get())) << "nobody owns it";
  criticalsection_leave(section.Get());
}

TEST_F(Locks, WhenEveryThreadWaitsTheReportComesOnceAndTheProgramGoesOn) {
  TestLock semaphore("Semaphore");
  bool second = false;
  TestThread thread([&](RuntimeObject*) {
    Semaphore_Signal(semaphore.Get());
    Semaphore_Signal(semaphore.Get());
    second = true;
  });
  // Has to exist before the threads lock up, or the report would not be collected.
  AssertionWatcher watcher;
  threadRun(thread.Get());
  EXPECT_EQ(ThreadGetState(thread.Get()), 1);
  // The other thread took the only unit and waits for a second, so from here nobody can run. Both
  // calls return all the same, and only one of them reports.
  Semaphore_Signal(semaphore.Get());
  Semaphore_Signal(semaphore.Get());
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Infinite loop detected in the thread scheduler.  This is likely "
                                      "caused by incorrectly locking resources with semaphores or "
                                      "critical sections."),
            std::string::npos);
  // One unit is enough: the thread has its first already and was waiting for this one.
  semaphore_release(semaphore.Get());
  EXPECT_TRUE(YieldUntil([&] { return Ended(thread); }));
  EXPECT_TRUE(second);
}

}  // namespace
