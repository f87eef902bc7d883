// How a DIB-section surface copies itself onto a printer's port and onto a
// GDI+ port.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "graphics/gdiplus/GDIPlusGraphicsPort.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "graphics/surfaces/SurfacePort.h"
#include "support/CaseName.h"

namespace {

struct Surface {
  Surface(int32_t depth, int32_t width, int32_t height, COLORREF fill)
      : drawable(static_cast<DrawableBitmap*>(NewDrawableBitmap(depth, width, height))) {
    SurfacePort port(drawable);
    port->SetForeColor(fill);
    port->FillRect(drawable->WholeRect());
  }
  ~Surface() { drawable->DropUse(); }
  uint32_t Pixel(int32_t x) const {
    GdiFlush();
    uint32_t value;
    std::memcpy(&value, drawable->Bits() + 4 * x, 4);
    return value & 0xFFFFFF;
  }
  DrawableBitmap* drawable;
};

bool Near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 2) return false;
  return true;
}

// A 3 x 1 source whose mask is white, grey 0x40 and black.
void MaskThirds(DrawableBitmap* source) {
  source->GetMask(32);
  SurfacePort port(source->Mask());
  port->SetForeColor(RGB(255, 255, 255));
  port->FillRect(MakeRect16(0, 0, 1, 1));
  port->SetForeColor(RGB(0x40, 0x40, 0x40));
  port->FillRect(MakeRect16(0, 1, 1, 2));
  port->SetForeColor(0);
  port->FillRect(MakeRect16(0, 2, 1, 3));
}

struct PrinterCase {
  const char* name;
  int32_t depth;
  uint32_t rgb;  // a colour the depth stores exactly, 0x00RRGGBB
};

class PrinterCopy : public testing::TestWithParam<PrinterCase> {};

COLORREF RefOf(uint32_t rgb) { return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

// A printer takes no software blend: at every depth the mask becomes
// premultiplied alpha that AlphaBlend lays over the page, to within rounding
// what the software blend gives (alpha 191 over the page's colour).
TEST_P(PrinterCopy, BlendsTheMaskThroughAlphaBlend) {
  const PrinterCase& c = GetParam();
  Surface page(32, 3, 1, RGB(0x10, 0xF0, 0x80)), source(c.depth, 3, 1, RefOf(c.rgb));
  MaskThirds(source.drawable);
  {
    SurfacePort port(page.drawable);
    port->SetPrinter(true);
    port->DrawPicture(0, 0, 3, 1, source.drawable, 0, 0, 3, 1, false);
  }
  uint32_t half = 0;
  for (int shift = 0; shift < 24; shift += 8)
    half |= ((0x10F080 >> shift & 0xFF) * 0x40 / 255 + 0xBF * (c.rgb >> shift & 0xFF) / 255) << shift;
  EXPECT_EQ(page.Pixel(0), 0x10F080u);
  EXPECT_TRUE(Near(page.Pixel(1), half)) << std::hex << page.Pixel(1) << " " << half;
  EXPECT_EQ(page.Pixel(2), c.rgb);
}

INSTANTIATE_TEST_SUITE_P(Depths, PrinterCopy,
                         testing::Values(PrinterCase{"OneBit", 1, 0x000000}, PrinterCase{"FourBits", 4, 0xDD0806},
                                         PrinterCase{"EightBits", 8, 0xCC6633},
                                         PrinterCase{"SixteenBits", 16, 0xFF00FF},
                                         PrinterCase{"TwentyFourBits", 24, 0xC86432},
                                         PrinterCase{"ThirtyTwoBits", 32, 0xC86432}),
                         CaseName());

// A translucent GDI+ port blends a masked palette picture through its mask
// too: its transparent pixel leaves the target, its opaque one lies at half
// opacity over it.
TEST(GdiPlusCopy, AMaskedPalettePictureKeepsItsMask) {
  Surface target(32, 3, 1, RGB(0, 0, 255)), source(8, 3, 1, RGB(255, 0, 0));
  MaskThirds(source.drawable);
  auto* port = new GDIPlusGraphicsPort(target.drawable);
  port->SetOpacity(0.5f);
  port->DrawPicture(0, 0, 3, 1, source.drawable, 0, 0, 3, 1, false);
  port->Release();
  EXPECT_EQ(target.Pixel(0), 0x0000FFu);
  EXPECT_TRUE(Near(target.Pixel(2), 0x80007F)) << std::hex << target.Pixel(2);
}

// At half opacity the copy is half the source over the target; with
// Transparent its pure white leaves the target alone.
TEST(GdiPlusCopy, ATranslucentPortBlendsAndTransparentWhiteVanishes) {
  Surface target(32, 3, 1, RGB(0, 0, 255)), source(24, 3, 1, RGB(255, 0, 0));
  {
    SurfacePort white(source.drawable);
    white->SetForeColor(RGB(255, 255, 255));
    white->FillRect(MakeRect16(0, 2, 1, 3));
  }
  auto* port = new GDIPlusGraphicsPort(target.drawable);
  port->SetOpacity(0.5f);
  port->DrawPicture(0, 0, 2, 1, source.drawable, 0, 0, 2, 1, false);
  port->DrawPicture(2, 0, 1, 1, source.drawable, 2, 0, 1, 1, true);
  port->Release();
  EXPECT_TRUE(Near(target.Pixel(0), 0x80007F)) << std::hex << target.Pixel(0);
  EXPECT_TRUE(Near(target.Pixel(1), 0x80007F)) << std::hex << target.Pixel(1);
  EXPECT_EQ(target.Pixel(2), 0x0000FFu);
}

// An opaque GDI+ port onto an ordinary surface copies through the device context.
TEST(GdiPlusCopy, AnOpaquePortCopiesThroughTheDC) {
  Surface target(32, 1, 1, RGB(0, 0, 255)), source(24, 1, 1, RGB(1, 2, 3));
  auto* port = new GDIPlusGraphicsPort(target.drawable);
  port->DrawPicture(0, 0, 1, 1, source.drawable, 0, 0, 1, 1, false);
  port->Release();
  EXPECT_EQ(target.Pixel(0), 0x010203u);
}

}  // namespace
