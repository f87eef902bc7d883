/*
 * Turns small pictures into Windows icons and bitmaps and reads their pixels back as 32-bit
 * values, to pin the alpha that comes from Transparent white, from a grey mask and from a
 * picture's own alpha channel. Of the two flags passed to the conversions, the first premultiplies
 * the colours and the second zeroes the colour of fully clear pixels. Each handle returned belongs
 * to the test: IconPixels destroys its icon after reading, while bitmaps are read through PixelsOf
 * and deleted by the test itself.
 */
#include "graphics/pictures/PictureIcons.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/gdiplus/GdiPlusTestSupport.h"
#include "graphics/pictures/PictureTestSupport.h"

namespace {

// The bitmap's pixels as 0xAARRGGBB, top row first.
std::vector<uint32_t> PixelsOf(HBITMAP bitmap, int32_t width, int32_t height) {
  std::vector<uint32_t> pixels(size_t(width) * height);
  BITMAPINFO info = {};
  // The negative height asks for the top row first; a positive one would return the rows bottom
  // up. At 32 bits a row needs no padding, so the vector's width x height values fit exactly.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  HDC screen = GetDC(nullptr);
  // GetDIBits returns the number of rows it copied, so anything but `height` means the pixels are
  // incomplete.
  EXPECT_EQ(GetDIBits(screen, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS), height);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// Takes over the icon and destroys it, so a handle can be passed here only once.
std::vector<uint32_t> IconPixels(HICON icon, int32_t width, int32_t height) {
  ICONINFO parts = {};
  EXPECT_TRUE(GetIconInfo(icon, &parts));
  std::vector<uint32_t> pixels = PixelsOf(parts.hbmColor, width, height);
  // GetIconInfo hands out new copies of both bitmaps, which the caller has to delete; destroying
  // the icon does not free them.
  DeleteObject(parts.hbmColor);
  DeleteObject(parts.hbmMask);
  DestroyIcon(icon);
  return pixels;
}

// Red, white, and a grey-blue of 0x406080 beside each other.
ObjectRef ThreePixels() {
  ObjectRef picture = FilledPicture(3, 1, 32, 0xFF0000);
  FillPicture(picture.get(), 0xFFFFFF, 1, 0, 1, 1);
  FillPicture(picture.get(), 0x406080, 2, 0, 1, 1);
  return picture;
}

// Without a mask, Transparent makes pure white clear, and clearing gives
// such a pixel no colour either.
TEST(PictureToIcon, TransparentWhiteIsClearedWithoutAMask) {
  ObjectRef picture = ThreePixels();
  pictureTransparentSetter(picture.get(), 0, 1);
  std::vector<uint32_t> pixels = IconPixels(PictureToIcon(picture.get(), false, true), 3, 1);
  EXPECT_EQ(pixels, (std::vector<uint32_t>{0xFFFF0000, 0x00000000, 0xFF406080}));
}

// A mask's grey is the transparency; premultiplying scales the colours by
// the alpha left.
TEST(PictureToIcon, AGreyMaskGivesAlphaAndPremultiplyScales) {
  ObjectRef picture = ThreePixels();
  ObjectRef mask(pictureMaskGetter(picture.get(), true));
  FillPicture(mask.get(), 0x808080, 0, 0, 1, 1);  // alpha 127
  FillPicture(mask.get(), 0xFFFFFF, 1, 0, 1, 1);  // clear
  std::vector<uint32_t> plain = IconPixels(PictureToIcon(picture.get(), false, false), 3, 1);
  // The mask's 0x80 is 128, leaving alpha 255 - 128 = 127, or 0x7F. The clear pixel keeps its
  // white because the second flag is false, and the third is opaque since the mask is black there.
  EXPECT_EQ(plain, (std::vector<uint32_t>{0x7FFF0000, 0x00FFFFFF, 0xFF406080}));
  std::vector<uint32_t> premultiplied = IconPixels(PictureToIcon(picture.get(), true, true), 3, 1);
  // Red becomes 255 x 127 / 255 = 127, hence 0x7F in both the alpha and the red byte. Alpha 255
  // leaves the grey-blue unchanged.
  EXPECT_EQ(premultiplied, (std::vector<uint32_t>{0x7F7F0000, 0x00000000, 0xFF406080}));
}

TEST(PictureToBitmap, GivesTheSameAlphaBottomUp) {
  ObjectRef picture = ThreePixels();
  pictureTransparentSetter(picture.get(), 0, 1);
  HBITMAP bitmap = PictureToBitmap(picture.get(), false, false);
  ASSERT_TRUE(bitmap);
  BITMAP shape = {};
  ASSERT_TRUE(GetObject(bitmap, sizeof shape, &shape));
  EXPECT_EQ(shape.bmBitsPixel, 32);
  EXPECT_GT(shape.bmHeight, 0);
  // PixelsOf asks for top-down rows whatever order the bitmap stores, so the same expectation
  // style serves icons and bitmaps.
  EXPECT_EQ(PixelsOf(bitmap, 3, 1), (std::vector<uint32_t>{0xFFFF0000, 0x00FFFFFF, 0xFF406080}));
  DeleteObject(bitmap);
}

// A picture with alpha gives its own pixels: opaque red, and a clear one
// that stays clear.
TEST(PictureToIcon, APictureWithAlphaKeepsItsAlpha) {
  EnsurePictureTestClasses();
  // Declared before the picture, so it is destroyed after the picture's reference has been
  // released.
  GdiPlusApplication app(true);
  ObjectRef picture(ClassRefNewObject(PictureClassRef()));
  PictureCreateWithAlpha(picture.get(), 2, 1);
  DrawableGDIPlus* surface = AsGDIPlusSurface(PictureImage(picture.get()));
  ASSERT_NE(surface, nullptr);
  // Bytes in memory order blue, green, red, alpha: opaque red, read as 0xFFFF0000. Only these four
  // are written, so the second pixel stays as it was created.
  const uint8_t red[] = {0, 0, 255, 255};
  std::memcpy(surface->Bits(), red, sizeof red);
  HBITMAP bitmap = PictureToBitmap(picture.get(), false, true);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(PixelsOf(bitmap, 2, 1), (std::vector<uint32_t>{0xFFFF0000, 0x00000000}));
  DeleteObject(bitmap);
  EXPECT_EQ(IconPixels(PictureToIcon(picture.get(), false, true), 2, 1), (std::vector<uint32_t>{0xFFFF0000, 0x00000000}));
}

// Depth 0 makes a vector picture, which has no pixels to convert; it gives null just as a null
// picture does.
TEST(PictureToIcon, AVectorOrNilPictureHasNoBitmap) {
  EnsurePictureTestClasses();
  ObjectRef vector(newPicture(10, 10, 0));
  EXPECT_EQ(PictureToIcon(vector.get(), false, true), nullptr);
  EXPECT_EQ(PictureToBitmap(vector.get(), false, true), nullptr);
  EXPECT_EQ(PictureToIcon(nullptr, false, true), nullptr);
  EXPECT_EQ(PictureToBitmap(nullptr, true, true), nullptr);
}

}  // namespace
