/*
 * Compares the GDI+ port with the plain GDI port where the two must agree, and checks the GDI+
 * port's own handling of alpha, clips and modes. The drawing tests run the same calls on fresh
 * surfaces and compare pixels or count covered ones. The mode tests follow when the GDI+ graphics
 * is open: it gives way while GDI renders or a device context is held, and a lock keeps it past
 * the end of drawing.
 */
#include "graphics/gdiplus/GDIPlusGraphicsPort.h"

#include <gtest/gtest.h>

#include "graphics/gdiplus/GdiPlusTestSupport.h"
#include "support/AssertionWatcher.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

MORVstring Ascii(const char* text) { return MORVstring(text, kEncodingASCII); }

template <typename Port>
void WriteText(Port* port, const char* text) {
  // Font, size and unit come before the draw and are the same for every port, or the pixel
  // comparison would be between different texts.
  port->SetTextFont(Ascii("Tahoma"));
  port->SetTextSize(16);
  port->SetTextUnit(kTextUnitPixels);
  port->DrawString(Ascii(text), 4, 24, 0);
}

// Opaque text on an ordinary surface is the GDI port's, pixel for pixel;
// translucent text and any text on a surface with alpha is GDI+'s.
TEST(GDIPlusPortText, OpaqueTextIsGdisAndTheRestGdiPluss) {
  PortOn<GDIGraphicsPort> gdi(WhiteDib(120, 40));
  PortOn<GDIPlusGraphicsPort> plus(WhiteDib(120, 40));
  CountedDrawText drawText;
  WriteText(gdi.Get(), "Same text");
  WriteText(plus.Get(), "Same text");
  // One call from each port: the GDI+ port took the GDI way for opaque text.
  EXPECT_EQ(drawText.calls, 2);
  EXPECT_EQ(ImageOf(plus.Surface()).pixels, ImageOf(gdi.Surface()).pixels);
  // Two separate ways to be translucent: an opaque colour at half opacity, and full opacity with a
  // colour whose transparency byte is just 1. Either is enough to leave GDI, so the count of calls
  // stays at 2.
  for (auto [opacity, color] : {std::pair{0.5f, PortColor{0}}, {1.0f, PortColor{0x01000000}}}) {
    PortOn<GDIPlusGraphicsPort> translucent(WhiteDib(120, 40));
    translucent->SetOpacity(opacity);
    translucent->SetForeColor(color);
    WriteText(translucent.Get(), "Lighter");
    EXPECT_EQ(drawText.calls, 2) << opacity;
    EXPECT_GT(InkOn(ImageOf(translucent.Surface()), kWhite).count, 50) << opacity;
  }
  PortOn<GDIPlusGraphicsPort> alpha(ClearAlphaSurface(120, 40));
  WriteText(alpha.Get(), "On alpha");
  // Drawing is ended before the surface's pixels are read.
  EndCurrentGraphicsPort();
  EXPECT_EQ(drawText.calls, 2);
  int32_t covered = 0;
  // The shift binds tighter than the comparison, so each pixel adds 1 when its alpha byte is not
  // zero.
  for (int32_t x = 0; x < 120; ++x)
    for (int32_t y = 0; y < 40; ++y) covered += AlphaPixel(static_cast<DrawableGDIPlus*>(alpha.Surface()), x, y) >> 24 != 0;
  EXPECT_GT(covered, 50);
}

TEST(GDIPlusPortShapes, RoundRectanglesWithoutAntiAliasingAreGdis) {
  PortOn<GDIGraphicsPort> gdi(WhiteDib(60, 40));
  PortOn<GDIPlusGraphicsPort> plus(WhiteDib(60, 40));
  plus->SetAntiAlias(false);
  // The casts give both list entries one type, so the same loop body drives both ports through the
  // base class.
  for (GraphicsPort* port : {static_cast<GraphicsPort*>(gdi.Get()), static_cast<GraphicsPort*>(plus.Get())}) {
    port->SetForeColor(PortColorFromRGBA(0x00208040));
    port->SetPenSize(2, 2);
    port->DrawRoundRect(MakeRect16(2, 3, 30, 40), 12, 8);
    port->FillRoundRect(MakeRect16(10, 30, 38, 58), 16, 16);
  }
  EXPECT_EQ(ImageOf(plus.Surface()).pixels, ImageOf(gdi.Surface()).pixels);
}

// Cleared through its own clip, the area becomes fully transparent whatever
// the port's clip, which comes back afterwards.
TEST(GDIPlusPortShapes, ClearingASurfaceWithAlphaLeavesAlphaZeroAndTheClip) {
  PortOn<GDIPlusGraphicsPort> port(ClearAlphaSurface(20, 20));
  auto* pixels = static_cast<DrawableGDIPlus*>(port.Surface());
  // Starting from opaque black makes the three outcomes distinct: cleared is 0, filled is red,
  // untouched is 0xFF000000.
  pixels->MakeOpaque();
  // The rectangle is top, left, bottom, right, so the clip is the left 10 columns over the full
  // height.
  port->ClipToRect(MakeRect16(0, 0, 20, 10));
  port->ClearRect(MakeRect16(5, 5, 15, 15));
  port->SetForeColor(PortColorFromRGBA(0x00FF0000));
  port->FillRect(MakeRect16(0, 0, 20, 20));
  EndCurrentGraphicsPort();
  // Column 12 lies in the cleared area but outside the clip. It is 0 because the clear went past
  // the clip, and stays 0 because the later fill did not.
  EXPECT_EQ(AlphaPixel(pixels, 12, 8), 0u);
  EXPECT_EQ(AlphaPixel(pixels, 2, 2), 0xFFFF0000u);
  EXPECT_EQ(AlphaPixel(pixels, 7, 4), 0xFFFF0000u);
  EXPECT_EQ(AlphaPixel(pixels, 12, 2), 0xFF000000u);  // outside the clip, still as made opaque
  RECT clip = {};
  GetRgnBox(port->GetClipRegion(), &clip);
  EXPECT_EQ(clip.right, 10);
  EXPECT_EQ(clip.bottom, 20);
}

// GDI rendering closes the GDI+ graphics at its first begin and opens it
// again only after its last end.
TEST(GDIPlusPortModes, NestedGdiRenderingEndsGdiPlusDrawingOnce) {
  PortOn<GDIPlusGraphicsPort> port(WhiteDib(10, 10));
  EXPECT_NE(port->Handle(kHandleGdiPlusGraphics), nullptr);
  port->BeginGDIRendering();
  port->BeginGDIRendering();
  EXPECT_EQ(port->Handle(kHandleGdiPlusGraphics), nullptr);
  EXPECT_NE(port->Handle(kHandleDC), nullptr);
  // The calls are counted: one begin is still open after this, so the graphics must stay closed
  // until the second end.
  port->EndGDIRendering();
  EXPECT_EQ(port->Handle(kHandleGdiPlusGraphics), nullptr);
  port->EndGDIRendering();
  EXPECT_NE(port->Handle(kHandleGdiPlusGraphics), nullptr);
  // Holding the device context closes the GDI+ graphics in the same way, until ReleaseHDC.
  HDC dc = port->AcquireHDC();
  EXPECT_NE(dc, nullptr);
  EXPECT_EQ(port->Handle(kHandleGdiPlusGraphics), nullptr);
  port->ReleaseHDC();
  EXPECT_NE(port->Handle(kHandleGdiPlusGraphics), nullptr);
}

TEST(GDIPlusPortModes, UnbalancedEndsAreReportedAndChangeNothing) {
  PortOn<GDIPlusGraphicsPort> port(WhiteDib(10, 10));
  AssertionWatcher watcher;
  port->EndGDIRendering();
  port->UnlockGraphics();
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].find("mGDIRenderingMode > 0"), std::string::npos) << reports[0];
  EXPECT_NE(reports[1].find("mLockGraphicsCount"), std::string::npos) << reports[1];
  // A balanced pair shows that the stray end did not lower the count. At -1, this begin would
  // bring it back to 0 and the graphics would not close.
  port->BeginGDIRendering();
  EXPECT_EQ(port->Handle(kHandleGdiPlusGraphics), nullptr);
  port->EndGDIRendering();
  EXPECT_NE(port->Handle(kHandleGdiPlusGraphics), nullptr);
}

// A locked graphics outlives EndDrawing until it is unlocked.
TEST(GDIPlusPortModes, ALockedGraphicsOutlivesTheEndOfDrawing) {
  PortOn<GDIPlusGraphicsPort> port(ClearAlphaSurface(10, 10));
  // Kept to show that the graphics after EndDrawing is the very same object, not one opened anew.
  auto* graphics = port->Handle(kHandleGdiPlusGraphics);
  port->LockGraphics();
  port->EndDrawing();
  EXPECT_EQ(port->PlusState().graphics, graphics);
  port->UnlockGraphics();
  EXPECT_EQ(port->PlusState().graphics, nullptr);
}

}  // namespace
