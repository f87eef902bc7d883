#include <gtest/gtest.h>

#include <vector>

#include "graphics/media/MediaIO.h"
#include "graphics/media/MediaTestSupport.h"

namespace {

// Every indexed image of the picture, in order.
std::vector<ObjectRef> ImagesOf(RuntimeObject* picture) {
  std::vector<ObjectRef> images;
  for (int32_t i = 0; i < pictureImageCountGetter(picture); ++i) images.emplace_back(pictureIndexedImage(picture, i));
  return images;
}

class MultiImageFiles : public MediaFileTest {
 protected:
  std::vector<ObjectRef> IconsOf(const char* fixture) { return IconPictures(Fixture(fixture)); }
};

// Size, depth, every pixel and every mask pixel alike.
void ExpectSamePicture(RuntimeObject* actual, RuntimeObject* expected, size_t index) {
  ASSERT_TRUE(actual) << index;
  ASSERT_EQ(pictureWidthGetter(actual), pictureWidthGetter(expected)) << index;
  ASSERT_EQ(pictureHeightGetter(actual), pictureHeightGetter(expected)) << index;
  EXPECT_EQ(PictureDepthGetter(actual), PictureDepthGetter(expected)) << index;
  ObjectRef mask(pictureMaskGetter(actual, false)), expectedMask(pictureMaskGetter(expected, false));
  ASSERT_EQ(!mask, !expectedMask) << index;
  for (int32_t y = 0; y < pictureHeightGetter(expected); ++y)
    for (int32_t x = 0; x < pictureWidthGetter(expected); ++x) {
      ASSERT_EQ(PicturePixel(actual, x, y), PicturePixel(expected, x, y)) << index << ": " << x << ", " << y;
      if (mask) ASSERT_EQ(PicturePixel(mask.get(), x, y), PicturePixel(expectedMask.get(), x, y)) << index;
    }
}

// An icon file and a cursor file of the same two images (16 x 16 at 32 bits,
// 32 x 32 at 4 bits) open as one picture holding both, each at its depth with
// its mask, as the icons of the icon file are.
TEST_F(MultiImageFiles, AnIconOrCursorFileGivesEveryImageOfItsDirectory) {
  std::vector<ObjectRef> icons = IconsOf("two-sizes.ico");
  ASSERT_EQ(icons.size(), 2u);
  for (const char* fixture : {"two-sizes.ico", "two-sizes.cur"}) {
    SCOPED_TRACE(fixture);
    ObjectRef picture(FolderItemOpenImage(Fixture(fixture).get()));
    ASSERT_TRUE(picture);
    ASSERT_EQ(pictureImageCountGetter(picture.get()), 2);
    std::vector<ObjectRef> images = ImagesOf(picture.get());
    for (size_t i = 0; i < images.size(); ++i) ExpectSamePicture(images[i].get(), icons[i].get(), i);
    ExpectSamePicture(picture.get(), icons[0].get(), 0);
    EXPECT_EQ(pictureIndexedImage(picture.get(), 2), nullptr);
    EXPECT_EQ(pictureIndexedImage(picture.get(), -1), nullptr);
  }
}

// A cursor of one image is a picture of one image, and that one answers
// every index, as any single picture does.
TEST_F(MultiImageFiles, ACursorOfOneImageIsOnePicture) {
  ObjectRef picture(FolderItemOpenImage(Fixture("hotspot.cur").get()));
  ASSERT_TRUE(picture);
  EXPECT_EQ(pictureImageCountGetter(picture.get()), 1);
  std::vector<ObjectRef> icons = IconsOf("two-sizes.ico");
  ASSERT_EQ(icons.size(), 2u);
  for (int32_t index : {0, 3}) {
    ObjectRef image(pictureIndexedImage(picture.get(), index));
    ExpectSamePicture(image.get(), icons[1].get(), index);
  }
}

// The colour of the animated fixture's frame at a pixel: the four colours of
// the quadrants, each quadrant moved on by the frame's number.
uint32_t TurnedQuadrant(int32_t frame, int32_t x, int32_t y) {
  const uint32_t colors[] = {kQuadrantRed, kQuadrantGreen, kQuadrantBlue, kQuadrantWhite};
  return colors[((y < 4 ? 0 : 2) + (x < 4 ? 0 : 1) + frame) % 4];
}

void ExpectAnimatedFrames(RuntimeObject* picture) {
  ASSERT_TRUE(picture);
  ASSERT_EQ(pictureImageCountGetter(picture), 3);
  std::vector<ObjectRef> frames = ImagesOf(picture);
  for (int32_t frame = 0; frame < 3; ++frame) {
    RuntimeObject* image = frames[size_t(frame)].get();
    ASSERT_TRUE(image) << frame;
    ASSERT_EQ(pictureWidthGetter(image), 8);
    ASSERT_EQ(pictureHeightGetter(image), 8);
    for (int32_t y = 0; y < 8; ++y)
      for (int32_t x = 0; x < 8; ++x)
        ASSERT_EQ(PicturePixel(image, x, y), TurnedQuadrant(frame, x, y)) << frame << ": " << x << ", " << y;
  }
}

// Every frame of an animated GIF, from its file through GDI+ and from its
// bytes through the imaging codecs.
TEST_F(MultiImageFiles, AnAnimatedGifGivesEveryFrame) {
  {
    SCOPED_TRACE("file");
    ObjectRef picture(FolderItemOpenImage(Fixture("animated.gif").get()));
    ExpectAnimatedFrames(picture.get());
  }
  SCOPED_TRACE("bytes");
  std::string bytes = FixtureBytes("animated.gif");
  ObjectRef picture(TheMediaIO().PictureFromBytes(bytes.data(), uint32_t(bytes.size())));
  ExpectAnimatedFrames(picture.get());
}

// The pages of a TIFF keep their own sizes.
TEST_F(MultiImageFiles, ATiffGivesEveryPage) {
  ObjectRef picture(FolderItemOpenImage(Fixture("two-pages.tif").get()));
  ASSERT_TRUE(picture);
  ASSERT_EQ(pictureImageCountGetter(picture.get()), 2);
  std::vector<ObjectRef> pages = ImagesOf(picture.get());
  for (size_t i = 0; i < pages.size(); ++i) {
    int32_t size = i == 0 ? 16 : 8;
    ASSERT_EQ(pictureWidthGetter(pages[i].get()), size);
    ASSERT_EQ(pictureHeightGetter(pages[i].get()), size);
    for (int32_t y = 0; y < size; ++y)
      for (int32_t x = 0; x < size; ++x)
        ASSERT_EQ(PicturePixel(pages[i].get(), x, y), QuadrantColor(x, y, size)) << i << ": " << x << ", " << y;
  }
}

}  // namespace
