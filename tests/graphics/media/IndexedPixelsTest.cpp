/*
 * Checks how IndexedPixels turns 32-bit pixels into a palette and rows of indices: exact for a few
 * colours, approximate for thousands, empty for unusable input. PaletteColour takes each index
 * back through the palette, so the tests compare colours and depend on entry order just for the
 * transparent entry.
 */
#include "graphics/media/IndexedPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

uint32_t PaletteColour(const IndexedPixels& indexed, int32_t x, int32_t y) {
  return indexed.Palette()[indexed.Indices()[y * indexed.RowBytes() + x]];
}

// Pixels of a few colours keep them exactly; those below half alpha (127,
// not 128) share the transparent entry, the last; rows keep their stride.
TEST(IndexedPixels, KeepsAFewColoursExactlyAndTheTransparentOnesApart) {
  // Rows are three pixels wide in a stride of four, so 0xDEADBEEF is padding and would add a fifth
  // palette entry if it were read.
  const int32_t stride = 4;
  std::vector<uint32_t> pixels = {0xFFFF0000, 0x7F00FF00, 0x8000FF00, 0xDEADBEEF,  //
                                  0x00FFFFFF, 0xFFFF0000, 0xFF0000FF, 0xDEADBEEF};
  IndexedPixels indexed(pixels.data(), 3, 2, stride);
  ASSERT_EQ(indexed.Palette().size(), 4u);
  EXPECT_EQ(indexed.RowBytes(), 4);
  EXPECT_EQ(indexed.TransparentIndex(), 3);
  EXPECT_EQ(indexed.Palette()[3], 0u);
  EXPECT_EQ(PaletteColour(indexed, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(PaletteColour(indexed, 1, 0), 0u);
  // Half alpha or more comes back fully opaque: 0x8000FF00 becomes 0xFF00FF00.
  EXPECT_EQ(PaletteColour(indexed, 2, 0), 0xFF00FF00u);
  EXPECT_EQ(PaletteColour(indexed, 0, 1), 0u);
  EXPECT_EQ(PaletteColour(indexed, 1, 1), 0xFFFF0000u);
  EXPECT_EQ(PaletteColour(indexed, 2, 1), 0xFF0000FFu);

  // Starts at the second pixel of the second row, red then blue, so no transparent entry is
  // reserved.
  IndexedPixels opaque(pixels.data() + 5, 2, 1, stride);
  EXPECT_EQ(opaque.TransparentIndex(), -1);
  EXPECT_EQ(opaque.Palette().size(), 2u);
}

// 4,096 colours are cut to a palette of 256 whose colours stay near the
// pixels'; 255 beside a transparent pixel.
TEST(IndexedPixels, CutsManyColoursToAPaletteNearThem) {
  for (bool withTransparent : {false, true}) {
    std::vector<uint32_t> pixels;
    // Red and green alone tell the 4,096 pixels apart; x = 1, y = 2 gives 0xFF04080C.
    for (uint32_t y = 0; y < 64; ++y)
      for (uint32_t x = 0; x < 64; ++x) pixels.push_back(0xFF000000 | x * 4 << 16 | y * 4 << 8 | (x ^ y) * 4);
    if (withTransparent) pixels[0] = 0;
    IndexedPixels indexed(pixels.data(), 64, 64, 64);
    ASSERT_EQ(indexed.Palette().size(), 256u) << withTransparent;
    EXPECT_EQ(indexed.TransparentIndex(), withTransparent ? 255 : -1);
    int worst = 0;
    // Skips pixel 0 when it is the transparent one, since its entry would fail the opacity check
    // below.
    for (int32_t i = withTransparent ? 1 : 0; i < 64 * 64; ++i) {
      uint32_t want = pixels[size_t(i)], got = PaletteColour(indexed, i % 64, i / 64);
      EXPECT_EQ(got >> 24, 0xFFu);
      for (int shift = 0; shift < 24; shift += 8)
        worst = std::max(worst, std::abs(int(want >> shift & 0xFF) - int(got >> shift & 0xFF)));
    }
    EXPECT_LE(worst, 40) << withTransparent;
  }
}

// In turn: no pixels, no width, and a row of two pixels that is longer than its stride of one.
TEST(IndexedPixels, NothingToIndexGivesNoPalette) {
  uint32_t pixel = 0xFF123456;
  EXPECT_TRUE(IndexedPixels(nullptr, 1, 1, 1).Palette().empty());
  EXPECT_TRUE(IndexedPixels(&pixel, 0, 1, 1).Palette().empty());
  EXPECT_TRUE(IndexedPixels(&pixel, 2, 1, 1).Palette().empty());
}

}  // namespace
