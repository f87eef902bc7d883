// Pictures drawn onto pictures through Graphics, read back pixel by pixel.
#include <gtest/gtest.h>

#include "graphics/pictures/PictureTestSupport.h"
#include "support/CaseName.h"

namespace {

constexpr int32_t kOwn = -10000;

// A 100 x 50 picture whose column x has red x and row y green y.
ObjectRef Ramp() {
  ObjectRef picture(newPicture(100, 50, 32));
  ObjectRef surface(pictureRGBSurfaceGetter(picture.get(), 0));
  for (int32_t y = 0; y < 50; ++y)
    for (int32_t x = 0; x < 100; ++x) rgbSurfaceSetPixel(surface.get(), x, y, uint32_t(x) << 16 | uint32_t(y) << 8);
  return picture;
}

struct ClipCase {
  const char* name;
  int32_t x, y, width, height, sx, sy, sw, sh;
  // Expected: the destination span drawn and its first source column/row.
  int32_t left, right, top, bottom, firstColumn, firstRow;
};

class DrawPictureClip : public testing::TestWithParam<ClipCase> {};

// The target starts blue; a pixel inside the expected span shows the ramp's
// source column and row, one outside stays blue.
TEST_P(DrawPictureClip, CutsTheSourceToThePictureAndTheDestinationInProportion) {
  EnsurePictureTestClasses();
  const ClipCase& c = GetParam();
  ObjectRef ramp = Ramp();
  ObjectRef target = FilledPicture(200, 100, 32, 0x000000FF);
  {
    ObjectRef g(pictureGraphicsGetter(target.get()));
    RuntimeGraphicsDrawPicture(g.get(), ramp.get(), c.x, c.y, c.width, c.height, c.sx, c.sy, c.sw, c.sh);
  }
  if (c.left == c.right) {
    for (int32_t y = 0; y < 100; y += 7)
      for (int32_t x = 0; x < 200; x += 7) ASSERT_EQ(SurfacePixel(target.get(), x, y), 0x000000FFu) << x << "," << y;
    return;
  }
  EXPECT_EQ(SurfacePixel(target.get(), c.left, c.top), uint32_t(c.firstColumn) << 16 | uint32_t(c.firstRow) << 8);
  EXPECT_EQ(SurfacePixel(target.get(), c.right - 1, c.bottom - 1) & 0xFF, 0u);
  if (c.left > 0) EXPECT_EQ(SurfacePixel(target.get(), c.left - 1, c.top), 0x000000FFu);
  EXPECT_EQ(SurfacePixel(target.get(), c.right, c.top), 0x000000FFu);
  EXPECT_EQ(SurfacePixel(target.get(), c.left, c.bottom), 0x000000FFu);
  if (c.top > 0) EXPECT_EQ(SurfacePixel(target.get(), c.left, c.top - 1), 0x000000FFu);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrawPictureClip,
    testing::Values(ClipCase{"DefaultsDrawItWhole", 10, 5, kOwn, kOwn, 0, 0, kOwn, kOwn, 10, 110, 5, 55, 0, 0},
                    ClipCase{"SizeGivenSourceDefaulted", 0, 0, 30, 20, 5, 6, kOwn, kOwn, 0, 30, 0, 20, 5, 6},
                    ClipCase{"NegativeSourceXIsCutProportionally", 0, 0, kOwn, kOwn, -20, 0, kOwn, kOwn, 20, 100, 0,
                             50, 0, 0},
                    ClipCase{"NegativeSourceYIsCut", 0, 0, kOwn, kOwn, 0, -10, kOwn, kOwn, 0, 100, 10, 50, 0, 0},
                    ClipCase{"SourcePastTheRightEdge", 0, 0, 80, 50, 60, 0, 80, 50, 0, 40, 0, 50, 60, 0},
                    ClipCase{"SourcePastTheBottomEdge", 0, 0, 100, 40, 0, 30, 100, 40, 0, 100, 0, 20, 0, 30},
                    ClipCase{"SourceHeightZeroIsSkipped", 0, 0, 100, 50, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0},
                    ClipCase{"SourceWhollyLeftOfThePicture", 0, 0, 50, 50, -200, 0, 100, 50, 0, 0, 0, 0, 0, 0}),
    CaseName());

// A scaled copy doubles each source pixel; a 1:1 copy keeps them exactly.
TEST(DrawPicture, CopiesOneToOneExactlyAndScalesByTheRectangles) {
  EnsurePictureTestClasses();
  ObjectRef ramp = Ramp();
  ObjectRef target = FilledPicture(200, 100, 24, 0);
  DrawWhole(target.get(), ramp.get(), 3, 4);
  for (int32_t y = 0; y < 50; y += 3)
    for (int32_t x = 0; x < 100; x += 3)
      ASSERT_EQ(SurfacePixel(target.get(), x + 3, y + 4), uint32_t(x) << 16 | uint32_t(y) << 8) << x << "," << y;
}

// A copy to another size is stretched with HALFTONE, which averages the
// source pixels under each target pixel.
TEST(DrawPicture, AScaledCopyMatchesItsReference) {
  EnsurePictureTestClasses();
  ObjectRef ramp = Ramp();
  ObjectRef target = FilledPicture(150, 75, 32, 0);
  {
    ObjectRef g(pictureGraphicsGetter(target.get()));
    RuntimeGraphicsDrawPicture(g.get(), ramp.get(), 0, 0, 150, 75, 0, 0, 100, 50);
  }
  EXPECT_TRUE(MatchesReferenceImage("graphics", "halftone_scaled_ramp", PicturePixels(target.get()), {2, 0}));
}

// A colour each depth stores exactly, so that a copy gives it back.
struct DepthCase {
  const char* name;
  int32_t depth;
  uint32_t color;
};

const DepthCase kDepthCases[] = {{"OneBit", 1, 0x000000},     {"FourBits", 4, 0xDD0806},
                                 {"EightBits", 8, 0xCC6633},  {"SixteenBits", 16, 0xFF00FF},
                                 {"TwentyFourBits", 24, 0xC86432}, {"ThirtyTwoBits", 32, 0xC86432}};

uint32_t Blend(uint32_t target, uint32_t source, uint32_t m) {
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8)
    out |= ((target >> shift & 0xFF) * m / 255 + (255 - m) * (source >> shift & 0xFF) / 255) << shift;
  return out;
}

class MaskedCopy : public testing::TestWithParam<DepthCase> {};

// At every depth a picture without a mask covers the target, and one with a
// mask blends every channel as target x m / 255 + (255 - m) x source / 255
// for the mask's grey m: white keeps the target, black takes the picture.
TEST_P(MaskedCopy, BlendsThroughTheMaskAtEveryDepth) {
  EnsurePictureTestClasses();
  const DepthCase& c = GetParam();
  constexpr uint32_t kTarget = 0x0010F080;
  ObjectRef source = FilledPicture(3, 1, c.depth, c.color);
  ObjectRef plain = FilledPicture(3, 1, 32, kTarget);
  DrawWhole(plain.get(), source.get());
  for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(SurfacePixel(plain.get(), x, 0), c.color) << x;
  ObjectRef mask(pictureMaskGetter(source.get(), true));
  FillPicture(mask.get(), 0x00FFFFFF, 0, 0, 1, 1);
  FillPicture(mask.get(), 0x00404040, 1, 0, 1, 1);
  ObjectRef masked = FilledPicture(3, 1, 32, kTarget);
  DrawWhole(masked.get(), source.get());
  EXPECT_EQ(SurfacePixel(masked.get(), 0, 0), kTarget);
  EXPECT_EQ(SurfacePixel(masked.get(), 1, 0), Blend(kTarget, c.color, 0x40));
  EXPECT_EQ(SurfacePixel(masked.get(), 2, 0), c.color);
}

INSTANTIATE_TEST_SUITE_P(Depths, MaskedCopy, testing::ValuesIn(kDepthCases), CaseName());

class TransparentCopy : public testing::TestWithParam<int32_t> {};

// At each depth exactly the pure-white pixels let the target through, also
// after the picture is drawn into again.
TEST_P(TransparentCopy, TakesExactlyTheWhitePixelsAndFollowsARedraw) {
  EnsurePictureTestClasses();
  ObjectRef source = FilledPicture(4, 2, GetParam(), 0x00FFFFFF);
  FillPicture(source.get(), 0, 2, 0, 2, 2);
  pictureTransparentSetter(source.get(), 0, 1);
  ObjectRef target = FilledPicture(4, 2, 32, 0x00FF0000);
  DrawWhole(target.get(), source.get());
  EXPECT_EQ(SurfacePixel(target.get(), 0, 0), 0x00FF0000u);
  EXPECT_EQ(SurfacePixel(target.get(), 1, 1), 0x00FF0000u);
  EXPECT_EQ(SurfacePixel(target.get(), 2, 0), 0u);
  EXPECT_EQ(SurfacePixel(target.get(), 3, 1), 0u);
  FillPicture(source.get(), 0, 0, 1, 1, 1);
  ObjectRef again = FilledPicture(4, 2, 32, 0x0000FF00);
  DrawWhole(again.get(), source.get());
  EXPECT_EQ(SurfacePixel(again.get(), 0, 0), 0x0000FF00u);
  EXPECT_EQ(SurfacePixel(again.get(), 0, 1), 0u);
}

INSTANTIATE_TEST_SUITE_P(Depths, TransparentCopy, testing::Values(1, 4, 8, 16, 24, 32));

}  // namespace
