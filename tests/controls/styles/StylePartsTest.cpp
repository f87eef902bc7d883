/*
 * Draws arrow buttons and edit frames into an off-screen bitmap and checks the pixels. The classic
 * look is compared point by point with system colours, and the themed look as a whole with a
 * stored reference image. Each test first forces one of the two looks through a scoped override,
 * then draws on a canvas and takes a copy of its pixels, so earlier copies stay valid while the
 * same canvas is drawn over.
 */
#include "controls/styles/StyleParts.h"

#include <gtest/gtest.h>

#include "controls/styles/VisualStyles.h"
#include "support/ReferenceImage.h"

namespace {

// A top-down 32-bit DIB section of that size selected into a memory DC,
// grey before drawing.
class DibCanvas {
 public:
  DibCanvas(int32_t width, int32_t height) : width_(width), height_(height) {
    BITMAPINFO info = {};
    // The negative height puts the top row first in memory. Rows of 32-bit pixels need no padding,
    // so the whole image is width times height consecutive values.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    dib_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<const uint32_t*>(bits);
    dc_ = CreateCompatibleDC(nullptr);
    old_ = SelectObject(dc_, dib_);
    RECT all = {0, 0, width, height};
    HBRUSH grey = CreateSolidBrush(RGB(0x55, 0x55, 0x55));
    FillRect(dc_, &all, grey);
    DeleteObject(grey);
  }
  ~DibCanvas() {
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc_, old_);
    DeleteDC(dc_);
    DeleteObject(dib_);
  }
  HDC Dc() const { return dc_; }
  PixelImage Image() {
    // GDI may batch drawing calls; without the flush the memory could lack the latest ones.
    GdiFlush();
    PixelImage image{width_, height_, std::vector<uint32_t>(bits_, bits_ + width_ * height_)};
    // GDI does not maintain the top byte of a 32-bit pixel, so it is cleared before comparing.
    for (uint32_t& pixel : image.pixels) pixel &= 0xFFFFFF;
    return image;
  }

 private:
  int32_t width_, height_;
  const uint32_t* bits_;
  HBITMAP dib_;
  HDC dc_;
  HGDIOBJ old_;
};

// A system colour as the DIB holds it.
uint32_t Sys(int index) {
  // COLORREF keeps red in the low byte and the DIB keeps blue there, so the two swap: RGB(1, 2, 3)
  // is 0x030201 and becomes 0x010203.
  COLORREF c = GetSysColor(index);
  return uint32_t{GetRValue(c)} << 16 | uint32_t{GetGValue(c)} << 8 | GetBValue(c);
}

// The override lasts as long as the object, so it needs a named variable; a temporary would end it
// before any drawing.
struct Styles {
  explicit Styles(int32_t active) { OverrideVisualStyles(active); }
  ~Styles() { OverrideVisualStyles(-1); }
};

TEST(StyleParts, AClassicArrowButtonIsRaisedOrPressedWithItsTriangleCentred) {
  Styles classic(0);
  DibCanvas canvas(20, 20);
  DrawArrowButton(canvas.Dc(), 5, 0, RECT{0, 0, 20, 20});
  PixelImage next = canvas.Image();
  EXPECT_EQ(next.At(0, 0), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(next.At(0, 19), Sys(COLOR_WINDOWTEXT));
  EXPECT_EQ(next.At(19, 0), Sys(COLOR_WINDOWTEXT));
  EXPECT_EQ(next.At(1, 18), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(next.At(4, 4), Sys(COLOR_BTNFACE));
  // A width of 20 gives a triangle 7 high and 4 deep, pointing right.
  EXPECT_EQ(next.At(11, 9), 0u) << "the tip";
  EXPECT_EQ(next.At(12, 9), Sys(COLOR_BTNFACE));
  EXPECT_EQ(next.At(11, 8), Sys(COLOR_BTNFACE));
  EXPECT_EQ(next.At(8, 6), 0u);
  EXPECT_EQ(next.At(8, 12), 0u);
  EXPECT_EQ(next.At(8, 5), Sys(COLOR_BTNFACE));
  // This draws over the first button, so the new button must cover the old face and glyph as well.
  DrawArrowButton(canvas.Dc(), 0, 2, RECT{0, 0, 20, 20});
  PixelImage first = canvas.Image();
  EXPECT_EQ(first.At(0, 0), Sys(COLOR_WINDOWTEXT)) << "pressed";
  EXPECT_EQ(first.At(1, 1), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(first.At(19, 19), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(first.At(8, 9), 0u) << "the tip, pointing left";
  EXPECT_EQ(first.At(6, 6), 0u) << "the bar beyond the tip";
  EXPECT_EQ(first.At(7, 12), 0u);
  EXPECT_EQ(first.At(5, 9), Sys(COLOR_BTNFACE));
  DrawArrowButton(canvas.Dc(), 1, 3, RECT{0, 0, 20, 20});
  EXPECT_EQ(canvas.Image().At(8, 9), 0x8C8C8Cu) << "a disabled glyph is grey";
}

TEST(StyleParts, AClassicEditFrameIsTwoSunkenLinesRoundTheWindowColour) {
  Styles classic(0);
  DibCanvas canvas(40, 20);
  DrawEditFrame(canvas.Dc(), true, RECT{0, 0, 40, 20}, false);
  PixelImage frame = canvas.Image();
  EXPECT_EQ(frame.At(0, 0), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(frame.At(1, 1), Sys(COLOR_3DDKSHADOW));
  // The light bottom line owns the shared corner, so the bottom left pixel is light although it
  // ends the dark left edge.
  EXPECT_EQ(frame.At(0, 19), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(frame.At(39, 19), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(frame.At(38, 18), Sys(COLOR_3DLIGHT));
  EXPECT_EQ(frame.At(20, 10), Sys(COLOR_WINDOW));
}

// Themed parts come from the theme the prefix has; their images were made
// once and looked at.
TEST(StyleParts, ThemedArrowButtonsAndEditFramesMatchTheirReferences) {
  Styles themed(1);
  // Four buttons of 20 pixels, one per state, then the 40-pixel frame from x 80.
  DibCanvas canvas(4 * 20 + 40, 20);
  for (int32_t state = 0; state < 4; ++state)
    DrawArrowButton(canvas.Dc(), state == 0 ? 0 : 5, state, RECT{state * 20, 0, state * 20 + 20, 20});
  DrawEditFrame(canvas.Dc(), true, RECT{80, 0, 120, 20}, false);
  EXPECT_TRUE(MatchesReferenceImage("controls", "themed_arrows_and_frame", canvas.Image(), {8, 4}));
}

}  // namespace
