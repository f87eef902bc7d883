/*
 * Checks DIB-section surfaces by drawing on them and then reading their stored bytes. Fill paints
 * through a SurfacePort, and the pixels are read straight from the bits, with a GDI flush in
 * between where drawing may still be queued. The same surfaces then go through masks, lent and
 * exported packed DIBs, imports, alpha bitmaps and image lists. Surfaces, global blocks and
 * bitmaps each have their own way of being released, and the tests show which side does it.
 */
#include "graphics/surfaces/DrawableBitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/exceptions/Raise.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/PackedDib.h"
#include "graphics/surfaces/SurfacePort.h"
#include "support/CaseName.h"

namespace {

// A surface released when the test ends.
struct Surface {
  // Holds the one use that NewDrawableBitmap returns and drops it in the destructor. Pixel32 takes
  // a Surface by reference, so that the use is dropped once.
  Surface(int32_t depth, int32_t width, int32_t height)
      : drawable(static_cast<DrawableBitmap*>(NewDrawableBitmap(depth, width, height))) {}
  ~Surface() {
    if (drawable) drawable->DropUse();
  }
  DrawableBitmap* operator->() const { return drawable; }
  const uint8_t* Row(int32_t y) const {
    // GDI may still hold drawing calls in its batch; without the flush the bits could show the
    // state before them. Row 0 is the top row.
    GdiFlush();
    return drawable->Bits() + y * drawable->RowBytes();
  }
  DrawableBitmap* drawable;
};

// For 32-bit surfaces only, since it steps four bytes a pixel. The value reads as 0xXXRRGGBB with
// the fourth byte included, so callers mask that byte off where it does not matter.
uint32_t Pixel32(const Surface& surface, int32_t x, int32_t y) {
  uint32_t value;
  std::memcpy(&value, surface.Row(y) + 4 * x, 4);
  return value;
}

// Takes a COLORREF, whose low byte is red, while the stored pixel has blue lowest: RGB(200, 100,
// 50) reads back as 0xC86432.
void Fill(Drawable* surface, uint32_t colorRef, const Rect16& rect) {
  SurfacePort port(surface);
  port->SetForeColor(colorRef);
  port->FillRect(rect);
  port->EndDrawing();
}

struct WhiteCase {
  const char* name;
  // The depth asked for and the depth the surface then reports; they differ only for 2 bits, which
  // is stored as 4.
  int32_t depth, storedDepth;
  std::vector<uint8_t> firstBytes;  // the start of every row
};

class NewSurface : public testing::TestWithParam<WhiteCase> {};

TEST_P(NewSurface, IsWhiteInItsDepthsTerms) {
  const WhiteCase& c = GetParam();
  Surface surface(c.depth, 5, 3);
  ASSERT_TRUE(surface->IsValid());
  EXPECT_EQ(surface->Depth(), c.storedDepth);
  EXPECT_EQ(surface->RowBytes(), DibRowBytes(c.storedDepth, 5));
  EXPECT_EQ(surface->HorizontalResolution(), 72);
  EXPECT_EQ(surface->VerticalResolution(), 72);
  EXPECT_EQ(surface->ChangeCount(), 0);
  EXPECT_EQ(surface->Mask(), nullptr);
  int32_t width, height;
  surface->GetSize(&width, &height);
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 3);
  for (int32_t y = 0; y < 3; ++y)
    EXPECT_EQ(std::vector<uint8_t>(surface.Row(y), surface.Row(y) + c.firstBytes.size()), c.firstBytes) << y;
}

// White is index 0 at 1 and 4 bits but the last cube entry, 215, at 8 bits. At 16 bits it is the
// 5-5-5 word 0x7FFF, low byte first, and at 32 bits the fourth byte stays 0.
INSTANTIATE_TEST_SUITE_P(Table, NewSurface,
                         testing::Values(WhiteCase{"OneBit", 1, 1, {0x00}},
                                         WhiteCase{"TwoBitsAreFour", 2, 4, {0x00, 0x00}},
                                         WhiteCase{"FourBits", 4, 4, {0x00, 0x00}},
                                         WhiteCase{"EightBits", 8, 8, {215, 215, 215, 215, 215}},
                                         WhiteCase{"SixteenBits", 16, 16, {0xFF, 0x7F, 0xFF, 0x7F}},
                                         WhiteCase{"TwentyFourBits", 24, 24, {255, 255, 255, 255, 255, 255}},
                                         WhiteCase{"ThirtyTwoBits", 32, 32, {255, 255, 255, 0, 255, 255, 255, 0}}),
                         CaseName());

// The palette depths keep the fixed tables: sixteen colours at 4 bits and
// the 6x6x6 cube at 8.
TEST(NewSurface, KeepsTheFixedColourTables) {
  Surface four(4, 2, 2), eight(8, 2, 2);
  RGBQUAD table[256];
  bool release;
  // GetDIBColorTable reads the table of the DIB section selected into a device context, so the
  // surface has to lend one. The flag that AcquireDC sets goes back to ReleaseDC unchanged.
  HDC dc = four->AcquireDC(&release);
  ASSERT_EQ(GetDIBColorTable(dc, 0, 16, table), 16u);
  EXPECT_EQ(table[1].rgbRed, 252);
  EXPECT_EQ(table[1].rgbGreen, 243);
  EXPECT_EQ(table[1].rgbBlue, 5);
  // The channels are unsigned, so a sum of 0 means that all three are 0; likewise 3 * 255 below is
  // reached only by pure white.
  EXPECT_EQ(table[15].rgbRed + table[15].rgbGreen + table[15].rgbBlue, 0);
  four->ReleaseDC(release);
  dc = eight->AcquireDC(&release);
  ASSERT_EQ(GetDIBColorTable(dc, 0, 256, table), 256u);
  EXPECT_EQ(table[215].rgbRed + table[215].rgbGreen + table[215].rgbBlue, 3 * 255);
  // Red counts 36, green 6 and blue 1, in steps of 51: the levels 1, 2, 3 lie at index 51 and give
  // 51, 102, 153.
  EXPECT_EQ(table[1 * 36 + 2 * 6 + 3].rgbRed, 51);
  EXPECT_EQ(table[1 * 36 + 2 * 6 + 3].rgbGreen, 102);
  EXPECT_EQ(table[1 * 36 + 2 * 6 + 3].rgbBlue, 153);
  eight->ReleaseDC(release);
}

struct InvalidCase {
  const char* name;
  int32_t depth, width, height;
};

class InvalidSurface : public testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidSurface, RaisesOutOfMemoryAndStaysInvalid) {
  // Clears what an earlier test may have raised, so that the count of 1 below belongs to this
  // constructor alone.
  ClearLastRaisedException();
  Surface surface(GetParam().depth, GetParam().width, GetParam().height);
  // A failed creation still returns an object that answers IsValid and has a use to drop; it does
  // not return null.
  ASSERT_NE(surface.drawable, nullptr);
  EXPECT_FALSE(surface->IsValid());
  EXPECT_EQ(LastRaisedException().count, 1u);
  EXPECT_STREQ(LastRaisedException().className, "OutOfMemoryException");
  EXPECT_NE(LastRaisedException().errorNumber, 0);
  EXPECT_NE(LastRaisedException().message[0], '\0');
}

// 40000 is past the 32767 that a 16-bit corner can hold. 65536 + 8 would become a harmless-looking
// 8 if cut to 16 bits, so the width must be checked before it is narrowed.
INSTANTIATE_TEST_SUITE_P(Table, InvalidSurface,
                         testing::Values(InvalidCase{"DepthThree", 3, 4, 4},
                                         InvalidCase{"DepthMinusOne", -1, 4, 4},
                                         InvalidCase{"NoWidth", 32, 0, 4},
                                         InvalidCase{"WiderThanACornerPoint", 32, 40000, 1},
                                         InvalidCase{"WrapsToASmallWidth", 32, 65536 + 8, 1}),
                         CaseName());

TEST(SurfaceMask, SetMaskDrawsTheSourceOnFreshBlackAndNilRemovesIt) {
  Surface surface(24, 6, 4), source(32, 3, 2);
  Fill(source.drawable, RGB(200, 100, 50), source->WholeRect());
  surface->SetMask(source.drawable);
  ASSERT_NE(surface->Mask(), nullptr);
  EXPECT_EQ(surface->Mask()->Depth(), 32);
  auto* mask = static_cast<DrawableBitmap*>(surface->Mask());
  // One flush is enough for the reads through the lambda, since nothing is drawn between them.
  GdiFlush();
  auto at = [&](int x, int y) {
    uint32_t v;
    std::memcpy(&v, mask->Bits() + y * mask->RowBytes() + 4 * x, 4);
    return v & 0xFFFFFF;
  };
  EXPECT_EQ(at(0, 0), 0xC86432u);
  EXPECT_EQ(at(2, 1), 0xC86432u);
  // Columns from 3 and rows from 2 lie outside the 3 x 2 source. They are black, which is opaque
  // in a mask, so a small source leaves the rest of the surface visible.
  EXPECT_EQ(at(3, 0), 0u);
  EXPECT_EQ(at(0, 2), 0u);
  surface->SetMask(nullptr);
  EXPECT_EQ(surface->Mask(), nullptr);
}

// A new mask starts white (transparent), and each application draws over
// what the mask holds.
TEST(SurfaceMask, ApplyMaskFromMakesAMaskAndDrawsOverIt) {
  Surface surface(8, 4, 4), first(32, 2, 2), second(32, 4, 1);
  Fill(first.drawable, RGB(0, 0, 0), first->WholeRect());
  Fill(second.drawable, RGB(128, 128, 128), second->WholeRect());
  // Without a mask there is nothing to copy, and the result is null.
  EXPECT_EQ(surface->CopyMask(), nullptr);
  surface->ApplyMaskFrom(first.drawable);
  surface->ApplyMaskFrom(second.drawable);
  auto* mask = static_cast<DrawableBitmap*>(surface->Mask());
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->Depth(), 32);
  GdiFlush();
  auto grey = [&](int x, int y) { return mask->Bits()[y * mask->RowBytes() + 4 * x]; };
  // The three points tell the layers apart: (0, 0) lies under the second source and shows its 128,
  // (1, 1) only under the first, black one, and (3, 3) under neither, so it keeps the initial
  // white.
  EXPECT_EQ(grey(0, 0), 128);
  EXPECT_EQ(grey(1, 1), 0);
  EXPECT_EQ(grey(3, 3), 255);
  Drawable* copy = surface->CopyMask();
  ASSERT_NE(copy, nullptr);
  // The copy is 8 bits deep although the mask itself has 32. It is a separate surface whose use
  // the caller drops.
  EXPECT_EQ(copy->Depth(), 8);
  copy->DropUse();
}

TEST(NativeImage, LendsTheBitmapOrAPackedDibWhoseEditsComeBack) {
  Surface surface(32, 3, 2);
  NativeImage image = {};
  ASSERT_TRUE(surface->GetNativeImageOfKind(&image, kNativeBitmap));
  // This kind lends the surface's own bitmap handle, not a copy, so the handle must not be deleted
  // by the borrower.
  EXPECT_EQ(image.handle, surface->Bitmap());
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  // Ends the first loan before the next one is asked for; each successful loan here is paired with
  // a release.
  surface->ReleaseNativeImage();
  EXPECT_FALSE(surface->GetNativeImageOfKind(&image, 9));

  void* dib = surface->GetNativeImage(&image);
  ASSERT_NE(dib, nullptr);
  EXPECT_EQ(image.kind, kNativePackedDib);
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
  // A negative height marks top-down rows, so the pixel offsets below count from the top.
  EXPECT_EQ(header->biHeight, -2);
  // 72 dots an inch are 72 / 0.0254 = 2834.6 dots a metre, rounded down.
  EXPECT_EQ(header->biXPelsPerMeter, 2834);
  uint8_t* pixels = reinterpret_cast<uint8_t*>(header + 1);
  EXPECT_EQ(pixels[3], 255);  // the fourth byte of an export without mask
  // Pixel (1, 1) of a surface three wide is number 1 * 3 + 1 = 4, at four bytes each.
  pixels[4 * 4] = 0x12;       // blue of pixel (1, 1)
  GlobalUnlock(dib);
  int32_t before = surface->ChangeCount();
  // Releasing the loan is what copies the edited block back into the surface and raises its change
  // count; hence the count is read just before it.
  surface->ReleaseNativeImage();
  EXPECT_EQ(Pixel32(surface, 1, 1) & 0xFF, 0x12u);
  EXPECT_GT(surface->ChangeCount(), before);
}

// A 16-bit surface exports 24-bit pixels widened by c x 255 / 31, with its
// resolution, so that a surface drawn from it gets them; a loan lends its
// own 16-bit rows.
TEST(ExportPackedDIB, WidensSixteenBitsAndLendsTheirOwnRows) {
  Surface source(16, 2, 1), wide(32, 2, 1);
  Fill(source.drawable, RGB(0x84, 0x10, 0xFF), MakeRect16(0, 0, 1, 2));  // 5-5-5: 16, 2, 31
  source->SetHorizontalResolution(300);
  // An exported block belongs to the caller, which frees it with GlobalFree below. A lent one ends
  // with ReleaseNativeImage instead.
  HGLOBAL dib = source->ExportPackedDIB(false);
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->biBitCount, 24);
  EXPECT_EQ(header->biXPelsPerMeter, 11811);
  // Only the horizontal resolution was set, so this one still stands for 72 dots an inch, against
  // 300 / 0.0254 = 11811 for the other.
  EXPECT_EQ(header->biYPelsPerMeter, 2834);
  const uint8_t* pixel = reinterpret_cast<const uint8_t*>(header + 1);
  // The bytes lie in the order blue, green, red: 31 * 255 / 31 = 255, 2 * 255 / 31 = 16 and 16 *
  // 255 / 31 = 131, rounded down.
  EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 3), (std::vector<uint8_t>{255, 16, 131}));
  GlobalUnlock(dib);
  GlobalFree(dib);
  wide->DrawSurface(source.drawable);
  EXPECT_EQ(Pixel32(wide, 1, 0) & 0xFFFFFF, 0x8310FFu);
  NativeImage image = {};
  void* lent = source->GetNativeImage(&image);
  ASSERT_NE(lent, nullptr);
  EXPECT_EQ(static_cast<BITMAPINFOHEADER*>(GlobalLock(lent))->biBitCount, 16);
  GlobalUnlock(lent);
  source->ReleaseNativeImage();
}

// Takes 0xAARRGGBB pixels, top row first, and needs width * height of them. The negative height
// marks that order. The caller frees the block.
HGLOBAL PackedDib32(int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(BITMAPINFOHEADER) + pixels.size() * 4);
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(block));
  *header = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  std::memcpy(header + 1, pixels.data(), pixels.size() * 4);
  GlobalUnlock(block);
  return block;
}

TEST(ImportPackedDIB, AlphaBelowFullMakesAMaskAndOpaquePixelsNone) {
  Surface surface(32, 2, 2);
  HGLOBAL opaque = PackedDib32(2, 2, {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0});
  surface->ImportPackedDIB(opaque);
  // All 32 bits are compared, so an import keeps the alpha byte in the surface as well.
  EXPECT_EQ(Pixel32(surface, 1, 1), 0xFFA0B0C0u);
  EXPECT_EQ(surface->Mask(), nullptr);
  HGLOBAL translucent = PackedDib32(2, 2, {0xFF102030, 0xFE405060, 0xFF708090, 0x00A0B0C0});
  surface->ImportPackedDIB(translucent);
  auto* mask = static_cast<DrawableBitmap*>(surface->Mask());
  ASSERT_NE(mask, nullptr);
  GdiFlush();
  uint32_t grey[4];
  // The two mask rows are copied one by one, because the second starts at RowBytes.
  std::memcpy(grey, mask->Bits(), 8);
  std::memcpy(grey + 2, mask->Bits() + mask->RowBytes(), 8);
  EXPECT_EQ(grey[0] & 0xFFFFFF, 0u);
  // A mask holds the reverse of alpha: 0xFE gives 255 - 254 = 1 in each channel, 0xFF gives black
  // and 0 gives white. One step below full is already enough to make a mask.
  EXPECT_EQ(grey[1] & 0xFFFFFF, 0x010101u);
  EXPECT_EQ(grey[3] & 0xFFFFFF, 0xFFFFFFu);
  // Fourth bytes that are all 0 carry no alpha: opaque, and the mask goes.
  HGLOBAL noAlpha = PackedDib32(2, 2, {0x00102030, 0x00405060, 0x00708090, 0x00A0B0C0});
  surface->ImportPackedDIB(noAlpha);
  EXPECT_EQ(surface->Mask(), nullptr);
  EXPECT_EQ(Pixel32(surface, 1, 1) & 0xFFFFFF, 0xA0B0C0u);
  GlobalFree(noAlpha);
  Surface other(24, 2, 2);
  // The block is imported a second time, which works because an import leaves it to the caller.
  // The new 24-bit surface keeps its white.
  other->ImportPackedDIB(opaque);  // another depth: nothing
  EXPECT_EQ(other.Row(0)[0], 255);
  GlobalFree(opaque);
  GlobalFree(translucent);
}

struct AlphaCase {
  const char* name;
  bool masked, transparent, premultiply, clear;
  uint32_t white, grey;  // the bottom-up bitmap's pixels for a white and a grey source pixel
};

class AlphaBitmap : public testing::TestWithParam<AlphaCase> {};

// The source's left pixel is white, the right one grey 0x804020; a mask
// makes the left one clear (white) and the right one half (grey 127).
TEST_P(AlphaBitmap, CarriesTheAlphaItsRuleGives) {
  const AlphaCase& c = GetParam();
  // New surfaces are white, so only the right pixels are painted; the left ones serve as the white
  // source and the clear mask.
  Surface surface(24, 2, 1), mask(32, 2, 1);
  Fill(surface.drawable, RGB(0x80, 0x40, 0x20), MakeRect16(0, 1, 1, 2));
  Fill(mask.drawable, RGB(127, 127, 127), MakeRect16(0, 1, 1, 2));
  HBITMAP made = surface->MakeAlphaBitmap(c.masked ? mask.drawable : nullptr, c.transparent, c.premultiply, c.clear);
  ASSERT_NE(made, nullptr);
  DIBSECTION section = {};
  // GetObject returns the size of a DIBSECTION only for a DIB section; for an ordinary bitmap it
  // would return less.
  ASSERT_EQ(GetObject(made, sizeof section, &section), static_cast<int>(sizeof section));
  EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
  EXPECT_GT(section.dsBmih.biHeight, 0);
  const auto* pixels = static_cast<const uint32_t*>(section.dsBm.bmBits);
  EXPECT_EQ(pixels[0], c.white);
  EXPECT_EQ(pixels[1], c.grey);
  // The bitmap is a new object that the caller has to delete.
  DeleteObject(made);
}

// Grey 127 in the mask gives alpha 255 - 127 = 128, or 0x80. Premultiplied by 128 / 255, 0x80,
// 0x40 and 0x20 become 0x40, 0x20 and 0x10. Transparent alone sets white's alpha to 0 and keeps
// its colour; with clear the whole pixel becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Table, AlphaBitmap,
    testing::Values(AlphaCase{"Opaque", false, false, false, false, 0xFFFFFFFF, 0xFF804020},
                    AlphaCase{"WhiteIsClear", false, true, false, false, 0x00FFFFFF, 0xFF804020},
                    AlphaCase{"WhiteIsClearedWhole", false, true, false, true, 0x00000000, 0xFF804020},
                    AlphaCase{"MaskGivesAlpha", true, false, false, false, 0x00FFFFFF, 0x80804020},
                    AlphaCase{"MaskPremultiplied", true, true, true, true, 0x00000000, 0x80402010}),
    CaseName());

TEST(DrawableFromDib, MakesAThirtyTwoBitSurfaceOrNil) {
  uint8_t file[] = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
                    40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // info header
                    0x30, 0x20, 0x10, 0};                             // one pixel and its padding
  Drawable* surface = DrawableFromDib(file, sizeof file, true);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->Depth(), 32);
  int32_t depth, rowBytes;
  uint8_t* bits;
  ASSERT_TRUE(surface->GetBits(&depth, &bits, &rowBytes));
  // The pixel is stored as blue, green, red, so 0x30 is blue and 0x10 is red. The 24-bit source
  // has no fourth byte, and the surface holds 0 there.
  EXPECT_EQ(bits[0], 0x30);
  EXPECT_EQ(bits[2], 0x10);
  EXPECT_EQ(bits[3], 0);
  surface->DropUse();
  // The missing byte is only the row's padding, yet the image is refused: a row counts with its
  // padding, 14 + 40 + 4 = 58 bytes.
  EXPECT_EQ(DrawableFromDib(file, sizeof file - 1, true), nullptr);
  EXPECT_EQ(DrawableFromDib(file, sizeof file, false), nullptr);  // a file image is no packed DIB
  EXPECT_EQ(DrawableFromDib(nullptr, 64, false), nullptr);
}

// A multi-image file keeps at most 1,000 images and 256 MiB of 32-bit pixels
// in all; an index outside the list has no image.
TEST(ImageList, KeepsItsImagesInOrderWithinItsLimits) {
  Surface first(8, 4, 4);
  EXPECT_EQ(first->ImageCount(), 1);
  EXPECT_EQ(first->Image(0), first.drawable);
  // 8192 * 8192 pixels of four bytes are exactly 256 MiB, but the surface's own 4 x 4 pixels
  // already count, so that size is one too large. With 8191 rows, 32768 bytes remain, enough for
  // those 64.
  EXPECT_TRUE(first->TakesImage(8192, 8191));
  EXPECT_FALSE(first->TakesImage(8192, 8192));
  EXPECT_FALSE(first->TakesImage(0, 1));
  Drawable* second = NewDrawableBitmap(32, 2, 3);
  // The list takes over the caller's use, so the test does not drop second itself.
  first->AppendImage(second);
  EXPECT_EQ(first->Image(1), second);
  EXPECT_EQ(first->Image(2), nullptr);
  EXPECT_EQ(first->Image(-1), nullptr);
  while (first->TakesImage(1, 1)) first->AppendImage(NewDrawableBitmap(1, 1, 1));
  // A thousand single pixels take only some 4,000 bytes, so it is the image count, with the
  // surface itself as the first, that ends the loop.
  EXPECT_EQ(first->ImageCount(), 1000);
}

}  // namespace
