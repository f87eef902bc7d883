#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

using Log = std::vector<std::string>;

// Real clicks and keys reach the front window: runs in the serial entry.
TEST(ControlsDesktopPopupInput, PicksAndKeysFireChangeAndACancelledListReturnsToItsRow) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "sends real input: runs alone, as its own test entry";
  ImageRun run = RunImage("qvt_controls_popup_input");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  // One Down in a dropped list moves it one row, and the move is the change.
  const Log expected = {"open",           "escape",         "Popup Change 0",      "  text one",
                        "open for keys",  "down",           "Popup Change 1",      "  text two",
                        "return",         "open again",     "third row",           "Popup Change 2",
                        "  text three",   "combo arrow",    "second row",          "Combo TextChanged 1",
                        "  text two",     "Combo Change 1", "  text two",          "combo arrow for keys",
                        "down",           "Combo TextChanged 2", "  text three",   "Combo Change 2",
                        "  text three",   "return"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

}  // namespace
