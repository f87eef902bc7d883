#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

using Log = std::vector<std::string>;

// Real clicks and drags reach the front window: runs in the serial entry.
TEST(ControlsDesktopScrollers, ClicksAndDragsFireValueChangedOnceEachAndLiveScrollFiresWhileDragging) {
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
                        "Bar ValueChanged"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

}  // namespace
