// A debug build run as its own process, met by the test debugger on the
// link's real sockets: connecting, stops at statements of its image, stacks,
// and the ways the process ends.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "ImageRunner.h"
#include "debugger/TestDebugger.h"
#include "support/Framework.h"

namespace {

// Half of the default watchdog in Quick, so a program that does not connect fails the Accept
// before the watchdog ends it.
constexpr uint32_t kAcceptMilliseconds = 30000;
// The port used when the program is given an address; without one the tests listen on
// LocalDebuggerPort.
constexpr uint16_t kWirePort = 13897;

// The debuggee's code symbols by name, as the packer mapped them.
std::map<std::string, uint32_t> CodeMap() {
  // If the map file cannot be read the result is empty, so callers must check that a name is
  // there.
  std::map<std::string, uint32_t> symbols;
  std::wstring path = ExecutableFolder() + L"\\qvt_debuggee.map";
  std::ifstream file(std::string(path.begin(), path.end()));
  std::string offset, name;
  while (file >> offset >> name) symbols[name] = static_cast<uint32_t>(std::stoul(offset, nullptr, 16));
  return symbols;
}

std::string Hex32(uint32_t value) {
  // Eight digits and the terminating zero.
  char text[9];
  snprintf(text, sizeof text, "%08X", value);
  return text;
}

// Fixed-port tests run under their own ctest entries only; a taken port fails them.
#define LISTEN_OR_FAIL(debugger, address, port)                                      \
  do {                                                                               \
    if (!FixedPortsAllowed()) GTEST_SKIP() << "runs under its own ctest entry, which holds the port's lock"; \
    std::string reason;                                                              \
    ASSERT_TRUE((debugger).Listen(address, port, &reason)) << reason;                \
  } while (0)

RunOptions Quick(uint32_t watchdog = 60000) {
  RunOptions options;
  options.watchdogMilliseconds = watchdog;
  return options;
}

// The debuggee connected and stopped at its first break.
class Session {
 public:
  // Starts the program at once, so the debugger must be listening already: a refused connection
  // brings up a dialog instead of a session. The debugger is held by reference and must outlive
  // the session.
  Session(TestDebugger& debugger, const std::string& arguments, const char* image = "qvt_debuggee")
      : debugger_(debugger), image_(image, arguments, Quick()) {}
  // Takes the line of the first break, so call it once and before the rest; otherwise Ask would
  // return that break as its reply.
  bool Connect() {
    std::string line;
    return debugger_.Accept(kAcceptMilliseconds) && debugger_.ReadLine(&line) && line == "0 BREAK";
  }
  // For requests that get exactly one line back. Commands such as RUN, BPS and QUIT go through
  // Send, since waiting here for a reply would take the next break or time out. A failed read
  // gives a text that matches no expected reply.
  std::string Ask(const std::string& request) {
    debugger_.Send(request);
    std::string line;
    return debugger_.ReadLine(&line) ? line : "(no reply)";
  }
  // Reads a line that no request of the moment asked for, such as the break after a RUN.
  std::string Expect() {
    std::string line;
    return debugger_.ReadLine(&line) ? line : "(no line)";
  }
  ImageRun Finish() { return image_.Finish(); }

 private:
  TestDebugger& debugger_;
  StartedImage image_;
};

TEST(LocalDebuggee, TheFirstBreakConnectsThroughTheIPCPortAndQuitEndsWithOne) {
  TestDebugger debugger;
  LISTEN_OR_FAIL(debugger, "127.0.0.1", LocalDebuggerPort());
  Session session(debugger, "plain");
  ASSERT_TRUE(session.Connect());
  std::string pid = session.Ask("0 PID");
  EXPECT_EQ(pid.rfind("0 PID ", 0), 0u) << pid;
  EXPECT_EQ(session.Ask("3 GetHWND"), "0 HWND 0");
  std::string toc = session.Ask("0 TOC");
  // The value differs from run to run, so the test checks for eight digits that are not all zero.
  EXPECT_EQ(toc.size(), std::string("0 TOC 00000000").size());
  EXPECT_NE(toc, "0 TOC 00000000");
  debugger.Send("0 QUIT");
  ImageRun run = session.Finish();
  EXPECT_EQ(run.exitCode, 1u) << run.output;
}

TEST(LocalDebuggee, BreakpointsAndStepsStopAtTheImagesStatements) {
  std::map<std::string, uint32_t> code = CodeMap();
  // Checked first because operator[] adds a missing name with the value 0, which the next line
  // would accept.
  ASSERT_EQ(code.count("FirstStatement"), 1u);
  ASSERT_EQ(code["FirstStatement"], 0u);
  TestDebugger debugger;
  LISTEN_OR_FAIL(debugger, "127.0.0.1", LocalDebuggerPort());
  Session session(debugger, "sites");
  ASSERT_TRUE(session.Connect());
  // Breakpoints are named by their offset in the code, so 0 is FirstStatement. Both are set at
  // stop 0, before RUN lets the program reach them.
  debugger.Send("0 BPS 00000000");
  debugger.Send("0 BPS " + Hex32(code["OuterFirst"]));
  debugger.Send("0 RUN");
  EXPECT_EQ(session.Expect(), "1 BREAK");
  // The stopped statement is the one at the first byte: 5 bytes into QVMain.
  std::vector<std::string> stack = [&] {
    debugger.Send("1 SC 00000000");
    return debugger.ReadUntil("1 SC ");
  }();
  // ReadUntil returns the frame lines with the closing "1 SC " line as the last, so two lines mean
  // at least one frame.
  ASSERT_GE(stack.size(), 2u);
  EXPECT_EQ(stack[0].substr(0, 2), "1 ");
  EXPECT_NE(stack[0].find(" SFR "), std::string::npos);
  // The name is sent as a string field: 51564D61696E is "QVMain" in hexadecimal bytes, followed by
  // the offset into it.
  EXPECT_NE(stack[0].find("08000100:51564D61696E 00000005"), std::string::npos) << stack[0];
  // Cleared once it has been hit; the breakpoint at OuterFirst stays and gives stop 2.
  debugger.Send("1 BPC 00000000");
  debugger.Send("1 RUN");
  EXPECT_EQ(session.Expect(), "2 BREAK");
  debugger.Send("2 STEPOVER 00000000");
  EXPECT_EQ(session.Expect(), "3 BREAK");
  debugger.Send("3 SC 00000000");
  std::vector<std::string> over = debugger.ReadUntil("3 SC ");
  ASSERT_FALSE(over.empty());
  // Outer, one statement further: not inside Inner.
  uint32_t second = code["OuterSecond"] + 5 - code["Outer"];
  // 4F75746572 is "Outer". A stop is reported 5 bytes past the start of its statement, as the one
  // at offset 0 was given as 00000005; hence the 5 added to OuterSecond before Outer's own offset
  // is taken off.
  EXPECT_NE(over[0].find("08000100:4F75746572 " + Hex32(second)), std::string::npos) << over[0];
  debugger.Send("3 RUN");
  // This is the break that the scenario makes itself after Outer returns.
  EXPECT_EQ(session.Expect(), "4 BREAK");
  debugger.Send("4 QUIT");
  EXPECT_EQ(session.Finish().exitCode, 1u);
}

TEST(LocalDebuggee, ADeepStackGivesAtMostSixtyFourFrames) {
  TestDebugger debugger;
  LISTEN_OR_FAIL(debugger, "127.0.0.1", LocalDebuggerPort());
  Session session(debugger, "recurse");
  ASSERT_TRUE(session.Connect());
  debugger.Send("0 RUN");
  EXPECT_EQ(session.Expect(), "1 BREAK");
  debugger.Send("1 SC 00000000");
  std::vector<std::string> lines = debugger.ReadUntil("1 SC ");
  // The recursion is 100 calls deep, so the limit applies: 64 frames and the closing line.
  ASSERT_EQ(lines.size(), 65u);
  for (size_t i = 0; i < 64; ++i)
    EXPECT_NE(lines[i].find(" SFR "), std::string::npos) << lines[i];
  // The innermost frame comes first; 52656375727365 is "Recurse".
  EXPECT_NE(lines[0].find("08000100:52656375727365"), std::string::npos) << lines[0];
  debugger.Send("1 QUIT");
  EXPECT_EQ(session.Finish().exitCode, 1u);
}

// Passed through EnumWindows as its one parameter: the process to look for goes in, the windows
// found come out.
struct FrameSearch {
  DWORD process;
  std::vector<HWND> frames;
};

// Matches both owner and class, since other processes may have frames of the same class. It
// returns TRUE even after a match, so that a second frame would be counted too.
BOOL CALLBACK CollectFrame(HWND window, LPARAM search) {
  auto* s = reinterpret_cast<FrameSearch*>(search);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char type[32] = "";
  GetClassNameA(window, type, sizeof type);
  if (owner == s->process && std::string(type) == "QV_MDIFRAME") s->frames.push_back(window);
  return TRUE;
}

// One frame, however many times start-up and the link ask for it, and it is
// the window the debugger is given.
TEST(LocalDebuggee, InMDIModeTheWindowIsTheOneFrame) {
  TestDebugger debugger;
  LISTEN_OR_FAIL(debugger, "127.0.0.1", LocalDebuggerPort());
  Session session(debugger, "plain", "qvt_debuggee_mdi");
  ASSERT_TRUE(session.Connect());
  std::string pid = session.Ask("0 PID");
  // Makes sure that eight digits follow the six characters of "0 PID " before they are cut out and
  // converted.
  ASSERT_EQ(pid.size(), std::string("0 PID 00000000").size()) << pid;
  FrameSearch search{static_cast<DWORD>(std::stoul(pid.substr(6), nullptr, 16)), {}};
  EnumWindows(CollectFrame, reinterpret_cast<LPARAM>(&search));
  ASSERT_EQ(search.frames.size(), 1u);
  // The window is given in decimal, unlike the process number, which is hexadecimal.
  EXPECT_EQ(session.Ask("0 GetHWND"), "0 HWND " + std::to_string(reinterpret_cast<uint32_t>(search.frames[0])));
  debugger.Send("0 QUIT");
  EXPECT_EQ(session.Finish().exitCode, 1u);
}

// Nothing of the program runs while it waits for events: the main loop's
// socket poll takes the BREAK, and the idle poller stops at its next round.
TEST(LocalDebuggee, ABreakAskedWhileTheProgramWaitsForEventsStopsAtTheNextPoll) {
  TestDebugger debugger;
  LISTEN_OR_FAIL(debugger, "127.0.0.1", LocalDebuggerPort());
  Session session(debugger, "", "qvt_debuggee_idle");
  ASSERT_TRUE(session.Connect());
  debugger.Send("0 RUN");
  // Bears 1 because RUN has already moved the count; the stop that follows has the same number.
  debugger.Send("1 BREAK");
  EXPECT_EQ(session.Expect(), "1 BREAK");
  debugger.Send("1 QUIT");
  EXPECT_EQ(session.Finish().exitCode, 1u);
}

TEST(LocalDebuggee, ADebuggerThatGoesAwayEndsTheProgramWithOne) {
  TestDebugger debugger;
  LISTEN_OR_FAIL(debugger, "127.0.0.1", LocalDebuggerPort());
  Session session(debugger, "plain");
  ASSERT_TRUE(session.Connect());
  // No QUIT is sent, so the loss of the connection alone has to end the program.
  debugger.Hang();
  EXPECT_EQ(session.Finish().exitCode, 1u);
}

TEST(WireDebuggee, AnAddressConnectsOverTcpEvenWhenItNamesTheLoopback) {
  // The program is given the name or address as its second argument, while the listener gets a
  // numeric address in both rounds. Each round waits for the program to end before the next one
  // listens on the same port.
  for (const char* address : {"127.0.0.2", "localhost"}) {
    TestDebugger debugger;
    LISTEN_OR_FAIL(debugger, std::string(address) == "localhost" ? "127.0.0.1" : address, kWirePort);
    Session session(debugger, std::string("plain ") + address);
    ASSERT_TRUE(session.Connect()) << address;
    EXPECT_EQ(session.Ask("0 GetHWND"), "0 HWND 0");
    debugger.Send("0 QUIT");
    EXPECT_EQ(session.Finish().exitCode, 1u);
  }
}

// Stops before the second port number, which the tests add from LocalDebuggerPort where they
// compare the whole sentence.
const char kFirewallText[] =
    "[dialog] Cannot connect to the debugger: The debug application cannot connect back to the Pelm IDE.  "
    "This is mostly likely due to a software firewall or packet filter not allowing localhost network "
    "traffic on ports 13897 or ";

TEST(CannotConnect, WithoutAnAddressTheUserMayCancelAndTheProgramEndsWithOne) {
  if (!FixedPortsAllowed()) GTEST_SKIP() << "runs under its own ctest entry, which holds the port's lock";
  RunOptions options = Quick();
  // Picks the answer to the dialog, so the run needs no user. Nothing listens in this test, so the
  // connection fails and the dialog comes up.
  options.environment = {{"QVTEST_DIALOG", "cancel"}};
  ImageRun run = RunImage("qvt_debuggee", "plain", options);
  EXPECT_EQ(run.exitCode, 1u) << run.output;
  EXPECT_NE(run.output.find(kFirewallText + std::to_string(LocalDebuggerPort()) + "."), std::string::npos)
      << run.output;
}

TEST(CannotConnect, RetryConnectsOnceTheDebuggerListens) {
  if (!FixedPortsAllowed()) GTEST_SKIP() << "runs under its own ctest entry, which holds the port's lock";
  RunOptions options = Quick();
  options.environment = {{"QVTEST_DIALOG", "retry"}};
  // Started without waiting for its end, because the test has to act while the program is still
  // trying to connect.
  StartedImage image("qvt_debuggee", "plain", options);
  // Listening only once the program asked: its first attempt was refused,
  // and the retry that follows the answer, or the next one, connects.
  ASSERT_TRUE(image.AwaitOutput("[dialog] Cannot connect to the debugger", kAcceptMilliseconds))
      << image.Finish().output;
  TestDebugger debugger;
  std::string reason;
  // The port is opened after the dialog text was seen; opening it earlier would let the first
  // attempt succeed and leave the retry untested.
  ASSERT_TRUE(debugger.Listen("127.0.0.1", LocalDebuggerPort(), &reason)) << reason;
  std::string line;
  ASSERT_TRUE(debugger.Accept(kAcceptMilliseconds)) << image.Finish().output;
  ASSERT_TRUE(debugger.ReadLine(&line));
  EXPECT_EQ(line, "0 BREAK");
  debugger.Send("0 QUIT");
  ImageRun run = image.Finish();
  EXPECT_EQ(run.exitCode, 1u);
  EXPECT_NE(run.output.find(kFirewallText), std::string::npos) << run.output;
}

TEST(CannotConnect, WithAnAddressTheProgramSaysItWillExitAndEndsWithOne) {
  if (!FixedPortsAllowed()) GTEST_SKIP() << "runs under its own ctest entry, which holds the port's lock";
  // No listener is opened for 127.0.0.3. The text expected here differs from the firewall one and
  // offers no other attempt: the program says that it will exit, and does.
  ImageRun run = RunImage("qvt_debuggee", "plain 127.0.0.3", Quick());
  EXPECT_EQ(run.exitCode, 1u) << run.output;
  EXPECT_NE(run.output.find("[dialog] Cannot connect to the debugger: Since we could not locate the target IDE "
                            "to start a debug session, this application will now exit."),
            std::string::npos)
      << run.output;
}

}  // namespace
