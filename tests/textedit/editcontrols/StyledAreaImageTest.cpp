#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"
#include "graphics/printing/PrintingTestSupport.h"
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

// The same text printed on the session's PDF queue: the red run lands inside
// the block, an inch in from the corner and four inches wide.
TEST(StyledAreaPrintImage, TheAreaPrintsABlockOnAPrinterPage) {
  if (!std::getenv("QV_TEST_PRINT_IMAGE")) GTEST_SKIP() << "needs the front window, so runs alone as its own test entry";
  if (PrintedFolder().empty()) GTEST_SKIP() << "the session has no PDF queue (tools/print-queue)";
  RemovePrintedPdfs("QV Styled Area");
  RunOptions options;
  options.environment = {{"QV_STYLED_PRINT", "1"}};
  ImageRun run = RunImage("qvt_textedit_styled_area", "", options);
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_EQ(OutputLines(run.output).back(), "printed, end 1") << run.output;
  std::vector<std::string> pdfs = WaitForPrintedPdfs("QV Styled Area");
  ASSERT_EQ(pdfs.size(), 1u);
  std::vector<PixelImage> pages = PdfPages(pdfs[0]);
  ASSERT_GE(pages.size(), 1u);
  int32_t inside = 0, outside = 0;
  for (int32_t y = 0; y < pages[0].height; ++y)
    for (int32_t x = 0; x < pages[0].width; ++x) {
      uint32_t c = pages[0].At(x, y);
      bool red = (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60;
      if (!red) continue;
      (x >= 72 && x < 360 && y >= 72 && y < 216 ? inside : outside)++;
    }
  EXPECT_GT(inside, 30);
  EXPECT_EQ(outside, 0);
}

}  // namespace
