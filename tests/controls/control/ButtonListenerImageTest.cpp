#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

using Log = std::vector<std::string>;

// Real clicks and keys reach the front window: runs in the serial entry.
// One click gives one BN_CLICKED; a taken press reaches no button; the
// check box turns over by itself; Enter presses the default button, whose
// Action closes the window with nothing of the button run afterwards.
TEST(ControlsDesktop, ButtonsTakeRealClicksAndEnterClosesThroughTheDefaultButton) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "sends real input: runs alone, as its own test entry";
  ImageRun run = RunImage("qvt_controls_button_input");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const Log expected = {"Push MouseDown",       "Push Action",         "Push MouseDown taken", "Push MouseUp",
                        "Box MouseDown",        "Box Action checked",  "Box MouseDown",        "Box Action unchecked",
                        "R2 MouseDown",         "R2 Action",           "R1 MouseDown taken",   "R1 MouseUp",
                        "R1 Value 0",           "R2 Value 1",          "Push Action",          "window Close"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

}  // namespace
