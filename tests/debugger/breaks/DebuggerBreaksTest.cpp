// Stops at statements of code laid out as a debug build lays it out, driven
// by a scripted debugger: breakpoints, steps, breaks, traps and failed
// assertions.
#include "debugger/breaks/DebuggerBreaks.h"

#include <deque>

#include "app/threads/Scheduler.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "debugger/DebuggerTestSupport.h"
#include "debugger/platform/DebuggerPlatformWin32.h"
#include "debugger/protocol/DebuggerMessage.h"
#include "support/AssertionWatcher.h"

extern "C" {
extern const uint8_t SitesBegin[], SitesEnd[];
extern const uint8_t SiteAtStart[], OuterFirst[], OuterSecond[], InnerFirst[], InnerSecond[];
void Outer();
}

namespace {

void RunFirstSite() { reinterpret_cast<void (*)()>(const_cast<uint8_t*>(SiteAtStart))(); }

uint32_t Offset(const uint8_t* statement) { return static_cast<uint32_t>(statement - SitesBegin); }

// The sites are the program's code; nothing else of the platform is used.
class SitesPlatform : public DebuggerPlatform {
 public:
  uint32_t CodeRange(uint32_t* length) override {
    *length = Offset(SitesEnd);
    return reinterpret_cast<uint32_t>(SitesBegin);
  }
  uint32_t DataBase() override { return 0; }
  bool ShowCannotConnect(ByteSpan) override { return false; }
  void BringApplicationToFront() override {}
  bool ReadMemory(uint32_t, uint32_t, GrowableBytes*) override { return false; }
  void ScheduleIdleBreak() override { ++idleBreaks; }
  uint32_t ProcessID() override { return 0; }
  void FillFunctionMap(ByteKeyMap*) override {}
  void DeleteShutdownHooks() override {}
  DebuggerMessage* HandleCommand(ByteSpan) override { return nullptr; }
  int32_t idleBreaks = 0;
};

// Each stop is recorded by the offset of its statement (or as the event
// line that is no BREAK) and answered by the next scripted command.
class Breaks : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    SetDebuggerPlatform(&platform);
    PrepareBreaks();
    connection.onPoll = [this](ScriptedConnection& c) { OnPoll(c); };
  }
  void TearDown() override {
    StopStepping();
    SetDebuggerPlatform(nullptr);
    LinkTest::TearDown();
  }

  void OnPoll(ScriptedConnection& c) {
    for (; seen < c.sent.size(); ++seen) {
      const std::string& line = c.sent[seen];
      if (line.find(" BREAK") != std::string::npos) {
        const auto* frame = reinterpret_cast<const uint32_t*>(LastBreakFrame());
        stops.push_back(std::to_string(frame[1] - 5 - reinterpret_cast<uint32_t>(SitesBegin)));
      } else {
        stops.push_back(line);
      }
      if (duringStop) duringStop();
      c.FeedLater((commands.empty() ? std::string("99 RUN") : commands.front()) + "\r");
      if (!commands.empty()) commands.pop_front();
    }
  }
  static std::string At(const uint8_t* statement) { return std::to_string(Offset(statement)); }
  static std::string Bps(const uint8_t* statement) { return "0 BPS " + Hex32(Offset(statement)); }

  SitesPlatform platform;
  std::vector<std::string> stops;
  std::deque<std::string> commands;
  std::function<void()> duringStop;
  size_t seen = 0;
};

TEST_F(Breaks, ABreakpointStopsAtItsStatementUntilCleared) {
  Ask("0 BPS 00000000");
  RunFirstSite();
  Outer();
  EXPECT_EQ(stops, (std::vector<std::string>{"0"}));
  Ask("1 BPC 00000000");
  RunFirstSite();
  EXPECT_EQ(stops.size(), 1u);
}

TEST_F(Breaks, AnOffsetPastTheCodeIsReportedAndSetsNothing) {
  AssertionWatcher watcher;
  Ask("0 BPS " + Hex32(Offset(SitesEnd)));
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("breakaddr >= 0 and breakaddr < sCodeSectionLength"), std::string::npos);
  RunFirstSite();
  Outer();
  EXPECT_TRUE(stops.empty());
}

TEST_F(Breaks, StepsTakeTheNextStatementGoOverCallsAndOutToTheCaller) {
  Ask(Bps(OuterFirst));
  commands = {"0 STEP 00000000", "1 RUN"};
  Outer();
  Ask("2 BPC " + Hex32(Offset(OuterFirst)));
  EXPECT_EQ(stops, (std::vector<std::string>{At(OuterFirst), At(InnerFirst)}));

  stops.clear();
  Ask(Bps(OuterFirst));
  commands = {"2 STEPOVER 00000000", "3 RUN"};
  Outer();
  Ask("4 BPC " + Hex32(Offset(OuterFirst)));
  EXPECT_EQ(stops, (std::vector<std::string>{At(OuterFirst), At(OuterSecond)}));

  stops.clear();
  Ask(Bps(InnerFirst));
  commands = {"4 STEPOUT 00000000", "5 RUN"};
  Outer();
  EXPECT_EQ(stops, (std::vector<std::string>{At(InnerFirst), At(OuterSecond)}));
}

TEST_F(Breaks, AStepForAnotherThreadDoesNotStopThisOne) {
  // Joins the thread list for the rest of the process.
  auto* other = new ThreadRecord;
  Ask(Bps(OuterFirst));
  commands = {"0 STEP " + Hex32(other)};
  Outer();
  EXPECT_EQ(stops, (std::vector<std::string>{At(OuterFirst)}));
}

TEST_F(Breaks, CodeRunDuringAStopNeverStopsAgain) {
  Ask("0 BPS 00000000");
  duringStop = [] { RunFirstSite(); };
  RunFirstSite();
  EXPECT_EQ(stops, (std::vector<std::string>{"0"}));
}

TEST_F(Breaks, ARequestedBreakStopsAtTheNextStatementAndAsksForTheIdlePollOnce) {
  DebugBreakASAP();
  DebugBreakASAP();
  EXPECT_EQ(platform.idleBreaks, 1);
  EXPECT_TRUE(BreakIsPending());
  RunFirstSite();
  EXPECT_EQ(stops, (std::vector<std::string>{"0"}));
  EXPECT_FALSE(BreakIsPending());
  RunFirstSite();
  EXPECT_EQ(stops.size(), 1u);
}

TEST_F(Breaks, TrappedExceptionsStopUnlessTheyEndTheProgramOrAThread) {
  Ask("0 TRAP 01");
  RaiseNilObjectException();
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].rfind("0 TRAP NilObjectException ", 0), 0u) << stops[0];
  RaiseExceptionNamed("EndException", 0, nullptr);
  RaiseExceptionNamed("ThreadEndException", 0, nullptr);
  EXPECT_EQ(stops.size(), 1u);
  Ask("1 TRAP 00");
  RaiseNilObjectException();
  EXPECT_EQ(stops.size(), 1u);
  BreakOnExceptions(0);
  RaiseNilObjectException();
  EXPECT_EQ(stops.size(), 2u);
  BreakOnExceptions(2);
  RaiseNilObjectException();
  EXPECT_EQ(stops.size(), 2u);
}

TEST_F(Breaks, AFailedAssertionWhileConnectedIsSentAndStopsWithoutABox) {
  AssertionWatcher watcher;
  connection.SayConnected();
  AssertFailed("Source.cpp", 42, "x > 0", "bad x", "extra");
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_EQ(stops[0], "0 AF 08000100:536F757263652E637070 0000002A 08000100:78203E2030 08000100:6261642078");
  EXPECT_TRUE(watcher.Reports().empty());
  SetMessageBoxAssertReporter(nullptr);
}

// A line that fails an assertion while the program runs stops there; the
// lines of that stop still arrive.
TEST_F(Breaks, AFailedAssertionInALineWhileRunningStopsUntilRun) {
  AssertionWatcher watcher;
  connection.SayConnected();
  commands = {"0 DW " + Hex32(&platform.idleBreaks), "0 RUN"};
  Ask("0 BPS " + Hex32(Offset(SitesEnd)));
  SetMessageBoxAssertReporter(nullptr);
  ASSERT_EQ(stops.size(), 3u);
  EXPECT_EQ(stops[0].rfind("0 AF ", 0), 0u) << stops[0];
  EXPECT_EQ(stops[2].rfind("0 VAL32 ", 0), 0u) << stops[2];
  EXPECT_TRUE(watcher.Reports().empty());
}

}  // namespace
