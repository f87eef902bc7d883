/*
 * Checks the registry of polled objects and the shared timer that drives it. Objects are wrapped
 * and registered, then polled either directly through PollAllPollables or by the timer while
 * messages are delivered. The poll handler records the tag of the object it is given in gPolled,
 * and the tests compare that record with the order they expect. SetUp empties the record, and the
 * tests take their wrappers out again, because the registry and its timer outlast a single test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/AppTestSupport.h"
#include "app/timers/Pollables.h"
#include "core/TestClasses.h"

namespace {

std::vector<int32_t> gPolled;
// When set, Poll unregisters and deletes this wrapper while the pass over the list is still
// running, then clears the pointer so that the removal happens once.
PollableWrapper* gRemoveDuringPoll = nullptr;

void Poll(RuntimeObject* object) {
  gPolled.push_back(AsTest(object)->tag);
  if (gRemoveDuringPoll && gRemoveDuringPoll->Object() == object) {
    UnregisterPollable(gRemoveDuringPoll);
    delete gRemoveDuringPoll;
    gRemoveDuringPoll = nullptr;
  }
}

void* gPollTable[1] = {reinterpret_cast<void*>(Poll)};

// "_Pollable" and a class that implements it, kept for the process: the
// library keeps the interface it resolved.
struct PollableClasses {
  TestClasses classes;
  RuntimeClass* interface = classes.MakeInterface("_Pollable");
  RuntimeClass* pollable = classes.Make("Ticker", nullptr, 1);
  RuntimeClass* plain = classes.Make("Plain");
  PollableClasses() { pollable->Interfaces()[0] = {interface, {1, gPollTable}}; }
  // Members are destroyed after this body runs, so the static table is detached before `classes`
  // goes.
  ~PollableClasses() { pollable->Interfaces()[0].methods.table = nullptr; }
};

PollableClasses& Classes() {
  static PollableClasses classes;
  return classes;
}

class Pollables : public testing::Test {
 protected:
  void SetUp() override {
    TestTimerWindow();
    gPolled.clear();
  }
  PollableWrapper* Register(int32_t tag, RuntimeClass* cls = nullptr) {
    RuntimeObject* object = TestClasses::New(cls ? cls : Classes().pollable, tag);
    auto* wrapper = new PollableWrapper(object);
    // The wrapper holds its own reference, so the creator's is dropped and a count of 1 remains.
    RuntimeUnlockObject(object);
    RegisterPollable(wrapper);
    return wrapper;
  }
  static void Remove(PollableWrapper* wrapper) {
    UnregisterPollable(wrapper);
    delete wrapper;
  }
};

TEST_F(Pollables, PolledLastToFirstAndARemovalMidPollSkipsNoOther) {
  PollableWrapper* a = Register(1);
  PollableWrapper* b = Register(2);
  PollableWrapper* c = Register(3);
  PollableWrapper* plain = Register(4, Classes().plain);
  EXPECT_EQ(plain->Object()->refCount, 1) << "the wrapper holds the object";
  gRemoveDuringPoll = b;
  PollAllPollables();
  EXPECT_EQ(gPolled, (std::vector<int32_t>{3, 2, 1})) << "an object without _Pollable is not polled";
  gPolled.clear();
  PollAllPollables();
  // The wrapper with tag 2 went during the first pass, which still reached tag 1 after it.
  EXPECT_EQ(gPolled, (std::vector<int32_t>{3, 1}));
  for (PollableWrapper* wrapper : {a, c, plain}) Remove(wrapper);
}

TEST_F(Pollables, ThePollTimerIsMadeOnFirstUseAndOutlivesItsUsers) {
  PollableWrapper* a = Register(1);
  PeriodicTask* timer = PollTimer();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Period(), kPollTimerPeriod);
  EXPECT_TRUE(timer->HasTimer());
  EXPECT_TRUE(DeliverUntil([] { return !gPolled.empty(); })) << "its 15 ms timer polls";
  Remove(a);
  EXPECT_EQ(PollTimer(), timer);
  // Without users the timer object stays and only its period changes, so the pointer remains valid
  // for the next user.
  EXPECT_EQ(timer->Period(), kNeverDue);
  PollableWrapper* b = Register(2);
  EXPECT_EQ(timer->Period(), kPollTimerPeriod) << "a new user makes it due again";
  Remove(b);
}

}  // namespace
