#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

// The rows a colour's ink covers on a page: from its first to its last.
struct InkRows {
  int32_t top = INT32_MAX, bottom = -1;
  int32_t Height() const { return bottom < top ? 0 : bottom - top + 1; }
};

// The same text printed on the session's PDF queue: the block lands an inch
// in from the corner and four inches wide, and its glyphs have their sizes
// in points on paper: the ascenders of the black 12-point words and of the
// red 16-point ones (neither has a descender) about 0.7 of their size, in
// their sizes' ratio.
TEST(StyledAreaPrintImage, TheAreaPrintsABlockOnAPrinterPageInItsPointSizes) {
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
  constexpr int32_t kDpi = 288, kInch = kDpi;
  std::vector<PixelImage> pages = PdfPages(pdfs[0], kDpi);
  ASSERT_GE(pages.size(), 1u);
  int32_t inside = 0, outside = 0;
  InkRows red, black;
  for (int32_t y = 0; y < pages[0].height; ++y)
    for (int32_t x = 0; x < pages[0].width; ++x) {
      uint32_t c = pages[0].At(x, y);
      int32_t r = int32_t(c >> 16 & 0xFF), g = int32_t(c >> 8 & 0xFF), b = int32_t(c & 0xFF);
      InkRows* ink = r > 0xC0 && g < 0x60 && b < 0x60 ? &red : r < 0x60 && g < 0x60 && b < 0x60 ? &black : nullptr;
      if (!ink) continue;
      ink->top = std::min(ink->top, y), ink->bottom = std::max(ink->bottom, y);
      (x >= kInch && x < 5 * kInch && y >= kInch && y < 3 * kInch ? inside : outside)++;
    }
  EXPECT_GT(inside, 30 * 16);
  EXPECT_EQ(outside, 0);
  const double points = kDpi / 72.0;
  EXPECT_NEAR(black.Height() / (12 * points), 0.7, 0.1) << black.Height() << " pixels at " << kDpi << " dpi";
  EXPECT_NEAR(red.Height() / (16 * points), 0.7, 0.1) << red.Height() << " pixels at " << kDpi << " dpi";
  EXPECT_NEAR(double(red.Height()) / black.Height(), 16.0 / 12.0, 0.1);
}

}  // namespace
