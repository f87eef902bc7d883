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

// Each typed key reaches the combo box's KeyDown once, and the one it takes
// (q) never reaches the field; the rows it suggests for "ap" are apple and
// apricot, in that order. The wheel over its inner edit and a press on it
// reach its handlers (the horizontal one at the pointer too, which Wine's
// message leaves in the edit's own coordinates), and a press that MouseDown
// takes is followed by its MouseUp. The popup menu's wheel moves its row only when MouseWheel leaves it.
TEST(ControlsDesktopPopupInput, ComboKeysWheelAndPressesReachTheirHandlersOnce) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "sends real input: runs alone, as its own test entry";
  ImageRun run = RunImage("qvt_controls_combo_input");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const Log expected = {"click in the edit",  "Combo MouseDown x 30", "  y 12",
                        "Combo KeyDown 97",   "Combo TextChanged",    "  text a",
                        "Combo KeyDown 112",  "Combo TextChanged",    "  text ap",
                        "Combo KeyDown 113",  "suggestions 2",        "Combo KeyDown 31",
                        "Combo TextChanged",  "  text apple",         "Combo KeyDown 31",
                        "Combo TextChanged",  "  text apricot",       "Combo KeyDown 13",
                        "Combo TextChanged",  "  text apricot",       "  text apricot",
                        "wheel over the edit", "Combo MouseWheel x 30", "  y 12",
                        "  deltaX 0",         "  deltaY -3",          "Combo MouseWheel x 30",
                        "  y 12",             "  deltaX 3",         "  deltaY 0",           "press taken",
                        "Combo MouseDown x 30", "  y 12",             "Combo MouseUp x 40",
                        "  y 15",             "popup",                "Popup Change 0",
                        "  text one",         "wheel taken",          "Popup MouseWheel x 50",
                        "  y 12",             "  deltaX 0",           "  deltaY 3",
                        "wheel left",         "Popup MouseWheel x 50", "  y 12",
                        "  deltaX 0",         "  deltaY 3",           "Popup Change 1",
                        "  text two"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

}  // namespace
