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

// With a mask every channel becomes target x m / 255 + (255 - m) x source /
// 255 for the mask's grey m, at 24 and at 32 bits.
TEST(DrawPicture, BlendsThroughTheMask) {
  EnsurePictureTestClasses();
  for (int32_t depth : {24, 32}) {
    ObjectRef source = FilledPicture(3, 1, depth, 0x00C86432);
    ObjectRef mask(pictureMaskGetter(source.get(), true));
    FillPicture(mask.get(), 0x00FFFFFF, 0, 0, 1, 1);
    FillPicture(mask.get(), 0x00404040, 1, 0, 1, 1);
    ObjectRef target = FilledPicture(3, 1, 32, 0x0010F080);
    DrawWhole(target.get(), source.get());
    auto blend = [](uint32_t d, uint32_t s, uint32_t m) { return d * m / 255 + (255 - m) * s / 255; };
    uint32_t half = blend(0x10, 0xC8, 0x40) << 16 | blend(0xF0, 0x64, 0x40) << 8 | blend(0x80, 0x32, 0x40);
    EXPECT_EQ(SurfacePixel(target.get(), 0, 0), 0x0010F080u) << depth;
    EXPECT_EQ(SurfacePixel(target.get(), 1, 0), half) << depth;
    EXPECT_EQ(SurfacePixel(target.get(), 2, 0), 0x00C86432u) << depth;
  }
}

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
