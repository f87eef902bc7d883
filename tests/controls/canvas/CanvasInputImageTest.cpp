/*
 * Runs the canvas input image as a separate process and compares the lines it prints with one
 * exact sequence.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

using Log = std::vector<std::string>;

// Real clicks and keys reach the front window: runs in the serial entry.
TEST(ControlsDesktop, TwoClicksMakeADoubleClickAndTabReachesKeyDownOnlyWithAcceptTabs) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "sends real input: runs alone, as its own test entry";
  ImageRun run = RunImage("qvt_controls_canvas_input");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  // Both presses are reported before the DoubleClick. The first Tab gives no KeyDown line; the
  // second, after GotFocus, arrives as key 9, the tab character.
  const Log expected = {"MouseDown x 60", "MouseDown y 40", "MouseDown x 60",       "MouseDown y 40",
                        "DoubleClick x 60", "DoubleClick y 40", "Tab without AcceptTabs", "GotFocus",
                        "Tab with AcceptTabs", "KeyDown 9"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

}  // namespace
