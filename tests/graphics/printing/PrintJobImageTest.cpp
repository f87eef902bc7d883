// A packed program prints two pages on the session's PDF queue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageRunner.h"
#include "graphics/printing/PrintingTestSupport.h"

namespace {

constexpr uint32_t kRed = 0xFF0000, kWhite = 0xFFFFFF;

// The front window is the job's name, so this runs alone (its discovered
// copy skips).
TEST(PrintJobImage, TwoPagesLandInOnePdfNamedAfterTheFrontWindow) {
  if (!std::getenv("QV_TEST_PRINT_IMAGE")) GTEST_SKIP() << "needs the front window, so runs alone as its own test entry";
  if (PrintedFolder().empty()) GTEST_SKIP() << "the session has no PDF queue (tools/print-queue)";
  RemovePrintedPdfs("QV Printed Pages");
  ImageRun run = RunImage("qvt_print_job");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  // A4 at 300 dpi without margins, in points.
  EXPECT_EQ(OutputLines(run.output),
            (std::vector<std::string>{"width 595", "height 842", "copies 1", "first page 1", "last page 2147483647",
                                      "printed", "Close"}))
      << run.output;
  std::vector<std::string> pdfs = WaitForPrintedPdfs("QV Printed Pages");
  ASSERT_EQ(pdfs.size(), 1u);
  std::vector<PixelImage> pages = PdfPages(pdfs[0]);
  ASSERT_EQ(pages.size(), 2u);
  const PixelImage& first = pages[0];
  for (int32_t at : {72, 100, 143}) {
    EXPECT_EQ(first.At(at, 100), kRed) << at;
    EXPECT_EQ(first.At(100, at), kRed) << at;
  }
  for (int32_t at : {71, 144}) {
    EXPECT_EQ(first.At(at, 100), kWhite) << at;
    EXPECT_EQ(first.At(100, at), kWhite) << at;
  }
  // The part of the second page that holds the text and the picture.
  PixelImage corner;
  corner.width = corner.height = 288;
  for (int32_t y = 0; y < corner.height; ++y)
    for (int32_t x = 0; x < corner.width; ++x) corner.pixels.push_back(pages[1].At(x, y));
  EXPECT_TRUE(MatchesReferenceImage("graphics", "printed_page", corner, {40, 60}));
}

}  // namespace
