#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

using Log = std::vector<std::string>;

// Real keys reach the front window: runs in the serial entry.
TEST(TexteditImageDesktop, TypedKeysReachTheThreeControlsThroughMaskKeyDownAndTextChange) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "sends real input: runs alone, as its own test entry";
  ImageRun run = RunImage("qvt_textedit_typing");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const Log expected = {
      "Typing 1A2 into Digits", "Digits GotFocus", "Digits KeyDown 49", "Digits TextChange 1", "Digits KeyDown 97",
      "Digits ValidationError 1a", "Digits ValidationError at 2", "Digits KeyDown 50", "Digits TextChange 12",
      "Digits shows 12", "Typing HI into Name", "Digits LostFocus", "Name GotFocus", "Name KeyDown 104",
      "Name TextChange h", "Name KeyDown 105", "Name TextChange hi", "Name shows hi",
      "Typing AB, Return, C into Notes", "Name LostFocus", "Notes GotFocus", "Notes KeyDown 97",
      "Notes TextChange a", "Notes KeyDown 98", "Notes TextChange ab", "Notes KeyDown 13",
      "Notes TextChange ab\\r", "Notes KeyDown 99", "Notes TextChange ab\\rc", "Notes shows ab\\rc",
      "Notes LostFocus"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
}

}  // namespace
