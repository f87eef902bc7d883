/*
 * Exercises a picture's own operations: construction at different depths, its cached Graphics,
 * resolution, vector group, mask and Transparent setting. Results are read back through the
 * getters and SurfacePixel, and errors through the record of the last raised exception. That
 * record is shared by all tests, so it has to be cleared before a test relies on its count.
 * PictureTest does this in SetUp, while the table of refusals does it in the test body, once its
 * picture has been built.
 */
#include "graphics/pictures/Picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/exceptions/Raise.h"
#include "graphics/pictures/PictureTestSupport.h"
#include "support/CaseName.h"
#include "values/memoryblock/MemoryBlock.h"

namespace {

class PictureTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsurePictureTestClasses();
    // Tests compare the count with absolute numbers such as 0 and 1, so exceptions left by an
    // earlier test would make them fail.
    ClearLastRaisedException();
  }
};

TEST_F(PictureTest, DrawsThroughItsCachedGraphics) {
  ObjectRef picture = FilledPicture(20, 10, 32, 0x00336699);
  EXPECT_EQ(pictureWidthGetter(picture.get()), 20);
  EXPECT_EQ(pictureHeightGetter(picture.get()), 10);
  EXPECT_EQ(PictureDepthGetter(picture.get()), 32);
  ObjectRef g(pictureGraphicsGetter(picture.get()));
  ObjectRef again(pictureGraphicsGetter(picture.get()));
  EXPECT_EQ(g.get(), again.get());
  // The fill colour is still set, because FilledPicture drew through the same cached Graphics that
  // this getter returns.
  EXPECT_EQ(graphicsForeColorGetter(g.get()), 0x00336699u);
  graphicsForeColorSetter(g.get(), 0x00FF0000);
  // The rectangle covers columns 2 to 5 and rows 3 to 7, so (5,7) is its last pixel and (6,7) the
  // first one outside.
  RuntimeGraphicsFillRect(g.get(), 2, 3, 4, 5);
  EXPECT_EQ(SurfacePixel(picture.get(), 2, 3), 0x00FF0000u);
  EXPECT_EQ(SurfacePixel(picture.get(), 5, 7), 0x00FF0000u);
  EXPECT_EQ(SurfacePixel(picture.get(), 6, 7), 0x00336699u);
  EXPECT_EQ(SurfacePixel(picture.get(), 19, 9), 0x00336699u);
  EXPECT_EQ(pictureImageCountGetter(picture.get()), 1);
  ObjectRef indexed(pictureIndexedImage(picture.get(), 0));
  EXPECT_EQ(SurfacePixel(indexed.get(), 2, 3), 0x00FF0000u);  // the same surface
}

// The two resolutions are set to different values so that a mix-up of horizontal and vertical
// would show. A vector picture has no surface to keep the value, so setting it has no effect and
// it still reads 72.
TEST_F(PictureTest, ResolutionIsTheSurfacesAndSeventyTwoWithoutOne) {
  ObjectRef bitmap(newPicture(4, 4, 24)), vector(newPicture(4, 4, 0));
  EXPECT_EQ(PictureHResGetter(bitmap.get()), 72);
  PictureHResSetter(bitmap.get(), 0, 300);
  PictureVResSetter(bitmap.get(), 0, 150);
  EXPECT_EQ(PictureHResGetter(bitmap.get()), 300);
  EXPECT_EQ(PictureVResGetter(bitmap.get()), 150);
  PictureHResSetter(vector.get(), 0, 300);
  EXPECT_EQ(PictureHResGetter(vector.get()), 72);
  EXPECT_FALSE(PictureHasAlphaChannel(bitmap.get()));
}

// Every depth below 1 makes a vector picture through newPicture; the
// constructor keeps that for depth 0 only.
TEST_F(PictureTest, VectorPicturesKeepTheirSizeAndAnEmptyGroup) {
  for (int32_t depth : {0, -5}) {
    ObjectRef picture(newPicture(10, 20, depth));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(pictureWidthGetter(picture.get()), 10);
    EXPECT_EQ(pictureHeightGetter(picture.get()), 20);
    EXPECT_EQ(PictureDepthGetter(picture.get()), 0);
    EXPECT_EQ(pictureGraphicsGetter(picture.get()), nullptr);
    EXPECT_EQ(pictureImageCountGetter(picture.get()), 0);
    ObjectRef group(pictureGroup2DGetter(picture.get()));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(Group2DItemCount(group.get()), 0);
  }
  ObjectRef constructed(ClassRefNewObject(PictureClassRef()));
  PictureConstructor(constructed.get(), 10, 20, -1);
  // Nothing clears the record after SetUp, so a count of 1 also proves that newPicture raised
  // nothing for 0 and -5 in the loop above.
  EXPECT_EQ(LastRaisedException().count, 1u);
  EXPECT_STREQ(LastRaisedException().className, "OutOfMemoryException");
  // The object itself survives the failed constructor, but without an image.
  EXPECT_EQ(PictureImage(constructed.get()), nullptr);
}

// Corner coordinates have to fit a signed 16-bit number, whose largest value is 32767: a side of
// 40000 is refused and 32767 is still accepted. Height 1 and depth 8 keep that widest picture
// small.
TEST_F(PictureTest, ASideACornerPointCannotHoldMakesNoPicture) {
  EXPECT_EQ(newPicture(40000, 10, 32), nullptr);
  EXPECT_STREQ(LastRaisedException().className, "OutOfMemoryException");
  ObjectRef widest(newPicture(32767, 1, 8));
  EXPECT_NE(widest, nullptr);
}

// The getter returns the very group that was set, not a copy. Setting null is allowed and stays
// null; the getter does not make a new empty group in its place.
TEST_F(PictureTest, GroupSetterKeepsTheNewGroup) {
  ObjectRef picture(newPicture(4, 4, 0));
  ObjectRef group(NewGroup2D());
  pictureGroup2DSetter(picture.get(), 0, group.get());
  ObjectRef read(pictureGroup2DGetter(picture.get()));
  EXPECT_EQ(read.get(), group.get());
  pictureGroup2DSetter(picture.get(), 0, nullptr);
  EXPECT_EQ(pictureGroup2DGetter(picture.get()), nullptr);
}

// The first mask picture is opaque and cached; nil removes it; without a
// mask there is nothing to copy.
TEST_F(PictureTest, MaskPictureStartsOpaqueAndIsKept) {
  ObjectRef picture = FilledPicture(6, 4, 24, 0x00FF0000);
  // With false the getter only reports a mask that exists; with true it creates one when there is
  // none.
  EXPECT_EQ(pictureMaskGetter(picture.get(), false), nullptr);
  EXPECT_EQ(PictureCopyMask(picture.get()), nullptr);
  ObjectRef mask(pictureMaskGetter(picture.get(), true));
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(pictureWidthGetter(mask.get()), 6);
  // The mask is 32 bits deep although its picture is 24.
  EXPECT_EQ(PictureDepthGetter(mask.get()), 32);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(SurfacePixel(mask.get(), x, y), 0u) << x << "," << y;
  ObjectRef again(pictureMaskGetter(picture.get(), true));
  EXPECT_EQ(again.get(), mask.get());
  // Drawing into the mask picture changes the mask itself, which is why the copy made next holds
  // the grey in columns 0 to 2 and black in the rest.
  FillPicture(mask.get(), 0x00808080, 0, 0, 3, 4);
  ObjectRef copy(PictureCopyMask(picture.get()));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(SurfacePixel(copy.get(), 0, 0), 0x00808080u);
  EXPECT_EQ(SurfacePixel(copy.get(), 5, 3), 0u);
  PictureMaskSetter(picture.get(), nullptr);
  EXPECT_EQ(pictureMaskGetter(picture.get(), false), nullptr);
  EXPECT_EQ(PictureCopyMask(picture.get()), nullptr);
}

// The setter draws the given picture into a fresh black mask, and caches a
// mask picture around it; ApplyMask draws over the mask there is.
TEST_F(PictureTest, MaskSetterAndApplyMaskDrawIntoTheMask) {
  ObjectRef picture = FilledPicture(4, 2, 32, 0x000000FF);
  // Half as wide as the picture, so it fills columns 0 and 1 of the mask and leaves 2 and 3 black.
  // The setter accepts this other size, whereas PictureApplyMask refuses one.
  ObjectRef half = FilledPicture(2, 2, 32, 0x00FFFFFF);
  PictureMaskSetter(picture.get(), half.get());
  ObjectRef mask(pictureMaskGetter(picture.get(), false));
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(SurfacePixel(mask.get(), 1, 1), 0x00FFFFFFu);
  EXPECT_EQ(SurfacePixel(mask.get(), 2, 1), 0u);
  ObjectRef grey = FilledPicture(4, 2, 32, 0x00404040);
  PictureApplyMask(picture.get(), grey.get());
  // Read through the mask picture fetched before the call: ApplyMask drew into the existing mask,
  // otherwise this reference would still show white.
  EXPECT_EQ(SurfacePixel(mask.get(), 1, 1), 0x00404040u);
  ObjectRef fresh = FilledPicture(4, 2, 32, 0);
  // A picture that has no mask yet gets one from ApplyMask.
  PictureApplyMask(fresh.get(), grey.get());
  ObjectRef freshMask(pictureMaskGetter(fresh.get(), false));
  ASSERT_NE(freshMask, nullptr);
  EXPECT_EQ(SurfacePixel(freshMask.get(), 3, 1), 0x00404040u);
}

struct RefusalCase {
  const char* name;
  // Runs on a fresh 4 x 4 picture and must raise exactly once, so nothing else in it may raise.
  std::function<void(RuntimeObject* picture)> action;
  const char* className;
  // Compared in full, so a change to the library's wording has to be made here too. An empty
  // string expects an exception with no text.
  const char* message;
};

// Does not derive from PictureTest, so its SetUp does not run here and the test body registers the
// classes and clears the record itself.
class PictureRefusal : public testing::TestWithParam<RefusalCase> {};

// Each refusal raises once and leaves the picture as it was: its
// Transparent setting, its mask and its Graphics colour.
TEST_P(PictureRefusal, RaisesAndChangesNothing) {
  EnsurePictureTestClasses();
  ObjectRef picture = FilledPicture(4, 4, 32, 0x00102030);
  // Comes after the picture is built and right before the action, so the count covers the action
  // alone.
  ClearLastRaisedException();
  GetParam().action(picture.get());
  EXPECT_EQ(LastRaisedException().count, 1u);
  EXPECT_STREQ(LastRaisedException().className, GetParam().className);
  EXPECT_STREQ(LastRaisedException().message, GetParam().message);
  EXPECT_EQ(pictureTransparentGetter(picture.get()), 0);
  EXPECT_EQ(pictureMaskGetter(picture.get(), false), nullptr);
  ObjectRef g(pictureGraphicsGetter(picture.get()));
  // 0x102030 is the colour left by the fill. For the ForeColor row this proves that the refused
  // colour was not stored.
  EXPECT_EQ(graphicsForeColorGetter(g.get()), 0x00102030u);
}

RuntimeObject* Block(int32_t size) { return newMemoryBlock(size); }

INSTANTIATE_TEST_SUITE_P(
    Table, PictureRefusal,
    testing::Values(
        RefusalCase{"TransparentTwo", [](RuntimeObject* p) { pictureTransparentSetter(p, 0, 2); },
                    "UnsupportedOperationException", "Only 0 or 1 are acceptabled values"},
        RefusalCase{"TransparentMinusOne", [](RuntimeObject* p) { pictureTransparentSetter(p, 0, -1); },
                    "UnsupportedOperationException", "Only 0 or 1 are acceptabled values"},
        RefusalCase{"ApplyMaskOfAnotherSize",
                    [](RuntimeObject* p) {
                      // Only the height differs, 5 against 4, so a check of the width alone would
                      // not refuse it.
                      ObjectRef other(newPicture(4, 5, 32));
                      PictureApplyMask(p, other.get());
                    },
                    "UnsupportedOperationException", "The Mask does not match the width/height of the Picture"},
        RefusalCase{"ApplyMaskNil", [](RuntimeObject* p) { PictureApplyMask(p, nullptr); }, "NilObjectException",
                    ""},
        RefusalCase{"FromMemoryBlockNil", [](RuntimeObject*) { EXPECT_EQ(PictureFromMemoryBlock(nullptr), nullptr); },
                    "NilObjectException", ""},
        RefusalCase{"FromAnEmptyMemoryBlock",
                    [](RuntimeObject*) {
                      // A block of size 0 is not the same as no block: it raises a different
                      // exception from the null case, with a message.
                      ObjectRef block(Block(0));
                      EXPECT_EQ(PictureFromMemoryBlock(block.get()), nullptr);
                    },
                    "UnsupportedOperationException", "MemoryBlock size must be > 0"},
        RefusalCase{"ExportToAnUnknownType",
                    [](RuntimeObject* p) {
                      MORVstring webp("public.webp", kEncodingASCII);
                      EXPECT_EQ(PictureExportToData(p, webp.Record(), -1), nullptr);
                    },
                    "UnsupportedFormatException", "This format is not supported"},
        RefusalCase{"ForeColorWithAlpha",
                    [](RuntimeObject* p) {
                      ObjectRef g(pictureGraphicsGetter(p));
                      // The top byte, 0x80, is what gets refused; the plain colours used elsewhere
                      // leave it zero.
                      graphicsForeColorSetter(g.get(), 0x80FF0000);
                    },
                    "PlatformNotSupportedException",
                    "Setting a ForeColor with an alpha component requires App.UseGDIPlus to be enabled"}),
    CaseName());

TEST_F(PictureTest, TransparentTakesZeroAndOne) {
  ObjectRef picture(newPicture(2, 2, 8));
  pictureTransparentSetter(picture.get(), 0, 1);
  EXPECT_EQ(pictureTransparentGetter(picture.get()), 1);
  pictureTransparentSetter(picture.get(), 0, 0);
  EXPECT_EQ(pictureTransparentGetter(picture.get()), 0);
  // Both accepted values raise nothing, which together with the refused 2 and -1 marks the limits
  // of the range on either side.
  EXPECT_EQ(LastRaisedException().count, 0u);
}

}  // namespace
