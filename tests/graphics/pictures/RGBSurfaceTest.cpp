/*
 * Tests the RGBSurface exports on small pictures: pixel access, lifetime, seed fill and colour
 * transforms. A test fills a picture with the support helpers, takes its surface, calls an export
 * and reads pixels back through the surface or a later draw. A refused seed fill or transform
 * returns normally, so the test reads the class or message of the last raised exception and then
 * checks that the pixels are unchanged.
 */
#include "graphics/pictures/RGBSurface.h"

#include <gtest/gtest.h>

#include "core/exceptions/Raise.h"
#include "graphics/pictures/PictureTestSupport.h"
#include "values/arrays/ArrayElementOps.h"

namespace {

// An ArrayRef gives its array back by unlocking the object header, because a plain delete would
// bypass the runtime's own release.
struct ArrayUnlocker {
  void operator()(ArrayObject* array) const { RuntimeUnlockObject(&array->header); }
};
using ArrayRef = std::unique_ptr<ArrayObject, ArrayUnlocker>;

// An Integer array of the upper bound whose element i is f(i).
template <typename F>
ArrayRef Map(int32_t upperBound, F f) {
  ArrayRef map(CreateArray(1, RuntimeArray::kInteger, upperBound));
  auto* data = static_cast<int32_t*>(map->data);
  // The bound is the last index, not the length, so Map(255, f) fills 256 elements, one for each
  // byte value.
  for (int32_t i = 0; i <= upperBound; ++i) data[i] = f(i);
  return map;
}

class RGBSurfaceTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsurePictureTestClasses();
    // The record of the last exception lives outside the fixture, so one left by an earlier test
    // could satisfy a check here if it stayed.
    ClearLastRaisedException();
  }
};

TEST_F(RGBSurfaceTest, GetsAndSetsPixelsAtEachDepthAndNothingOutside) {
  // At 16 bits a channel keeps its top five bits, so 0xFF reads back as 0xF8. At 32 bits the top
  // byte written, 0x80, reads back as 0.
  struct Row {
    int32_t depth;
    uint32_t written, read;
  } rows[] = {{16, 0x00FFFFFF, 0x00F8F8F8}, {24, 0x00112233, 0x00112233}, {32, 0x80112233, 0x00112233}};
  for (const Row& row : rows) {
    ObjectRef picture = FilledPicture(3, 2, row.depth, 0);
    ObjectRef surface(pictureRGBSurfaceGetter(picture.get(), 0));
    ASSERT_NE(surface, nullptr) << row.depth;
    rgbSurfaceSetPixel(surface.get(), 2, 1, row.written);
    EXPECT_EQ(rgbSurfaceGetPixel(surface.get(), 2, 1), row.read) << row.depth;
    // Column 3 is one past the width of 3, so the write must be dropped and the read must give 0,
    // the same as for column -1.
    rgbSurfaceSetPixel(surface.get(), 3, 1, 0x00FFFFFF);
    EXPECT_EQ(rgbSurfaceGetPixel(surface.get(), 3, 1), 0u);
    EXPECT_EQ(rgbSurfaceGetPixel(surface.get(), -1, 0), 0u);
    EXPECT_EQ(rgbSurfaceGetPixel(surface.get(), 0, 1), 0u);
  }
  // A picture of depth 8 or 0 has no RGBSurface, and the getter answers null.
  ObjectRef eight(newPicture(3, 2, 8));
  EXPECT_EQ(pictureRGBSurfaceGetter(eight.get(), 0), nullptr);
  ObjectRef vector(newPicture(3, 2, 0));
  EXPECT_EQ(pictureRGBSurfaceGetter(vector.get(), 0), nullptr);
}

// The surface holds its picture: the pixels stay reachable after the
// caller's last reference to the picture goes.
TEST_F(RGBSurfaceTest, KeepsItsPictureAlive) {
  ObjectRef surface;
  {
    ObjectRef picture = FilledPicture(2, 2, 32, 0x00ABCDEF);
    surface.reset(pictureRGBSurfaceGetter(picture.get(), 0));
  }
  EXPECT_EQ(rgbSurfaceGetPixel(surface.get(), 1, 1), 0x00ABCDEFu);
}

// Writes through the surface count as changes: a Transparent picture made
// white through it is drawn with the new white.
TEST_F(RGBSurfaceTest, WritesAreSeenByTransparentDrawing) {
  ObjectRef source = FilledPicture(2, 1, 32, 0);
  pictureTransparentSetter(source.get(), 0, 1);
  ObjectRef first = FilledPicture(2, 1, 32, 0x00FF0000);
  // Drawing once before the write matters: a later draw that reused anything worked out from the
  // black pixels would fail the checks on the second target.
  DrawWhole(first.get(), source.get());
  EXPECT_EQ(SurfacePixel(first.get(), 0, 0), 0u);
  {
    ObjectRef surface(pictureRGBSurfaceGetter(source.get(), 0));
    rgbSurfaceSetPixel(surface.get(), 0, 0, 0x00FFFFFF);
  }
  ObjectRef second = FilledPicture(2, 1, 32, 0x00FF0000);
  DrawWhole(second.get(), source.get());
  // The pixel made white now lets the red target show, while its black neighbour still covers it.
  EXPECT_EQ(SurfacePixel(second.get(), 0, 0), 0x00FF0000u);
  EXPECT_EQ(SurfacePixel(second.get(), 1, 0), 0u);
}

TEST_F(RGBSurfaceTest, SeedFillStopsAtOtherColoursAndRefusesASeedOutside) {
  ObjectRef picture = FilledPicture(6, 3, 24, 0x00FFFFFF);
  // A black column at x = 3, as high as the picture, parts the white into columns 0 to 2 and 4 to
  // 5, so a fill from (0,0) must not reach (4,1).
  FillPicture(picture.get(), 0, 3, 0, 1, 3);
  ObjectRef surface(pictureRGBSurfaceGetter(picture.get(), 0));
  rgbSurfaceSeedFill(surface.get(), 0, 0, 0x000000FF);
  EXPECT_EQ(rgbSurfaceGetPixel(surface.get(), 2, 2), 0x000000FFu);
  EXPECT_EQ(rgbSurfaceGetPixel(surface.get(), 3, 1), 0u);
  EXPECT_EQ(rgbSurfaceGetPixel(surface.get(), 4, 1), 0x00FFFFFFu);
  // Column 6 is one past the last. The fill colour is black, so a fill that ran anyway would show
  // at (5,0).
  rgbSurfaceSeedFill(surface.get(), 6, 0, 0);
  EXPECT_STREQ(LastRaisedException().className, "OutOfBoundsException");
  EXPECT_EQ(rgbSurfaceGetPixel(surface.get(), 5, 0), 0x00FFFFFFu);
}

// Refused transforms leave every pixel as it was.
TEST_F(RGBSurfaceTest, TransformChecksItsMapsAndDepthFirst) {
  ObjectRef picture = FilledPicture(2, 2, 24, 0x00102030);
  ObjectRef surface(pictureRGBSurfaceGetter(picture.get(), 0));
  ArrayRef invert = Map(255, [](int32_t i) { return 255 - i; });
  // Bound 254 gives 255 elements, one short. It is passed as the green map, between two good ones,
  // so a check of the first map alone would miss it.
  ArrayRef short254 = Map(254, [](int32_t i) { return i; });
  rgbSurfaceTransformRGB(surface.get(), invert.get(), short254.get(), invert.get());
  EXPECT_STREQ(LastRaisedException().className, "UnsupportedFormatException");
  EXPECT_STREQ(LastRaisedException().message, "Transform map UBound must be 255, not 254");
  rgbSurfaceTransformRGB(surface.get(), invert.get(), nullptr, invert.get());
  EXPECT_STREQ(LastRaisedException().className, "NilObjectException");
  // One read covers both refusals: had either call applied its good maps, this pixel would have
  // changed.
  EXPECT_EQ(rgbSurfaceGetPixel(surface.get(), 1, 1), 0x00102030u);
  // One map serves all three channels: 255 - 0x10 is 0xEF, 255 - 0x20 is 0xDF and 255 - 0x30 is
  // 0xCF.
  rgbSurfaceTransform(surface.get(), invert.get());
  EXPECT_EQ(rgbSurfaceGetPixel(surface.get(), 1, 1), 0x00EFDFCFu);

  // 0xF8 fits in five bits without loss, so the pixel can be compared exactly after the refused
  // transform.
  ObjectRef sixteen = FilledPicture(2, 2, 16, 0x00F80000);
  ObjectRef low(pictureRGBSurfaceGetter(sixteen.get(), 0));
  rgbSurfaceTransform(low.get(), invert.get());
  EXPECT_STREQ(LastRaisedException().message, "Transform depth must be 24 or 32, not 16");
  EXPECT_EQ(rgbSurfaceGetPixel(low.get(), 0, 0), 0x00F80000u);
}

}  // namespace
