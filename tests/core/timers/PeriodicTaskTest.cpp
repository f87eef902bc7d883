/*
 * Checks when periodic tasks fire, both from a Windows timer and from calls to
 * FireDuePeriodicTasks. A counting task records its firings, and it can stop its timer at once to
 * become untimed. The fixture makes the timer window before any task is created.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/AppTestSupport.h"
#include "core/timers/PeriodicTask.h"

namespace {

std::vector<int>* gFiringOrder = nullptr;

class CountingTask : public PeriodicTask {
 public:
  explicit CountingTask(int32_t period, int tag = 0, bool untimed = false)
      : PeriodicTask(period), tag_(tag) {
    if (untimed) Stop();
  }
  void Fire() override {
    ++fired;
    if (gFiringOrder) gFiringOrder->push_back(tag_);
    // Must stay the last statement, since no member may be touched afterwards; it suits only tasks
    // made with new.
    if (deleteInFire) delete this;
  }
  int fired = 0;
  bool deleteInFire = false;

 private:
  int tag_;
};

class PeriodicTasks : public testing::Test {
 protected:
  void SetUp() override { TestTimerWindow(); }
};

TEST_F(PeriodicTasks, AStoppedTaskOfPeriodZeroFiresOnEveryLoopRun) {
  CountingTask task(0, 0, true);
  EXPECT_FALSE(task.HasTimer());
  EXPECT_TRUE(AnyUntimedPeriodicTask());
  for (int i = 0; i < 3; ++i) FireDuePeriodicTasks(true);
  EXPECT_EQ(task.fired, 3);
}

TEST_F(PeriodicTasks, LoopRunsCountThePeriodInTicksAndSkipTimedTasks) {
  CountingTask timed(0);
  CountingTask perSecond(60, 0, true);
  CountingTask never(0x7FFFFFFF, 0, true);
  FireDuePeriodicTasks(true);
  // No messages are delivered in between, so the Windows timer has no chance to add a firing of
  // its own.
  EXPECT_EQ(timed.fired, 0) << "its Windows timer fires it";
  EXPECT_EQ(perSecond.fired, 1) << "due: it never fired";
  EXPECT_EQ(never.fired, 0);
  FireDuePeriodicTasks(false);
  EXPECT_EQ(timed.fired, 1) << "a plugin's yield fires timed tasks too";
  EXPECT_EQ(perSecond.fired, 1) << "not again within the second";
  // Even with a last firing far in the past, the largest period does not come due.
  never.SetLastFired(0);
  FireDuePeriodicTasks(false);
  EXPECT_EQ(never.fired, 0);
}

TEST_F(PeriodicTasks, TasksFireLastToFirstAndMayDeleteThemselves) {
  std::vector<int> order;
  gFiringOrder = &order;
  CountingTask first(0, 1, true);
  auto* second = new CountingTask(0, 2, true);
  CountingTask third(0, 3, true);
  second->deleteInFire = true;
  FireDuePeriodicTasks(true);
  FireDuePeriodicTasks(true);
  gFiringOrder = nullptr;
  // The second task leaves during the first pass, and the first task still gets its turn in that
  // pass.
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 3, 1}));
}

TEST_F(PeriodicTasks, ATimedTaskFiresFromTheTimerWindow) {
  CountingTask task(10);
  EXPECT_TRUE(task.HasTimer());
  // Two firings show that the timer repeats.
  EXPECT_TRUE(DeliverUntil([&] { return task.fired >= 2; }));
  task.Stop();
  int stopped = task.fired;
  DeliverForTimerRounds(10, 5);
  EXPECT_EQ(task.fired, stopped);
}

}  // namespace
