#include "graphics/pictures/Picture.h"

#include <gtest/gtest.h>

#include "graphics/GraphicsTestClasses.h"
#include "graphics/drawing/GraphicsObject.h"

namespace {

class PictureTest : public testing::Test {
 protected:
  void SetUp() override { EnsureGraphicsClasses(); }
};

RuntimeObject* FilledPicture(int32_t width, int32_t height, uint32_t color) {
  RuntimeObject* picture = newPicture(width, height, 32);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  graphicsForeColorSetter(g, 0, color);
  RuntimeGraphicsFillRect(g, 0, 0, width, height);
  RuntimeUnlockObject(g);
  return picture;
}

uint32_t PixelOf(RuntimeObject* picture, int32_t x, int32_t y) {
  RuntimeObject* g = pictureGraphicsGetter(picture);
  uint32_t pixel = graphicsPixelGetter(g, x, y);
  RuntimeUnlockObject(g);
  return pixel;
}

TEST_F(PictureTest, DrawsThroughItsCachedGraphics) {
  RuntimeObject* picture = FilledPicture(20, 10, 0x00336699);
  EXPECT_EQ(pictureWidthGetter(picture), 20);
  EXPECT_EQ(pictureHeightGetter(picture), 10);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  RuntimeObject* again = pictureGraphicsGetter(picture);
  EXPECT_EQ(g, again);
  EXPECT_EQ(graphicsForeColorGetter(g), 0x00336699u);
  EXPECT_EQ(PixelOf(picture, 19, 9), 0x00336699u);
  graphicsForeColorSetter(g, 0, 0x00FF0000);
  RuntimeGraphicsFillRect(g, 2, 3, 4, 5);
  EXPECT_EQ(PixelOf(picture, 2, 3), 0x00FF0000u);
  EXPECT_EQ(PixelOf(picture, 5, 7), 0x00FF0000u);
  EXPECT_EQ(PixelOf(picture, 6, 7), 0x00336699u);
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(again);
  RuntimeUnlockObject(picture);
}

TEST_F(PictureTest, VectorPictureKeepsItsSizeAndHasNoGraphics) {
  RuntimeObject* picture = newPicture(30, 40, 0);
  EXPECT_EQ(pictureWidthGetter(picture), 30);
  EXPECT_EQ(pictureHeightGetter(picture), 40);
  EXPECT_EQ(pictureGraphicsGetter(picture), nullptr);
  RuntimeUnlockObject(picture);
}

// White in the mask lets the target show through; white pixels of a
// picture without mask only when it is transparent.
TEST_F(PictureTest, MaskAndTransparencyDecideWhatIsDrawn) {
  RuntimeObject* target = FilledPicture(10, 10, 0x000000FF);
  RuntimeObject* source = FilledPicture(10, 10, 0x00FFFFFF);
  RuntimeObject* targetGraphics = pictureGraphicsGetter(target);
  RuntimeGraphicsDrawPicture(targetGraphics, source, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
  EXPECT_EQ(PixelOf(target, 4, 4), 0x00FFFFFFu);

  RuntimeObject* blue = FilledPicture(10, 10, 0x000000FF);
  RuntimeObject* blueGraphics = pictureGraphicsGetter(blue);
  pictureTransparentSetter(source, 0, 1);
  RuntimeGraphicsDrawPicture(blueGraphics, source, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
  EXPECT_EQ(PixelOf(blue, 4, 4), 0x000000FFu);

  RuntimeObject* green = FilledPicture(10, 10, 0x0000FF00);
  EXPECT_EQ(pictureMaskGetter(green, false), nullptr);
  RuntimeObject* mask = pictureMaskGetter(green, true);
  ASSERT_NE(mask, nullptr);
  RuntimeObject* maskGraphics = pictureGraphicsGetter(mask);
  graphicsForeColorSetter(maskGraphics, 0, 0x00FFFFFF);
  RuntimeGraphicsFillRect(maskGraphics, 0, 0, 5, 10);
  RuntimeGraphicsDrawPicture(blueGraphics, green, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
  EXPECT_EQ(PixelOf(blue, 2, 4), 0x000000FFu);
  EXPECT_EQ(PixelOf(blue, 7, 4), 0x0000FF00u);
  for (RuntimeObject* object : {targetGraphics, blueGraphics, maskGraphics, mask, green, blue, source, target})
    RuntimeUnlockObject(object);
}

}  // namespace
