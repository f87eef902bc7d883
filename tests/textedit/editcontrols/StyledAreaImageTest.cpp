#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageRunner.h"
#include "support/ReferenceImage.h"
#include "support/TestFolder.h"

namespace {

// The program's log as a table, then its two printed blocks against the
// reference (the stand-in's drawing under Wine, whose RichEdit formats
// nothing; a few pixels of antialiased edges may differ).
TEST(StyledAreaImage, AFilledAreaBoldedThroughItsStyledTextLogsItsRunsAndPrintsTwoBlocks) {
  TestFolder folder;
  std::string picture = folder.Utf8(L"blocks.png");
  RunOptions options;
  options.environment = {{"QV_STYLED_PICTURE", picture}};
  ImageRun run = RunImage("qvt_textedit_styled_area", "", options);
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  const std::vector<std::string> expected = {
      "runs 3",
      "run Plain", "  font Arial", "  bold 1", "  size 12", "  colour 0",
      "run  words then ", "  font Arial", "  bold 0", "  size 12", "  colour 0",
      "run red bold words", "  font Arial", "  bold 1", "  size 16", "  colour 16711680",
      "end after the first block 0",
      "end after the second block 1",
      "saved 1"};
  EXPECT_EQ(OutputLines(run.output), expected) << run.output;
  PixelImage blocks = ReadPng(folder.Path(L"blocks.png"));
  ASSERT_GT(blocks.width, 0);
  EXPECT_TRUE(MatchesReferenceImage("textedit", "styled_area_blocks", blocks, {24, 40}));
}

}  // namespace
