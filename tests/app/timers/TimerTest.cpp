/*
 * Drives a Timer object through its exported accessors and counts how often its Action handler
 * runs. Each test starts with a fresh timer whose period is 10 ms and a zeroed counter, then
 * delivers messages until the count is reached or for a number of timer rounds. Firings arrive
 * through message delivery, so nothing is counted while a test merely runs straight on.
 */
#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "app/timers/TimerObject.h"
#include "core/objects/FrameworkClasses.h"
#include "core/objects/RuntimeClass.h"

extern "C" {
void RuntimeTimerConstructor(RuntimeObject* timer);
void RuntimeTimerDestructor(RuntimeObject* timer);
int32_t TimerModeGetter(RuntimeObject* timer);
int32_t TimerPeriodGetter(RuntimeObject* timer);
int32_t TimerEnabledGetter(RuntimeObject* timer);
void timerModeSetter(RuntimeObject* timer, int32_t unread, int32_t mode);
void timerPeriodSetter(RuntimeObject* timer, int32_t unread, int32_t period);
void TimerEnabledSetter(RuntimeObject* timer, int32_t unread, uint8_t enabled);
void RuntimeTimerReset(RuntimeObject* timer);
}

namespace {

int gActions = 0;
void Action(RuntimeObject*) { ++gActions; }

// "Timer" with its Action handler, as a program declares it; kept for the
// process, since the library keeps the class it bound.
RuntimeClass* TimerClass() {
  // Built on the first call and shared by the later ones; event slot 0 carries the handler that
  // counts.
  static RuntimeClass* cls = [] {
    RuntimeClass* made = RuntimeNewClass(nullptr, 0, 0, 1, 0, 0, 0);
    made->name = "Timer";
    made->size = sizeof(TimerObject);
    made->initializer = RuntimeTimerConstructor;
    made->destructor = RuntimeTimerDestructor;
    made->events.items[0].member.name = "Action";
    made->events.items[0].handler = reinterpret_cast<void*>(Action);
    return made;
  }();
  return cls;
}

class Timers : public testing::Test {
 protected:
  void SetUp() override {
    TestTimerWindow();
    gActions = 0;
    timer_ = RuntimeNewObject(TimerClass());
    TimerClassRef();
    timerPeriodSetter(timer_, 0, 10);
  }
  void TearDown() override { RuntimeUnlockObject(timer_); }
  // Waits for at least `count` firings, since a repeating timer may pass the number between two
  // checks.
  bool ActionsReach(int count) { return DeliverUntil([&] { return gActions >= count; }); }
  RuntimeObject* timer_ = nullptr;
};

TEST_F(Timers, StartOffEnabledWithASecond) {
  RuntimeObject* fresh = RuntimeNewObject(TimerClass());
  EXPECT_EQ(TimerModeGetter(fresh), TimerObject::kOff);
  EXPECT_EQ(TimerPeriodGetter(fresh), 1000);
  EXPECT_EQ(TimerEnabledGetter(fresh), 1);
  RuntimeUnlockObject(fresh);
}

TEST_F(Timers, SingleModeFiresOnceAndResetFiresOnceMore) {
  timerModeSetter(timer_, 0, TimerObject::kSingle);
  ASSERT_TRUE(ActionsReach(1));
  // The single firing switches the mode to off by itself.
  EXPECT_EQ(TimerModeGetter(timer_), TimerObject::kOff);
  // Five more rounds of 10 ms leave room for an unwanted second firing to show up.
  DeliverForTimerRounds(10, 5);
  EXPECT_EQ(gActions, 1);
  // Reset arms the timer for one more firing even though its mode already reads off, and the mode
  // is off again afterwards.
  RuntimeTimerReset(timer_);
  ASSERT_TRUE(ActionsReach(2));
  DeliverForTimerRounds(10, 5);
  EXPECT_EQ(gActions, 2);
  EXPECT_EQ(TimerModeGetter(timer_), TimerObject::kOff);
}

TEST_F(Timers, MultipleModeRepeatsUntilDisabled) {
  timerModeSetter(timer_, 0, TimerObject::kMultiple);
  ASSERT_TRUE(ActionsReach(3));
  TimerEnabledSetter(timer_, 0, 0);
  // Read after disabling, because the count may already be above 3.
  int stopped = gActions;
  DeliverForTimerRounds(10, 5);
  EXPECT_EQ(gActions, stopped);
  EXPECT_EQ(TimerModeGetter(timer_), TimerObject::kMultiple);
  TimerEnabledSetter(timer_, 0, 1);
  EXPECT_TRUE(ActionsReach(stopped + 2)) << "enabling arms it again";
}

TEST_F(Timers, ModeArmsADisabledTimerWhoseFiringsDoNothing) {
  TimerEnabledSetter(timer_, 0, 0);
  timerModeSetter(timer_, 0, TimerObject::kMultiple);
  // Setting the mode creates the underlying timer even while disabled; being disabled suppresses
  // the Action, not the arming.
  EXPECT_NE(reinterpret_cast<TimerObject*>(timer_)->timer, nullptr);
  DeliverForTimerRounds(10, 5);
  EXPECT_EQ(gActions, 0);
}

TEST_F(Timers, APeriodOfZeroOrLessBecomesOne) {
  for (int32_t period : {0, -5}) {
    timerPeriodSetter(timer_, 0, period);
    EXPECT_EQ(TimerPeriodGetter(timer_), 1) << period;
  }
}

}  // namespace
