// How a DIB-section surface copies itself onto a printer's port and onto a
// GDI+ port.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "graphics/gdiplus/GDIPlusGraphicsPort.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "graphics/surfaces/SurfacePort.h"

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

// A printer takes no software blend: the mask becomes premultiplied alpha
// that AlphaBlend lays over the page, to within rounding what the software
// blend gives (alpha 191 over the page's colour).
TEST(PrinterCopy, BlendsTheMaskThroughAlphaBlend) {
  Surface page(32, 3, 1, RGB(0x10, 0xF0, 0x80)), source(24, 3, 1, RGB(0xC8, 0x64, 0x32));
  MaskThirds(source.drawable);
  {
    SurfacePort port(page.drawable);
    port->SetPrinter(true);
    port->DrawPicture(0, 0, 3, 1, source.drawable, 0, 0, 3, 1, false);
  }
  EXPECT_EQ(page.Pixel(0), 0x10F080u);
  EXPECT_TRUE(Near(page.Pixel(1), 0x998645)) << std::hex << page.Pixel(1);
  EXPECT_EQ(page.Pixel(2), 0xC86432u);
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
