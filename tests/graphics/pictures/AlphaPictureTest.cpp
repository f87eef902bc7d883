// Pictures with alpha, made and drawn through the exports with UseGDIPlus on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exceptions/Raise.h"
#include "graphics/gdiplus/GdiPlusTestSupport.h"
#include "graphics/pictures/PictureTestSupport.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"

namespace {

// Runs each test with GDI+ switched on and no exception left from an earlier one. The helpers make
// an alpha picture and reach its surface to read raw pixels, in which the top byte is opacity.
class AlphaPicture : public testing::Test {
 protected:
  void SetUp() override {
    EnsurePictureTestClasses();
    ClearLastRaisedException();
  }
  static ObjectRef Make(int32_t width, int32_t height) {
    ObjectRef picture(ClassRefNewObject(PictureClassRef()));
    PictureCreateWithAlpha(picture.get(), width, height);
    return picture;
  }
  static DrawableGDIPlus* Surface(RuntimeObject* picture) {
    // Ends the drawing in progress first, so that what was drawn is in the pixels before they are
    // read.
    EndCurrentGraphicsPort();
    return AsGDIPlusSurface(PictureImage(picture));
  }
  static uint8_t Alpha(RuntimeObject* picture, int32_t x, int32_t y) {
    return static_cast<uint8_t>(AlphaPixel(Surface(picture), x, y) >> 24);
  }
  GdiPlusApplication app{true};
};

TEST_F(AlphaPicture, NeedsGdiPlus) {
  // Switches GDI+ off over the fixture's own setting for this test only. The picture object is
  // still made, but it gets no image.
  GdiPlusApplication off(false);
  ObjectRef picture = Make(4, 4);
  EXPECT_STREQ(LastRaisedException().className, "PlatformNotSupportedException");
  EXPECT_STREQ(LastRaisedException().message,
               "Creating a Picture with alpha channels only works if App.UseGDIPlus is enabled");
  EXPECT_EQ(PictureImage(picture.get()), nullptr);
}

TEST_F(AlphaPicture, StartsAllZeroAndMakeOpaqueMakesItOpaqueBlack) {
  ObjectRef picture = Make(3, 2);
  ASSERT_EQ(LastRaisedException().count, 0u);
  EXPECT_TRUE(PictureHasAlphaChannel(picture.get()));
  EXPECT_EQ(PictureDepthGetter(picture.get()), 32);
  DrawableGDIPlus* surface = Surface(picture.get());
  ASSERT_NE(surface, nullptr);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(AlphaPixel(surface, x, y), 0u);
  surface->MakeOpaque();
  EXPECT_EQ(AlphaPixel(surface, 2, 1), 0xFF000000u);
}

// The fourth byte is the opacity; the colour's alpha component reads back.
TEST_F(AlphaPicture, PixelsKeepTheirAlphaComponent) {
  ObjectRef picture = Make(2, 1);
  ObjectRef rgb(pictureRGBSurfaceGetter(picture.get(), 0));
  // The top byte of a colour counts transparency while the pixel's counts opacity: 255 - 0x80 =
  // 0x7F. The untouched pixel has opacity 0 and so reads back as 0xFF000000.
  rgbSurfaceSetPixel(rgb.get(), 1, 0, 0x80112233);
  EXPECT_EQ(AlphaPixel(Surface(picture.get()), 1, 0), 0x7F112233u);
  EXPECT_EQ(rgbSurfaceGetPixel(rgb.get(), 1, 0), 0x80112233u);
  EXPECT_EQ(rgbSurfaceGetPixel(rgb.get(), 0, 0), 0xFF000000u);
}

TEST_F(AlphaPicture, RefusesTransparentAndMasks) {
  ObjectRef picture = Make(2, 2), mask(newPicture(2, 2, 32));
  pictureTransparentSetter(picture.get(), 0, 1);
  EXPECT_STREQ(LastRaisedException().message,
               "The Transparent property cannot be used with Pictures with alpha channels");
  EXPECT_EQ(pictureTransparentGetter(picture.get()), 0);
  // Cleared so that the message checked next can only come from the mask.
  ClearLastRaisedException();
  PictureMaskSetter(picture.get(), mask.get());
  EXPECT_STREQ(LastRaisedException().className, "UnsupportedOperationException");
  EXPECT_STREQ(LastRaisedException().message, "Masks for Pictures with alpha channel is not supported");
  // Even a request that may make a mask gives nil for a picture with alpha.
  EXPECT_EQ(pictureMaskGetter(picture.get(), true), nullptr);
}

// The mask operations work on the alpha bytes: grey 255 - alpha out, alpha
// 255 - red in, colours kept.
TEST_F(AlphaPicture, MaskFromAlphaAndApplyMaskToAlpha) {
  ObjectRef picture = Make(2, 1);
  ObjectRef rgb(pictureRGBSurfaceGetter(picture.get(), 0));
  rgbSurfaceSetPixel(rgb.get(), 0, 0, 0xBF102030);  // alpha byte 64
  DrawableGDIPlus* surface = Surface(picture.get());
  Drawable* mask = surface->MaskFromAlpha();
  ASSERT_NE(mask, nullptr);
  // Opacity 64 gives the grey 255 - 64 = 191, or 0xBF; the clear pixel beside it gives 255, white.
  EXPECT_EQ(AlphaPixel(AsGDIPlusSurface(mask), 0, 0), 0xFFBFBFBFu);
  EXPECT_EQ(AlphaPixel(AsGDIPlusSurface(mask), 1, 0), 0xFFFFFFFFu);
  // The mask is a new surface that belongs to the caller, so the test gives up its use.
  mask->DropUse();
  // The masks have different depths, 32 and 24 bits, and both must be accepted.
  ObjectRef white = FilledPicture(2, 1, 32, 0x00FFFFFF), grey = FilledPicture(2, 1, 24, 0x00404040);
  surface->ApplyMaskToAlpha(PictureImage(grey.get()));
  // Red 0x40 in the mask gives opacity 255 - 64 = 0xBF. It replaces the old opacity instead of
  // being multiplied with it, which is why the clear pixel gets 0xBF too.
  EXPECT_EQ(AlphaPixel(surface, 0, 0), 0xBF102030u);
  EXPECT_EQ(AlphaPixel(surface, 1, 0), 0xBF000000u);
  surface->ApplyMaskToAlpha(PictureImage(white.get()));
  // A white mask brings the opacity to 0 but leaves the colour in place, so a later mask can show
  // it again.
  EXPECT_EQ(AlphaPixel(surface, 0, 0), 0x00102030u);
}

// One alpha picture drawn over a clear one at Transparency 50 halves its
// alpha; the DC lent to GDI is composited at its last release only.
TEST_F(AlphaPicture, CopiesAtHalfOpacityAndLendsItsDCInNestedPairs) {
  ObjectRef source = Make(2, 1), target = Make(2, 1);
  ObjectRef rgb(pictureRGBSurfaceGetter(source.get(), 0));
  rgbSurfaceSetPixel(rgb.get(), 0, 0, 0x00FF0000);
  rgbSurfaceSetPixel(rgb.get(), 1, 0, 0x00FF0000);
  ObjectRef g(pictureGraphicsGetter(target.get()));
  GraphicsTransparencySetter(g.get(), 50);
  DrawWhole(target.get(), source.get());
  // Half of 255 is 127.5, so either neighbour will do.
  EXPECT_NEAR(Alpha(target.get(), 0, 0), 127, 1);
  DrawableGDIPlus* surface = Surface(source.get());
  bool mustRelease = false;
  HDC dc = surface->AcquireDC(&mustRelease);
  ASSERT_NE(dc, nullptr);
  // The second call returns the same DC and only adds to the count, so two releases are due.
  EXPECT_EQ(surface->AcquireDC(&mustRelease), dc);
  RECT box = {0, 0, 2, 1};
  FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // GDI may hold drawing back in a batch. After the flush, a pixel that is still red below means
  // that the compositing is waiting, not the fill.
  GdiFlush();
  surface->ReleaseDC(mustRelease);
  EXPECT_EQ(AlphaPixel(surface, 0, 0), 0xFFFF0000u);
  surface->ReleaseDC(mustRelease);
  EXPECT_EQ(AlphaPixel(surface, 0, 0), 0xFF000000u);
  AssertionWatcher watcher;
  // One release more than was acquired is reported by an assertion.
  surface->ReleaseDC(mustRelease);
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("mDCLockCount > 0"), std::string::npos) << reports[0];
}

// GDI clears the fourth byte where it draws; those pixels become opaque, so a
// focus ring drawn through the DC shows and the rest stays clear.
TEST_F(AlphaPicture, AFocusRingDrawnThroughTheDCShows) {
  ObjectRef picture = Make(20, 12);
  ObjectRef g(pictureGraphicsGetter(picture.get()));
  RuntimeGraphicsDrawFocusRing(g.get(), 2, 2, 16, 8);
  int32_t opaque = 0;
  // Row 2 holds the ring's top edge, at most 16 pixels long. A focus ring may be dotted, so more
  // than four opaque pixels are enough.
  for (int32_t x = 0; x < 20; ++x) opaque += Alpha(picture.get(), x, 2) == 255;
  EXPECT_GT(opaque, 4);
  // This point lies inside the ring and the next outside it; neither was drawn on, so both stay
  // clear.
  EXPECT_EQ(Alpha(picture.get(), 10, 6), 0);
  EXPECT_EQ(Alpha(picture.get(), 0, 0), 0);
}

struct OpacityCase {
  const char* name;
  // The top byte is the colour's transparency, so 0x00 is opaque.
  uint32_t color;
  double transparency;
  uint8_t alpha;  // the pixel's fourth byte
};

class AlphaInPixels : public testing::TestWithParam<OpacityCase> {};

// A fill on a clear alpha picture leaves the effective alpha in its pixels:
// truncated below full opacity, and Transparency beyond 0 to 100 counted as
// its nearest end.
TEST_P(AlphaInPixels, FollowsTheColoursAlphaAndTheTransparency) {
  const OpacityCase& c = GetParam();
  EnsurePictureTestClasses();
  GdiPlusApplication app(true);
  ObjectRef picture(ClassRefNewObject(PictureClassRef()));
  PictureCreateWithAlpha(picture.get(), 4, 4);
  ObjectRef g(pictureGraphicsGetter(picture.get()));
  GraphicsTransparencySetter(g.get(), c.transparency);
  // The property gives back exactly what was set, even 150 or -50; the limits apply only when
  // something is drawn.
  EXPECT_EQ(GraphicsTransparencyGetter(g.get()), c.transparency);
  graphicsForeColorSetter(g.get(), c.color);
  RuntimeGraphicsFillRect(g.get(), 0, 0, 4, 4);
  EndCurrentGraphicsPort();
  EXPECT_EQ(AlphaPixel(AsGDIPlusSurface(PictureImage(picture.get())), 1, 1) >> 24, c.alpha);
}

// The opacity is (255 - top byte) * (100 - Transparency) / 100, cut off: 0x40 at 50 gives 191 / 2
// = 95.5, so 95, and 0x80 at 50 gives 127 / 2 = 63.5, so 63.
INSTANTIATE_TEST_SUITE_P(Table, AlphaInPixels,
                         testing::Values(OpacityCase{"Opaque", 0x00FF0000, 0, 255},
                                         OpacityCase{"HalfAlphaColour", 0x80FF0000, 0, 127},
                                         OpacityCase{"HalfTransparency", 0x00FF0000, 50, 127},
                                         OpacityCase{"QuarterAlphaAtHalf", 0x40FF0000, 50, 95},
                                         OpacityCase{"HalfAlphaAtHalf", 0x80FF0000, 50, 63},
                                         OpacityCase{"TransparencyBeyondAll", 0x00FF0000, 150, 0},
                                         OpacityCase{"TransparencyBelowNone", 0x00FF0000, -50, 255}),
                         CaseName());

}  // namespace
