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

class ControlsClosingDesktop : public testing::TestWithParam<ClosingCase> {};

// A handler that closes its window from real input ends the program cleanly,
// with nothing reading a freed pane or window: the entry runs under Wine's
// heap checks, which report such reads. A CancelClose of an embedded window
// that closes the outer window is asked once more by that close; answering
// true there keeps the window.
TEST_P(ControlsClosingDesktop, AHandlerThatClosesItsWindowLeavesNothingWorkingOnFreedPanes) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "sends real input: runs alone, as its own test entry";
  RunOptions options;
  options.environment = {{"QVT_CLOSING", GetParam().name}};
  ImageRun run = RunImage("qvt_controls_closing", "", options);
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_EQ(OutputLines(run.output), GetParam().expected) << run.output;
  EXPECT_EQ(run.output.find(":heap:"), std::string::npos) << run.output;
}

const Log kCancelClose = {"Close pressed", "Panel CancelClose", "  closing the window", "Panel CancelClose"};

Log Then(Log lines, std::initializer_list<const char*> more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ControlsClosingDesktop,
    testing::Values(ClosingCase{"combo-keydown", {"Combo KeyDown", "  closing the window", "window closed"}},
                    ClosingCase{"popup-wheel", {"Popup MouseWheel", "  closing the window", "window closed"}},
                    ClosingCase{"bar-wheel", {"Bar MouseWheel", "  closing the window", "window closed"}},
                    ClosingCase{"cancelclose", Then(kCancelClose, {"window closed"})},
                    ClosingCase{"cancelclose-cancel", Then(kCancelClose, {"still open", "window closed"})}),
    [](const testing::TestParamInfo<ClosingCase>& info) {
      std::string name;
      for (const char* c = info.param.name; *c; ++c)
        if (*c != '-') name += *c;
      return name;
    });

}  // namespace
