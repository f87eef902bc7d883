/*
 * Draws with the GDI port into small white bitmaps and checks which pixels changed. Most tests use
 * a canvas with its own port and compare the box and count of the pixels that are no longer white,
 * or look at single pixels. The others follow which port is active, or give the port a device
 * context from outside and check that its pane is left alone. Colours are converted on the way in
 * and out, because the port's form differs from the bitmap's.
 */
#include "graphics/port/GDIGraphicsPort.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/port/ActivePort.h"
#include "graphics/port/PortTestSupport.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/RuntimeArray.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;  // as the DIB holds it

// A white DIB with a port drawing red.
class GdiPort : public testing::Test {
 protected:
  // The canvas is 40 wide and 30 high, so a full fill is 1200 pixels.
  GdiPort() : canvas_(40, 30) {
    canvas_.Fill(kWhite);
    port()->SetForeColor(PortColorFromRGBA(kRed));
  }
  GraphicsPort* port() { return canvas_.Port(); }
  InkArea Drawn() { return InkOn(canvas_.Image(), kWhite); }

  DibCanvas canvas_;
};

// The expected ink is left, top, right, bottom and pixel count, with right and bottom one past the
// last pixel.
struct LineCase {
  const char* name;
  int32_t penWidth, penHeight;
  int32_t x0, y0, x1, y1;
  InkArea ink;
};

class Lines : public GdiPort, public testing::WithParamInterface<LineCase> {};

// The pen hangs right of and below the line, and the line takes in its end.
TEST_P(Lines, CoverTheirEndPoints) {
  const LineCase& c = GetParam();
  port()->SetPenSize(c.penWidth, c.penHeight);
  port()->MoveTo(c.x0, c.y0);
  port()->LineTo(c.x1, c.y1);
  EXPECT_EQ(Drawn(), c.ink);
  // Folds both coordinates into one number, as y stays below 100; the pen must end at the line's
  // end.
  EXPECT_EQ(port()->PenX() * 100 + port()->PenY(), c.x1 * 100 + c.y1);
}

// The box is the line's extent plus the pen. A 3 x 3 pen from 2 to 12 covers 10 + 3 = 13 columns
// and 3 rows, 39 pixels; a pen 4 high from row 2 to row 8 covers 6 + 4 = 10 rows.
INSTANTIATE_TEST_SUITE_P(
    Table, Lines,
    testing::Values(LineCase{"HorizontalOnePixelPen", 1, 1, 2, 3, 12, 3, {2, 3, 13, 4, 11}},
                    LineCase{"BackwardsTakesInBothEnds", 1, 1, 12, 3, 2, 3, {2, 3, 13, 4, 11}},
                    LineCase{"OneByOne", 1, 1, 4, 4, 5, 5, {4, 4, 6, 6, 2}},
                    LineCase{"ZeroLengthSetsOnePixel", 1, 1, 5, 5, 5, 5, {5, 5, 6, 6, 1}},
                    LineCase{"ThreeByThreePenIsThreeHigh", 3, 3, 2, 10, 12, 10, {2, 10, 15, 13, 39}},
                    LineCase{"TallPenVertical", 1, 4, 6, 2, 6, 8, {6, 2, 7, 12, 10}},
                    LineCase{"Diagonal", 1, 1, 0, 0, 3, 3, {0, 0, 4, 4, 4}}),
    CaseName());

// A pattern line fills the rectangle the pen sweeps where the pattern's bits
// are set (the checker's every other pixel) and leaves the rest.
TEST_F(GdiPort, PatternLinesDrawTheSetBitsOfTheirRectangle) {
  // The checker's odd rows have their even columns set and its even rows the odd ones. Row 5
  // therefore shows x = 0, 2, ... 20, which is 11 pixels, and column 30 shows rows 1, 3, 5 and 7.
  port()->SetPenPattern(kPatternChecker);
  port()->MoveTo(0, 5);
  port()->LineTo(20, 5);
  port()->MoveTo(30, 0);
  port()->LineTo(30, 7);
  PixelImage image = canvas_.Image();
  int32_t drawnOnRow = 0;
  for (int32_t x = 0; x <= 20; ++x) {
    EXPECT_EQ(image.At(x, 5), x % 2 == 0 ? kRed : kWhite) << x;
    drawnOnRow += image.At(x, 5) == kRed;
  }
  EXPECT_EQ(drawnOnRow, 11);
  EXPECT_EQ(image.At(21, 5), kWhite);
  // The box starts at row 1, not 0, since the column line's first pixel is not set in the pattern.
  EXPECT_EQ(InkOn(image, kWhite), (InkArea{0, 1, 31, 8, 11 + 4})) << "the column line on its odd rows";
  EXPECT_EQ(image.At(30, 1), kRed);
  EXPECT_EQ(image.At(30, 0), kWhite);
}

TEST_F(GdiPort, RoundRectanglesSwapReversedCornersAndRectanglesKeepThem) {
  port()->DrawRoundRect(MakeRect16(2, 3, 20, 30), 6, 6);
  PixelImage forwards = canvas_.Image();
  canvas_.Fill(kWhite);
  // The same corners the other way round; comparing all pixels makes the rounding agree as well as
  // the box.
  port()->DrawRoundRect(MakeRect16(20, 30, 2, 3), 6, 6);
  EXPECT_EQ(canvas_.Image().pixels, forwards.pixels);
  canvas_.Fill(kWhite);
  port()->DrawRect(MakeRect16(2, 3, 20, 30));
  // The outline is 27 wide and 18 high: two rows of 27, and two columns of 16 because the corners
  // already count in the rows.
  EXPECT_EQ(Drawn(), (InkArea{3, 2, 30, 20, 2 * 27 + 2 * 16}));
}

TEST_F(GdiPort, FilledShapesAndPixelsUseTheForeColourLessTheOrigin) {
  port()->SetOrigin(5, 5);
  // Left and top 10 less the origin 5 give 5, and the 5 x 10 size is kept, so 50 pixels.
  port()->FillRect(MakeRect16(10, 10, 20, 15));
  EXPECT_EQ(Drawn(), (InkArea{5, 5, 10, 15, 50}));
  // Setting and reading both take the origin off, so 30,30 is the bitmap's 25,25; reading the
  // image directly shows that the two do not merely agree with each other.
  port()->SetPixel(30, 30, PortColorFromRGBA(0x00FF00));
  PortColor colour = 0;
  EXPECT_EQ(RGBAFromPortColor(*port()->GetPixel(&colour, 30, 30)), 0x00FF00u);
  EXPECT_EQ(canvas_.Image().At(25, 25), 0x00FF00u);
}

// Filled polygons take no origin; their points are the surface's own.
TEST_F(GdiPort, PolygonsTakeTheirPointsFromOddAndEvenElements) {
  // Element 0 is not used and element 7 is an x without a y. Their values 99 and 77 lie outside
  // the canvas and the triangle, so using either would show. The points left are 2,2 then 12,2
  // then 12,12.
  ArrayObject* points = CreateArray(1, RuntimeArray::kInteger, 7);
  const int32_t values[] = {99, 2, 2, 12, 2, 12, 12, 77};
  for (int32_t i = 0; i <= 7; ++i) RuntimeDirectWriteObjectArray(points, i, static_cast<uint32_t>(values[i]));
  port()->SetOrigin(1, 1);
  port()->DrawPolygon(points, true);
  InkArea filled = Drawn();
  // Left 2 and top 2 fold to 202, right 13 and bottom 13 to 1313. An origin taken off would have
  // moved the box by one.
  EXPECT_EQ(filled.left * 100 + filled.top, 202);
  EXPECT_EQ(filled.right * 100 + filled.bottom, 1313);
  canvas_.Fill(kWhite);
  port()->SetOrigin(0, 0);
  port()->DrawPolygon(points, false);
  PixelImage outline = canvas_.Image();
  // One pixel from the middle of each side: the top, the right, and the slanted side that leads
  // back to the first point.
  EXPECT_EQ(outline.At(7, 2), kRed);
  EXPECT_EQ(outline.At(12, 7), kRed);
  EXPECT_EQ(outline.At(7, 7), kRed) << "the outline closes";
  RuntimeUnlockObject(&points->header);
}

TEST_F(GdiPort, ClippingStopsAtTheSurfacesEdge) {
  port()->ClipToRect(MakeRect16(-5, -5, 10, 10));
  RECT box = {};
  // The region is only looked at here; it still belongs to the port.
  GetRgnBox(port()->GetClipRegion(), &box);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 10);
  port()->FillRect(MakeRect16(0, 0, 30, 40));
  EXPECT_EQ(Drawn(), (InkArea{0, 0, 10, 10, 100}));
  // Null takes the clip away, and the same fill then reaches the whole canvas.
  port()->SetClipRegion(nullptr);
  EXPECT_FALSE(port()->HasClipRegion());
  port()->FillRect(MakeRect16(0, 0, 30, 40));
  EXPECT_EQ(Drawn().count, 1200);
}

TEST_F(GdiPort, OnlyKnownIconKindsDraw) {
  port()->DrawIcon(4, 0, 0, 32, 32);
  EXPECT_EQ(Drawn().count, 0);
  port()->DrawIcon(kIconCaution, 2, 0, 32, 32);
  // Only some ink is asked for, as the icon's exact pixels are not fixed by this test.
  EXPECT_GT(Drawn().count, 0);
}

TEST_F(GdiPort, BeginningToDrawEndsTheOtherPort) {
  DibCanvas other(4, 4);
  other.Port()->BeginDrawing();
  EXPECT_EQ(ActiveGraphicsPort(), other.Port());
  // No BeginDrawing is called on this port: drawing itself makes it the active one, and the
  // current pane follows.
  port()->FillRect(MakeRect16(0, 0, 1, 1));
  EXPECT_EQ(ActiveGraphicsPort(), port());
  EXPECT_EQ(CurrentPane(), canvas_.Surface());
  EndCurrentGraphicsPort();
  EXPECT_EQ(ActiveGraphicsPort(), nullptr);
}

// A white 8 x 8 DIB section selected into a memory context of its own.
class OwnContext {
 public:
  OwnContext() : dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info = {};
    // The negative height makes the rows run from the top down, so row 0 of the bits is the top
    // row.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 8, -8, 1, 32, BI_RGB};
    void* bits = nullptr;
    dib_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    previous_ = SelectObject(dc_, dib_);
    RECT all = {0, 0, 8, 8};
    ::FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~OwnContext() {
    // GDI does not delete a bitmap that is still selected into a context, so the earlier one goes
    // back first.
    SelectObject(dc_, previous_);
    DeleteObject(dib_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  PixelImage Image() const { return ImageOfDib(dib_); }

 private:
  HDC dc_;
  HBITMAP dib_;
  HGDIOBJ previous_;
};

// Owner-drawn menus hand the port their own context: the surface is never asked.
TEST(GdiPortWithAContext, ASuppliedContextNeverCallsTheSurface) {
  OwnContext target;
  BarePane surface;
  {
    // The inner block destroys the port before the pane's counter is read, so the destructor is
    // covered too.
    GDIGraphicsPort port(&surface);
    port.SetSuppliedDC(target.dc());
    port.SetForeColor(PortColorFromRGBA(kRed));
    port.FillRect(MakeRect16(0, 0, 2, 2));
    EXPECT_EQ(port.Handle(kHandleDC), target.dc());
    port.EndDrawing();
  }
  EXPECT_EQ(surface.acquired, 0);
  EXPECT_EQ(InkOn(target.Image(), kWhite), (InkArea{0, 0, 2, 2, 4}));
}

TEST(GdiPortWithAContext, SelectingAFontWithoutASurfaceIsReported) {
  OwnContext target;
  GDIGraphicsPort port(nullptr);
  port.SetSuppliedDC(target.dc());
  // Watches from just before the call under test, after the port is set up.
  AssertionWatcher watcher;
  port.SelectFont();
  // An ASSERT, because the next lines index the first report.
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("GraphicsGDI: 790\nFailure Condition: mPane"), std::string::npos)
      << watcher.Reports()[0];
  EXPECT_NE(port.SelectedFont(), nullptr) << "it goes on with the supplied context";
}

}  // namespace
