/*
 * Runs a separate program image that receives real clicks, then checks its exit code and its
 * printed lines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

using Log = std::vector<std::string>;

// Real clicks reach the front window: runs in the serial entry.
TEST(ControlsDesktopPanelsShapesToolbar, ClicksReachTheToggleTheShapesAndOnlyTheShownPage) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "sends real input: runs alone, as its own test entry";
  ImageRun run = RunImage("qvt_controls_panels_shapes_toolbar");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  // The lists are compared element by element, so a missing, extra or reordered line fails the
  // test. One mouse event can fill two entries: "Line MouseDown x 37" is followed by its own line
  // "  y 34".
  const Log expected = {"toggle",         "Action pushed Bold",
                        "Action Bold",    "near the line",
                        "Line MouseDown x 37", "  y 34",
                        "off the line",   "oval",
                        "Oval MouseDown x 20", "  y 20",
                        "rectangle",      "Box MouseDown",
                        "second page",    "Tabs Change"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

}  // namespace
