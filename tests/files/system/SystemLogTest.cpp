/*
 * Follows debug log messages to their two destinations, a linked debugger and the system's
 * debugging output. The first is seen through a recording sender in this process, the second by
 * running one test of this executable under a capture program and searching its output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageRunner.h"
#include "debugger/DebuggerLink.h"
#include "debugger/DebuggerUserMessage.h"
#include "files/system/SystemExports.h"

namespace {

struct UserMessage {
  int32_t level;
  std::string text;
};
std::vector<UserMessage> gSent;

void Record(int32_t level, const MORVstring& text) {
  gSent.push_back({level, std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength())});
}

TEST(SystemDebugLog, ReachesAnActiveDebuggerWithLevel1007) {
  DebuggerSetUserMessageSender(Record);
  MORVstring text("to the debugger", kEncodingUTF8);
  SystemDebugLogger(nullptr, text.Record());
  EXPECT_TRUE(gSent.empty());  // no link
  DebuggerSetLinkActive(true);
  SystemDebugLogger(nullptr, text.Record());
  QV_System_DebugLog(text.Record());
  SystemDebugLogger(nullptr, nullptr);
  DebuggerSetLinkActive(false);
  DebuggerSetUserMessageSender(nullptr);
  // Two messages from four calls: the one before the link was active and the one with null text
  // send nothing.
  ASSERT_EQ(gSent.size(), 2u);
  EXPECT_EQ(gSent[0].level, 1007);
  EXPECT_EQ(gSent[1].text, "to the debugger");
}

// Run by the next test under the debug-output capture.
TEST(SystemDebugLog, DISABLED_WritesItsMessage) {
  MORVstring text("System debug log on the debugging output", kEncodingUTF8);
  SystemDebugLogger(nullptr, text.Record());
}

TEST(SystemDebugLog, ReachesTheDebuggingOutput) {
  // The first flag allows the disabled test to run. The filter keeps the child to that test alone;
  // without it the child would reach this test too and start another child.
  ImageRun run = RunImage("dbgcap", "files_tests.exe --gtest_also_run_disabled_tests "
                                    "--gtest_filter=SystemDebugLog.DISABLED_WritesItsMessage");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_NE(run.output.find("ODS: System debug log on the debugging output"), std::string::npos) << run.output;
}

}  // namespace
