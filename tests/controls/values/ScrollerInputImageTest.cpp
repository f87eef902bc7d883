#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

using Log = std::vector<std::string>;

// Real clicks, drags and wheel turns reach the front window: runs in the
// serial entry. A notch of the wheel is three lines: the tall bar moves by
// three line steps of 2 once its MouseWheel leaves it the wheel, the upright
// slider by three of 1, and a bar across the wheel stays.
TEST(ControlsDesktopScrollers, ClicksDragsAndTheWheelFireValueChangedOnceEachAndLiveScrollFiresWhileDragging) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "sends real input: runs alone, as its own test entry";
  ImageRun run = RunImage("qvt_controls_scrollers_input");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const Log expected = {"right arrow",
                        "Bar ValueChanged 0",
                        "  now 1",
                        "track",
                        "Bar ValueChanged 1",
                        "  now 11",
                        "slider channel",
                        "Slider ValueChanged 0",
                        "  now 1",
                        "Bar ValueChanged 11",
                        "  now 0",
                        "drag",
                        "Bar ValueChanged",
                        "Bar ValueChanged 40",
                        "  now 0",
                        "live drag",
                        "Bar ValueChanged",
                        "Bar ValueChanged",
                        "wheel taken",
                        "Tall MouseWheel x 8",
                        "  y 70",
                        "  deltaX 0",
                        "  deltaY 3",
                        "wheel left",
                        "Tall MouseWheel x 8",
                        "  y 70",
                        "  deltaX 0",
                        "  deltaY 3",
                        "Tall ValueChanged 0",
                        "  now 6",
                        "slider wheel",
                        "Upright ValueChanged 0",
                        "  now 3",
                        "wheel across the first bar"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

}  // namespace
