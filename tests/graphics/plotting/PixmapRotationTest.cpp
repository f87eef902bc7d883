/*
 * Tests rotation of 32-bit pixels at three levels: RotateBits on plain memory, the WeightPixel
 * scaling, and RotatePixMap on drawable bitmaps. The RotateBits tests fill a source Square, turn
 * it into a second one and compare single pixels. Quarter and half turns must move pixels without
 * blending, while other angles are checked for coverage and for the colour at the corners and the
 * centre.
 */
#include "graphics/plotting/PixmapRotation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "graphics/surfaces/DrawableBitmap.h"
#include "support/CaseName.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int32_t kSide = 16;
// Pixel (8,8) is the fixed point of the turns: 16 - 8 is 8 again.
constexpr int32_t kCentre = kSide / 2;

struct Square {
  std::vector<uint32_t> pixels = std::vector<uint32_t>(kSide * kSide, kRotationWhite);
  uint32_t& At(int32_t x, int32_t y) { return pixels[y * kSide + x]; }
  uint32_t* Bits() { return pixels.data(); }
};

// Distinct opaque pixels on a diamond round the centre, white outside it:
// every step of the exact turns keeps the diamond inside the square.
Square Diamond() {
  // A pixel's colour holds its place, so (8,8) is 0xFF080807 and a misplaced pixel cannot pass for
  // another. The diamond spans 2 to 14 on both axes, and 16 minus any of these stays in range.
  Square square;
  for (int32_t y = 0; y < kSide; ++y)
    for (int32_t x = 0; x < kSide; ++x)
      if (std::abs(x - kCentre) + std::abs(y - kCentre) <= 6) square.At(x, y) = 0xFF000000u | (x << 16) | (y << 8) | 7;
  return square;
}

// Row lengths are given in bytes: 16 pixels of 4 bytes make 64. The source goes in through a
// writable pointer, so tests that compare with it later take a copy first.
void Rotate(Square* source, Square* destination, uint32_t mode, double angle) {
  RotateBits(source->Bits(), kSide * 4, destination->Bits(), kSide * 4, kSide, kSide, mode, angle);
}

TEST(PixmapRotation, AngleZeroCopies) {
  Square source = Diamond(), kept = source, destination;
  Rotate(&source, &destination, kRotateRepeatEdges, 0);
  EXPECT_EQ(destination.pixels, kept.pixels);
}

struct TurnCase {
  const char* name;
  double angle;
  // Where the pixel at (x, y) lands.
  int32_t (*toX)(int32_t x, int32_t y);
  int32_t (*toY)(int32_t x, int32_t y);
};

// For the pixel at (10,8), the quarter turn lands it at (8,6), the turn back at (8,10) and the
// half turn at (6,8).
const TurnCase kTurns[] = {
    {"Quarter turn", kPi / 2, [](int32_t, int32_t y) { return y; }, [](int32_t x, int32_t) { return kSide - x; }},
    {"Quarter turn back", -kPi / 2, [](int32_t, int32_t y) { return kSide - y; }, [](int32_t x, int32_t) { return x; }},
    {"Half turn", kPi, [](int32_t x, int32_t) { return kSide - x; }, [](int32_t, int32_t y) { return kSide - y; }},
};

class ExactTurns : public testing::TestWithParam<TurnCase> {};

// Whole shears move whole pixels: every pixel lands unblended.
TEST_P(ExactTurns, MoveEveryPixelWhole) {
  Square source = Diamond(), kept = source, destination;
  Rotate(&source, &destination, kRotateRepeatEdges, GetParam().angle);
  std::set<uint32_t> values(kept.pixels.begin(), kept.pixels.end());
  for (int32_t y = 0; y < kSide; ++y)
    for (int32_t x = 0; x < kSide; ++x) {
      // A value not found in the source would mean that two pixels were blended.
      EXPECT_TRUE(values.count(destination.At(x, y))) << x << "," << y << " " << std::hex << destination.At(x, y);
      // White pixels are skipped because their target may lie outside: x = 0 would map to 16.
      if (kept.At(x, y) == kRotationWhite) continue;
      EXPECT_EQ(destination.At(GetParam().toX(x, y), GetParam().toY(x, y)), kept.At(x, y)) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ExactTurns, testing::ValuesIn(kTurns), CaseName());

TEST(PixmapRotation, WhiteningFillsWhatNoSourcePixelReaches) {
  Square source, destination;
  std::fill(source.pixels.begin(), source.pixels.end(), 0);
  // The marker colour occurs nowhere in the source, so if it is still there after the turn, that
  // destination pixel was not written.
  std::fill(destination.pixels.begin(), destination.pixels.end(), 0x12345678);
  Rotate(&source, &destination, kRotateWhitenUncovered, kPi / 6);
  EXPECT_EQ(destination.At(0, 0), kRotationWhite);
  EXPECT_EQ(destination.At(kSide - 1, kSide - 1), kRotationWhite);
  EXPECT_EQ(destination.At(kCentre, kCentre), 0u);
  for (uint32_t pixel : destination.pixels) EXPECT_NE(pixel, 0x12345678u);
}

// The three high bytes scale, the low byte is dropped; nearly none gives 0,
// nearly all the pixel itself.
TEST(PixmapRotation, WeightPixelScalesTheHighBytes) {
  // Products are cut, not rounded: 255 * 0.5 = 127.5 gives 0x7F.
  EXPECT_EQ(WeightPixel(0xFF804020, 0.5), 0x7F402000u);
  EXPECT_EQ(WeightPixel(0xFF804020, 0.97), 0xFF804020u);
  // Between 0.96 and 0.97 the result changes from scaled to whole: here 255 * 0.96 = 244.8 gives
  // 0xF4 and the low byte is lost, while 0.97 keeps all four bytes.
  EXPECT_EQ(WeightPixel(0xFF804020, 0.96), 0xF47A3D00u);
  EXPECT_EQ(WeightPixel(0xFF804020, 0.003), 0u);
  // 255 * 0.0039 is about 0.99, which is cut to 0.
  EXPECT_EQ(WeightPixel(0xFF804020, 0.0039), 0x00000000u);
}

TEST(PixmapRotation, SurfacesOfDifferentSizesAreLeftAlone) {
  auto* square = static_cast<DrawableBitmap*>(NewDrawableBitmap(32, 10, 10));
  auto* tall = static_cast<DrawableBitmap*>(NewDrawableBitmap(32, 10, 12));
  std::vector<uint8_t> before(square->Bits(), square->Bits() + square->RowBytes() * 10);
  // Only the heights differ, 10 against 12. Both orders are tried, so neither the source nor the
  // destination may be the larger one.
  EXPECT_EQ(RotatePixMap(square, tall, kRotateRepeatEdges, 1.0), kRotationSizesDiffer);
  EXPECT_EQ(RotatePixMap(tall, square, kRotateRepeatEdges, 1.0), kRotationSizesDiffer);
  EXPECT_EQ(std::vector<uint8_t>(square->Bits(), square->Bits() + square->RowBytes() * 10), before);
  EXPECT_EQ(tall->Bits()[0], 0xFF);  // still white
  auto* other = static_cast<DrawableBitmap*>(NewDrawableBitmap(32, 10, 10));
  EXPECT_EQ(RotatePixMap(square, other, kRotateRepeatEdges, 1.0), kRotated);
  // The bitmaps are held by use count, so each is let go with DropUse and not deleted.
  for (Drawable* surface : {static_cast<Drawable*>(square), static_cast<Drawable*>(tall), static_cast<Drawable*>(other)})
    surface->DropUse();
}

}  // namespace
