/*
 * Runs pelm.Core.Timer with real message delivery and counts its firings in gActions. SetUp
 * attaches the handler and a short period; a test then sets the mode (1 fires once, 2 repeats, 0
 * is off) and delivers messages. ActionsReach is for firings that must come, DeliverForTimerRounds
 * for showing that none follow.
 */
#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "core/events/Events.h"
#include "pelm/PelmTestSupport.h"
#include "pelm/core/ErrorOr.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/timers/PelmTimer.h"

namespace {

int gActions = 0;
RuntimeObject* gActedOn = nullptr;
void Action(RuntimeObject* timer) {
  ++gActions;
  gActedOn = timer;
}

RuntimeObject* gEscaping = nullptr;
// The application's helper when the handler raised: it ran the handler and
// caught what escaped it.
RuntimeObject* CatchingHelper(void* (*callback)(void*), void* context) {
  // Runs the real handler, so the firing is counted, and then reports gEscaping whatever the
  // handler did.
  callback(context);
  // The receiver gets a reference of its own; the test later checks that it was given back.
  RuntimeLockObject(gEscaping);
  return gEscaping;
}

RuntimeObject* gUnhandled = nullptr;
void KeepUnhandled(RuntimeObject* exception) {
  // Keeps the exception alive after the hook returns, until the test unlocks it.
  RuntimeLockObject(exception);
  gUnhandled = exception;
}

class Timer : public LayerTest {
 protected:
  // The mode is not touched, so each test starts with a timer that is off.
  void SetUp() override {
    LayerTest::SetUp();
    TestTimerWindow();
    gActions = 0;
    RuntimeAddEventHandler(timer_.Get(), 0, reinterpret_cast<void*>(Action), nullptr);
    QVCoreTimerSetPeriod(timer_.Get(), 10);
  }
  bool ActionsReach(int count) { return DeliverUntil([&] { return gActions >= count; }); }
  LayerObject timer_{"pelm.Core.Timer"};
};

// A negative period is stored as given. After the finalizer the timer ignores a new mode, and its
// period reads 0 instead of -5.
TEST_F(Timer, StoresWhatItIsGiven) {
  QVCoreTimerSetPeriod(timer_.Get(), -5);
  PelmTimer_SetTolerance(timer_.Get(), 250);
  EXPECT_EQ(QVCoreTimerGetPeriod(timer_.Get()), -5);
  EXPECT_EQ(PelmTimer_Tolerance(timer_.Get()), 250);
  EXPECT_EQ(QVCoreTimerGetMode(timer_.Get()), 0);
  QVCoreTimerFinalize(timer_.Get());
  QVCoreTimerSetMode(timer_.Get(), 2);
  EXPECT_EQ(QVCoreTimerGetMode(timer_.Get()), 0) << "without an implementation nothing runs";
  EXPECT_EQ(QVCoreTimerGetPeriod(timer_.Get()), 0);
  DeliverForTimerRounds(10, 5);
  EXPECT_EQ(gActions, 0);
}

TEST_F(Timer, SingleFiresOnceThenIsOff) {
  QVCoreTimerSetMode(timer_.Get(), 1);
  ASSERT_TRUE(ActionsReach(1));
  EXPECT_EQ(gActedOn, timer_.Get());
  EXPECT_EQ(QVCoreTimerGetMode(timer_.Get()), 0);
  DeliverForTimerRounds(10, 5);
  EXPECT_EQ(gActions, 1);
}

TEST_F(Timer, MultipleRepeatsUntilOff) {
  QVCoreTimerSetMode(timer_.Get(), 2);
  ASSERT_TRUE(ActionsReach(3));
  QVCoreTimerSetMode(timer_.Get(), 0);
  // Read after switching off, so a firing that still slips through shows up as a difference.
  int stopped = gActions;
  DeliverForTimerRounds(10, 5);
  EXPECT_EQ(gActions, stopped);
}

TEST_F(Timer, AnExceptionThatEscapesActionIsUnhandled) {
  gEscaping = NewMessageException("from Action");
  RuntimeSetExceptionHelper(CatchingHelper);
  SetUnhandledExceptionHook(KeepUnhandled);
  QVCoreTimerSetMode(timer_.Get(), 1);
  bool fired = ActionsReach(1);
  // Both hooks are put back before the checks, so that later tests run without them.
  RuntimeSetExceptionHelper(nullptr);
  SetUnhandledExceptionHook(ReportUnhandledToStandardError);
  EXPECT_TRUE(fired);
  EXPECT_EQ(gUnhandled, gEscaping);
  // One reference comes from creating the exception and one from KeepUnhandled. A count of 3 would
  // mean the helper's reference was never released.
  EXPECT_EQ(gEscaping->refCount, 2) << "the escaped exception was released";
  RuntimeUnlockObject(gUnhandled);
  RuntimeUnlockObject(gEscaping);
}

// The only reference is dropped while the timer repeats, so any later firing would act on a dead
// object.
TEST_F(Timer, DyingWhileRunningStopsIt) {
  RuntimeObject* doomed = RuntimeNewObject(LayerClass("pelm.Core.Timer"));
  RuntimeAddEventHandler(doomed, 0, reinterpret_cast<void*>(Action), nullptr);
  QVCoreTimerSetPeriod(doomed, 5);
  QVCoreTimerSetMode(doomed, 2);
  RuntimeUnlockObject(doomed);
  DeliverForTimerRounds(10, 5);
  EXPECT_EQ(gActions, 0);
}

}  // namespace
