/*
 * Tests the scheduler's choice of the next thread by filling in thread records by hand and calling
 * the picker, so no second thread is started. The run queue and the main thread's record are
 * shared by the whole process, so tests put back what they change on them, and the fixture retires
 * its added records afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <windows.h>

#include "app/threads/Scheduler.h"
#include "support/AssertionWatcher.h"

namespace {

// Records of threads that never run: only the picker sees them.
class PickedRecords : public testing::Test {
 protected:
  // As start-up leaves the main thread.
  void SetUp() override { SetThreadPriority(MainThreadRecord(), 5); }
  // Setting the priority is what enters the record in the run queue, once for each unit of
  // priority.
  ThreadRecord* Add(int32_t priority) {
    auto* record = new ThreadRecord;
    SetThreadPriority(record, priority);
    records_.push_back(record);
    return record;
  }
  void TearDown() override {
    for (ThreadRecord* record : records_) RetireRecord(record);
  }

 private:
  std::vector<ThreadRecord*> records_;
};

TEST(Scheduler, MainThreadIsCurrentAndAloneSwitchesNowhere) {
  ThreadRecord* main = MainThreadRecord();
  ASSERT_EQ(CurrentThreadRecord(), main);
  EXPECT_TRUE(OnMainThread());
  EXPECT_EQ(main->mThreadID, GetCurrentThreadId());
  EXPECT_EQ(PickNextThread(false), main);
  uint32_t frame = main->savedFrame;
  SwitchToThread(false);
  SwitchToThread(true);
  EXPECT_EQ(main->savedFrame, frame) << "no hand-over took place";
  EXPECT_EQ(CurrentThreadRecord(), main);
}

TEST(Scheduler, PriorityIsTheNumberOfRunQueueEntries) {
  ThreadRecord* main = MainThreadRecord();
  int32_t before = main->priority;
  SetThreadPriority(main, 7);
  EXPECT_EQ(RunQueueEntries(main), 7);
  SetThreadPriority(main, 2);
  EXPECT_EQ(RunQueueEntries(main), 2);
  EXPECT_EQ(main->priority, 2);
  SetThreadPriority(main, before);
}

TEST(Scheduler, SleepingAloneWaitsForTheWakeTimeOnly) {
  ThreadRecord* main = MainThreadRecord();
  SleepRecord(main, 0, false);
  EXPECT_EQ(TimeUntilNextWake(), 0u);
  // Sets the fields directly because SleepRecord would really wait; the bounds below leave 1000
  // clock units for the time between the two readings.
  main->state |= ThreadRecord::kSleeping;
  main->sleepStart = SchedulerClock();
  main->wakeTime = main->sleepStart + 100000;
  uint32_t left = TimeUntilNextWake();
  EXPECT_GT(left, 99000u);
  EXPECT_LE(left, 100000u);
  ResumeRecord(main);
  EXPECT_EQ(main->state & ThreadRecord::kSleeping, 0u);
  EXPECT_EQ(TimeUntilNextWake(), 0u);
}

TEST_F(PickedRecords, OneRoundGivesEachThreadItsPriorityInTurns) {
  ThreadRecord* main = MainThreadRecord();
  ThreadRecord* five = Add(5);
  ThreadRecord* one = Add(1);
  std::map<ThreadRecord*, int> picks;
  // Main's five entries, five and one make a round of eleven picks; a pick only chooses and
  // switches to nobody.
  for (int i = 0; i < 11; ++i) ++picks[PickNextThread(false)];
  EXPECT_EQ(picks[main], 5);
  EXPECT_EQ(picks[five], 5);
  EXPECT_EQ(picks[one], 1);
}

TEST_F(PickedRecords, AnEarlyWakingSleeperComesBeforeLaterAwakeEntries) {
  ThreadRecord* sleeper = Add(1);  // its entry is now at the front
  uint32_t now = SchedulerClock();
  sleeper->state = ThreadRecord::kSleeping;
  sleeper->sleepStart = now;
  sleeper->wakeTime = now + 100000;
  sleeper->wakeEarly = true;
  EXPECT_EQ(PickNextThread(false), sleeper);
  sleeper->wakeEarly = false;
  // Main has five entries and the sleeper one, so twenty picks pass the sleeper's entry at least
  // three times.
  for (int i = 0; i < 20; ++i) EXPECT_NE(PickNextThread(false), sleeper);
}

TEST_F(PickedRecords, WhenNothingCanRunThePickReportsOnceAndGivesNone) {
  ThreadRecord* waiting = Add(1);
  ThreadRecord* main = MainThreadRecord();
  waiting->waitCount = 1;
  main->waitCount = 1;
  AssertionWatcher watcher;
  EXPECT_EQ(PickNextThread(false), nullptr);
  EXPECT_EQ(PickNextThread(false), nullptr);
  // Put back before the ASSERT, which leaves the test on failure and would otherwise strand the
  // main thread as unable to run for later tests.
  main->waitCount = 0;
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Infinite loop detected in the thread scheduler."), std::string::npos);
  EXPECT_EQ(PickNextThread(false), main);
}

}  // namespace
