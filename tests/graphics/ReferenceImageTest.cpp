/*
 * Checks that an image survives being written to a PNG and read back, and that the comparison with
 * a reference file honours its tolerance. Both tests use the same small gradient, and the second
 * alters one pixel of it to sit just inside or just outside the limits.
 */
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

#include "support/TestFolder.h"

namespace {

PixelImage Gradient() {
  PixelImage image{4, 3, std::vector<uint32_t>(12)};
  for (uint32_t i = 0; i < 12; ++i) image.pixels[i] = i * 0x102030;
  return image;
}

TEST(ReferenceImage, APngKeepsEveryPixel) {
  TestFolder folder;
  ASSERT_TRUE(WritePng(folder.Path(L"g.png"), Gradient()));
  PixelImage read = ReadPng(folder.Path(L"g.png"));
  EXPECT_EQ(read.width, 4);
  EXPECT_EQ(read.pixels, Gradient().pixels);
  EXPECT_EQ(ReadPng(folder.Path(L"missing.png")).width, 0);
}

// The tolerance counts pixels beyond the channel distance; a failure leaves
// the drawing and its difference map for a look.
TEST(ReferenceImage, AMismatchBeyondTheToleranceFailsAndIsWrittenOut) {
  TestFolder folder;
  ASSERT_TRUE(WritePng(folder.Path(L"g.png"), Gradient()));
  PixelImage drawn = Gradient();
  // Pixel 5 is column 1, row 1 of the 4-wide image. Its value 0x50A0F0 becomes 0x50A0F3, so one
  // channel differs by 3 and nothing carries.
  drawn.pixels[5] += 3;
  EXPECT_TRUE(MatchesPng(folder.Path(L"g.png"), drawn, {3, 0}, folder.Path(L"out")));
  EXPECT_TRUE(MatchesPng(folder.Path(L"g.png"), drawn, {2, 1}, folder.Path(L"out")));
  EXPECT_FALSE(folder.Exists(L"out.actual.png"));
  EXPECT_FALSE(MatchesPng(folder.Path(L"g.png"), drawn, {2, 0}, folder.Path(L"out")));
  EXPECT_EQ(ReadPng(folder.Path(L"out.actual.png")).pixels, drawn.pixels);
  PixelImage difference = ReadPng(folder.Path(L"out.difference.png"));
  ASSERT_EQ(difference.pixels.size(), 12u);
  EXPECT_EQ(difference.At(1, 1), 0xFF0000u);
  EXPECT_NE(difference.At(0, 0), 0xFF0000u);
  // This tolerance would let any 12 pixels pass, so the failure comes from the size alone.
  PixelImage smaller{2, 2, std::vector<uint32_t>(4)};
  EXPECT_FALSE(MatchesPng(folder.Path(L"g.png"), smaller, {255, 100}, folder.Path(L"out")));
}

}  // namespace
