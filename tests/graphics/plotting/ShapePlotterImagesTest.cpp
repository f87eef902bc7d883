#include <gtest/gtest.h>

#include <cmath>

#include "graphics/plotting/ShapePlotter.h"
#include "graphics/port/PortTestSupport.h"
#include "graphics/vector/ShapeTestSupport.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr uint32_t kWhite = 0xFFFFFF;

// The box RotatedBounds gives, placed on the canvas as the plotter places
// the turned scratch surface (anchored at its centre here).
InkArea TurnedBox(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height, double angle) {
  RotatedBounds(&left, &top, &width, &height, angle);
  int32_t at = x - width / 2, down = y - height / 2;
  return {at, down, at + width, down + height, 0};
}

bool Within(const InkArea& ink, const InkArea& box) {
  return ink.count > 0 && ink.left >= box.left && ink.top >= box.top && ink.right <= box.right &&
         ink.bottom <= box.bottom;
}

class TurnedImages : public testing::Test {
 protected:
  TurnedImages() : canvas(200, 160) {
    EnsurePictureTestClasses();
    canvas.Fill(kWhite);
  }
  void Plot(RuntimeObject* shape) { ShapePlotter(canvas.Port(), 0, 0).PlotShape(shape, kShapeNestingLimit); }
  DibCanvas canvas;
};

// The text is drawn black into a scratch surface, turned into the mask of a
// surface in the fill colour and drawn through it; only the text's pixels
// show, all inside the turned text box.
TEST_F(TurnedImages, TurnedTextLandsInItsBoxThroughItsTurnedMask) {
  ObjectRef text = NewShapeOf(StringShapeClassRef);
  MORVstring words("Turned text", kEncodingASCII), face("Tahoma", kEncodingASCII);
  StringShapeTextSetter(text.get(), 0, words.Record());
  StringShapeTextFontSetter(text.get(), 0, face.Record());
  StringShapeTextSizeSetter(text.get(), 0, 20);
  StringShapeTextUnitSetter(text.get(), 0, kTextUnitPixels);
  StringShapeBoldSetter(text.get(), 0, 1);
  Object2DFillColorSetter(text.get(), 0, 0x00C00000);
  Object2DXSetter(text.get(), 0, 100);
  Object2DYSetter(text.get(), 0, 80);
  Object2DRotationSetter(text.get(), 0, kPi / 6);
  Plot(text.get());
  PixelImage image = canvas.Image();
  GraphicsPort* port = canvas.Port();
  port->SetTextFont(MORVstring(face));
  port->SetTextSize(20);
  port->SetTextUnit(kTextUnitPixels);
  port->SetStyleBits(kStyleBold);
  auto width = static_cast<int32_t>(port->StringWidth(words, false));
  int32_t ascent = port->TextAscent(), side = width + 4 + 2 * ascent;
  side += side & 1;
  int32_t ox = (side - width) / 2, oy = side / 2;
  InkArea box = TurnedBox(100, 80, ox - 1, oy - ascent - 1, side - 2 * (ox - 1), side - 2 * (oy - ascent - 1), kPi / 6);
  InkArea ink = InkOn(image, kWhite);
  EXPECT_TRUE(Within(ink, box)) << ink << " " << box;
  EXPECT_GT(ink.count, 150);
  EXPECT_TRUE(MatchesReferenceImage("graphics", "turned_text", image, {48, 60}));
}

// A picture, left half red, right half blue, whose mask hides its left
// quarter: turned, the hidden quarter stays hidden and the rest lands inside
// the turned rectangle's box.
TEST_F(TurnedImages, ATurnedPixmapTurnsItsMaskToo) {
  ObjectRef picture = FilledPicture(40, 20, 32, 0x00FF0000);
  FillPicture(picture.get(), 0x000000FF, 20, 0, 20, 20);
  ObjectRef mask(pictureMaskGetter(picture.get(), true));
  FillPicture(mask.get(), 0x00FFFFFF, 0, 0, 10, 20);
  ObjectRef pixmap = NewShapeOf(PixmapShapeClassRef);
  PixmapShapeImageCtor(pixmap.get(), picture.get());
  Object2DXSetter(pixmap.get(), 0, 100);
  Object2DYSetter(pixmap.get(), 0, 80);
  Object2DScaleSetter(pixmap.get(), 0, 2);
  Object2DRotationSetter(pixmap.get(), 0, kPi / 5);
  Plot(pixmap.get());
  PixelImage image = canvas.Image();
  int32_t side = 80 + 40;  // the scratch square: width plus height at scale 2
  InkArea box = TurnedBox(100, 80, (side - 80) / 2, (side - 40) / 2, 80, 40, kPi / 5);
  InkArea ink = InkOn(image, kWhite);
  EXPECT_TRUE(Within(ink, box)) << ink << " " << box;
  EXPECT_TRUE(MatchesReferenceImage("graphics", "turned_pixmap", image, {48, 40}));
  // Along the turned picture's middle line: hidden, red, blue.
  auto along = [&](double u) {
    double c = std::cos(kPi / 5), s = std::sin(kPi / 5);
    return image.At(static_cast<int32_t>(100 + u * c), static_cast<int32_t>(80 + u * s));
  };
  EXPECT_EQ(along(-35), kWhite);
  EXPECT_EQ(along(-10), 0xFF0000u);
  EXPECT_EQ(along(25), 0x0000FFu);
}

}  // namespace
