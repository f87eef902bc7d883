#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

using Log = std::vector<std::string>;

struct ClosingCase {
  const char* name;
  Log expected;
};

class ListboxClosingDesktop : public testing::TestWithParam<ClosingCase> {};

// A handler of the list's cell editor that closes the window from real
// input ends the program cleanly, with nothing reading the freed list: the
// entry runs under Wine's heap checks, which report such reads.
TEST_P(ListboxClosingDesktop, AHandlerThatClosesTheWindowLeavesNothingWorkingOnTheFreedList) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "sends real input: runs alone, as its own test entry";
  RunOptions options;
  options.environment = {{"QVT_CLOSING", GetParam().name}};
  ImageRun run = RunImage("qvt_listbox_closing", "", options);
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_EQ(OutputLines(run.output), GetParam().expected) << run.output;
  EXPECT_EQ(run.output.find(":heap:"), std::string::npos) << run.output;
}

const Log kClosed = {"  closing the window", "window closed"};

Log Closed(const char* event) {
  Log lines = {event};
  lines.insert(lines.end(), kClosed.begin(), kClosed.end());
  return lines;
}

INSTANTIATE_TEST_SUITE_P(Handlers, ListboxClosingDesktop,
                         testing::Values(ClosingCase{"keydown", Closed("CellKeyDown Return")},
                                         ClosingCase{"keydown-taken", Closed("CellKeyDown Return")},
                                         ClosingCase{"action", Closed("CellAction")},
                                         ClosingCase{"textchange", Closed("CellTextChange")},
                                         ClosingCase{"lostfocus", Closed("CellLostFocus")}),
                         [](const testing::TestParamInfo<ClosingCase>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             if (*c != '-') name += *c;
                           return name;
                         });

}  // namespace
