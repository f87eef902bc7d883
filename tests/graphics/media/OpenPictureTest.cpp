/*
 * Opens image files through FolderItemOpenImage, FolderItemOpenJPEG and the OLE loader, and
 * compares the resulting pictures with the known quadrant colours. Each test works on a copy of a
 * fixture in its own folder. Transparency is checked in two places, the picture's mask picture and
 * the mask of its surface, because the two ways of opening differ there. Files that hold no bitmap
 * must give null.
 */
#include <gtest/gtest.h>

#include "graphics/media/FolderItemPictures.h"
#include "graphics/media/ImageFileLoader.h"
#include "graphics/media/MediaIO.h"
#include "graphics/media/MediaTestSupport.h"
#include "support/CaseName.h"

namespace {

struct FormatCase {
  const char* name;
  const char* fixture;
  // The largest gap allowed in a single channel, out of 255; JPEG gets 48 because its compression
  // changes colours.
  int32_t tolerance;  // 0: lossless
};

class OpenImage : public MediaFileTest, public testing::WithParamInterface<FormatCase> {};

// Every pixel of the quadrants comes back, and an opaque image has no mask.
TEST_P(OpenImage, GivesThePixelsOfEachFormatWithoutAMask) {
  const FormatCase& c = GetParam();
  ObjectRef picture(FolderItemOpenImage(Fixture(c.fixture).get()));
  ASSERT_TRUE(picture);
  EXPECT_EQ(pictureWidthGetter(picture.get()), 16);
  EXPECT_EQ(pictureHeightGetter(picture.get()), 16);
  EXPECT_EQ(PictureDepthGetter(picture.get()), 32);
  // Keeps the worst gap over the whole picture, so a failure reports one number instead of up to
  // 256 pixels.
  int32_t worst = 0;
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) worst = std::max(worst, ChannelGap(PicturePixel(picture.get(), x, y), QuadrantColor(x, y)));
  EXPECT_LE(worst, c.tolerance);
  EXPECT_EQ(ObjectRef(pictureMaskGetter(picture.get(), false)).get(), nullptr);
  // The getter above can give null while the surface still has a mask, as the OpenJPEG test shows,
  // so both are checked.
  EXPECT_EQ(PictureImage(picture.get())->Mask(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, OpenImage,
                         testing::Values(FormatCase{"BMP", "quadrants.bmp", 0}, FormatCase{"PNG", "quadrants.png", 0},
                                         FormatCase{"PNG without alpha", "quadrants-rgb.png", 0},
                                         FormatCase{"GIF", "quadrants.gif", 0}, FormatCase{"TIFF", "quadrants.tif", 0},
                                         FormatCase{"JPEG", "quadrants.jpg", 48}),
                         CaseName());

// The mask is white where the corner is clear and black elsewhere; the
// picture itself keeps its colours there.
void ExpectClearCorner(RuntimeObject* mask) {
  // A failed ASSERT leaves just this helper; the calling test goes on with its next line.
  ASSERT_TRUE(mask);
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x)
      ASSERT_EQ(PicturePixel(mask, x, y), x < 4 && y < 4 ? 0xFFFFFFu : 0u) << x << ", " << y;
}

TEST_F(MediaFileTest, AClearCornerOfAPngBecomesTheMask) {
  ObjectRef picture(FolderItemOpenImage(Fixture("corner-clear.png").get()));
  ASSERT_TRUE(picture);
  ObjectRef mask(pictureMaskGetter(picture.get(), false));
  ExpectClearCorner(mask.get());
  // The clear pixel still reads red, so transparency went into the mask without blanking the
  // colour.
  EXPECT_EQ(PicturePixel(picture.get(), 0, 0), kQuadrantRed);
}

// The raster route makes no mask picture; the surface keeps its mask.
TEST_F(MediaFileTest, OpenJPEGReadsAnyImageWithoutAMaskPicture) {
  // The fixture is a PNG: the call goes by the content, not by the format in its name.
  ObjectRef picture(FolderItemOpenJPEG(Fixture("corner-clear.png").get()));
  ASSERT_TRUE(picture);
  EXPECT_EQ(ObjectRef(pictureMaskGetter(picture.get(), false)).get(), nullptr);
  Drawable* mask = PictureImage(picture.get())->Mask();
  ASSERT_TRUE(mask);
  // The first picture's surface still holds this mask, so it gets another use before a second
  // picture is made from it. The freshly loaded image in OleFallback is handed over without one.
  mask->AddUse();
  ObjectRef maskPicture(NewPictureWithImage(mask));
  ExpectClearCorner(maskPicture.get());
}

// Failure is reported by null alone. SetUp clears the last exception, so an empty Raised() means
// that none of the three calls raised one.
TEST_F(MediaFileTest, AMetafileOrAFileOfNoImageFormatIsNoImage) {
  folder_.Write(L"words.png", "not an image at all");
  EXPECT_EQ(FolderItemOpenImage(Fixture("rectangle.emf").get()), nullptr);
  EXPECT_EQ(FolderItemOpenImage(Item(L"words.png").get()), nullptr);
  EXPECT_EQ(FolderItemOpenImage(Item(L"missing.png").get()), nullptr);
  EXPECT_EQ(Raised(), "");
}

class OleFallback : public MediaFileTest, public testing::WithParamInterface<FormatCase> {};

// What GDI+ cannot open goes to OLE's picture loader, which reads the same.
TEST_P(OleFallback, ReadsTheSamePixelsAsGdiPlus) {
  const FormatCase& c = GetParam();
  ObjectRef item = Fixture(c.fixture);
  // Calls the loader directly with the path of the copy, since FolderItemOpenImage would not show
  // which of the two had read the file.
  Drawable* image = LoadImageFileWithOle(MORVstring(PathOf(item.get()).c_str(), kEncodingUTF8));
  ASSERT_TRUE(image);
  ObjectRef picture(NewPictureWithImage(image));
  ASSERT_EQ(pictureWidthGetter(picture.get()), 16);
  int32_t worst = 0;
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) worst = std::max(worst, ChannelGap(PicturePixel(picture.get(), x, y), QuadrantColor(x, y)));
  EXPECT_LE(worst, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Table, OleFallback,
                         testing::Values(FormatCase{"BMP", "quadrants.bmp", 0}, FormatCase{"GIF", "quadrants.gif", 0},
                                         FormatCase{"JPEG", "quadrants.jpg", 48}),
                         CaseName());

// OLE opens metafiles as pictures of their own type, which are no bitmap.
TEST_F(MediaFileTest, TheOleFallbackTakesBitmapsOnly) {
  // The same metafile that FolderItemOpenImage refuses above, here given straight to the OLE
  // loader, which has to turn it down itself.
  ObjectRef item = Fixture("rectangle.emf");
  EXPECT_EQ(LoadImageFileWithOle(MORVstring(PathOf(item.get()).c_str(), kEncodingUTF8)), nullptr);
}

}  // namespace
