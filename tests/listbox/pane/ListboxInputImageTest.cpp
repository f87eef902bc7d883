/*
 * Runs the qvt_listbox_input program and compares its exit code and its whole output, line by line
 * and in order, with the expected selection events.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

using Log = std::vector<std::string>;

// Real clicks and keys reach the front window: runs in the serial entry.
TEST(ListboxDesktop, ClicksKeysAShiftClickAndADoubleClickChangeTheSelection) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "sends real input: runs alone, as its own test entry";
  ImageRun run = RunImage("qvt_listbox_input");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  // The Shift-click on row 3 selects rows 1 to 3, yet the reported index stays 1.
  const Log expected = {"Change 1",      "  SelCount 1", "Change 2",      "  SelCount 1",
                        "Change 1",      "  SelCount 1", "Change 1",      "  SelCount 3",
                        "Change 0",      "  SelCount 1", "DoubleClick 0", "ListIndex 0",
                        "window Close"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

}  // namespace
