/*
 * Converts pictures between packed DIBs, GDI bitmaps and surfaces; a packed DIB is one global
 * block holding the header, any colour table and then the rows. On the way in, a block is locked,
 * its layout read and its rows converted to 24 bits, then drawn into a new 32-bit surface. On the
 * way out, the pixels of a surface's bitmap are fetched into a new block. Blocks stay locked only
 * while their bytes are in use, and a new one is returned unlocked for the caller to free.
 */
#include "graphics/surfaces/PackedDib.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "core/exceptions/Assert.h"
#include "graphics/surfaces/DibDrawing.h"
#include "graphics/surfaces/DibReader.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "graphics/surfaces/PixelBuffer.h"
#include "graphics/surfaces/WideRows.h"

namespace {

// Selects and realises a palette in the device context until it goes.
class PaletteSelection {
 public:
  PaletteSelection(HDC dc, HPALETTE palette) : dc_(dc) {
    // Without a palette nothing is selected, and the destructor then has nothing to restore.
    if (!palette) return;
    previous_ = SelectPalette(dc, palette, FALSE);
    RealizePalette(dc);
  }
  ~PaletteSelection() {
    if (previous_) SelectPalette(dc_, previous_, FALSE);
  }
  PaletteSelection(const PaletteSelection&) = delete;
  PaletteSelection& operator=(const PaletteSelection&) = delete;

 private:
  HDC dc_;
  HPALETTE previous_ = nullptr;
};

// The screen's device context until it goes.
class ScreenDC {
 public:
  ScreenDC() : dc_(GetDC(nullptr)) {}
  ~ScreenDC() {
    if (dc_) ReleaseDC(nullptr, dc_);
  }
  ScreenDC(const ScreenDC&) = delete;
  ScreenDC& operator=(const ScreenDC&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// Rounds up to a depth that BitmapToPackedDib writes: 4 planes of 1 bit give 4, while 16 and 32
// both give 24, so a fourth byte is not exported.
WORD DibDepth(const BITMAP& bitmap) {
  int32_t bits = bitmap.bmBitsPixel * bitmap.bmPlanes;
  return bits <= 1 ? 1 : bits <= 4 ? 4 : bits <= 8 ? 8 : 24;
}

// A locked global block until it goes.
class LockedDib {
 public:
  explicit LockedDib(HGLOBAL dib)
      : dib_(dib), header_(dib ? static_cast<BITMAPINFOHEADER*>(GlobalLock(dib)) : nullptr) {}
  ~LockedDib() {
    if (header_) GlobalUnlock(dib_);
  }
  LockedDib(const LockedDib&) = delete;
  LockedDib& operator=(const LockedDib&) = delete;
  // The header when the block holds the whole image, else null.
  const BITMAPINFOHEADER* Header() const { return Bits() ? header_ : nullptr; }
  // The size of the block goes along so that a header promising more than the block holds yields
  // null.
  const uint8_t* Bits() const { return header_ ? DibBits(header_, GlobalSize(dib_)) : nullptr; }

 private:
  HGLOBAL dib_;
  BITMAPINFOHEADER* header_;
};

}  // namespace

HPALETTE CreateSystemPalette() {
  // Made on the first call and shared by all later ones, so a caller must not delete it. A failed
  // creation leaves null and is tried again next time.
  static HPALETTE palette = nullptr;
  if (palette) return palette;
  // LOGPALETTE declares one entry; the 255 behind it make room for the 256 asked for below.
  struct {
    LOGPALETTE header;
    PALETTEENTRY more[255];
  } entries = {};
  entries.header.palVersion = 0x300;
  ScreenDC screen;
  UINT count = screen.Get() ? GetSystemPaletteEntries(screen.Get(), 0, 256, entries.header.palPalEntry) : 0;
  if (count == 0)  // a true-colour screen keeps no system palette: the default one stands in
    count = GetPaletteEntries(static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), 0, 256,
                              entries.header.palPalEntry);
  entries.header.palNumEntries = static_cast<WORD>(count);
  palette = CreatePalette(&entries.header);
  return palette;
}

HGLOBAL BitmapToPackedDib(HBITMAP bitmap, HPALETTE palette) {
  BITMAP info = {};
  if (!bitmap || !GetObject(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0) return nullptr;
  WORD depth = DibDepth(info);
  uint64_t colors = depth <= 8 ? uint64_t{1} << depth : 0;
  // Rows are padded to four bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4 units, 16
  // bytes. The 64-bit arithmetic keeps large sizes from wrapping before the limit below is tested.
  uint64_t stride = (uint64_t{static_cast<uint32_t>(info.bmWidth)} * depth + 31) / 32 * 4;
  uint64_t bytes = sizeof(BITMAPINFOHEADER) + colors * sizeof(RGBQUAD) + stride * info.bmHeight;
  if (bytes > INT32_MAX) return nullptr;
  // The zero fill matters: header fields not set below stay 0, and a zero colour count means the
  // full table for the depth.
  HGLOBAL dib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>(bytes));
  auto* header = dib ? static_cast<BITMAPINFOHEADER*>(GlobalLock(dib)) : nullptr;
  if (!header) {
    if (dib) GlobalFree(dib);
    return nullptr;
  }
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = info.bmWidth;
  // A positive height asks for bottom-up rows.
  header->biHeight = info.bmHeight;
  header->biPlanes = 1;
  header->biBitCount = depth;
  header->biCompression = BI_RGB;
  uint8_t* bits = reinterpret_cast<uint8_t*>(header) + sizeof(BITMAPINFOHEADER) + colors * sizeof(RGBQUAD);
  int rows = 0;
  {
    ScreenDC screen;
    PaletteSelection selection(screen.Get(), palette);
    // For 8 bits and below this also writes the colour table behind the header, in the space
    // counted above.
    rows = GetDIBits(screen.Get(), bitmap, 0, static_cast<UINT>(info.bmHeight), bits,
                     reinterpret_cast<BITMAPINFO*>(header), DIB_RGB_COLORS);
  }
  GlobalUnlock(dib);
  // A partly read picture counts as a failure, and the block is freed instead of being returned.
  if (rows != info.bmHeight) {
    GlobalFree(dib);
    return nullptr;
  }
  return dib;
}

HBITMAP PackedDibToBitmap(HGLOBAL dib, HPALETTE palette) {
  LockedDib locked(dib);
  const BITMAPINFOHEADER* header = locked.Header();
  if (!header) return nullptr;
  ScreenDC screen;
  // Declared after the screen DC so that it goes first and restores the old palette while the DC
  // still exists.
  PaletteSelection selection(screen.Get(), palette);
  return CreateDIBitmap(screen.Get(), header, CBM_INIT, locked.Bits(),
                        reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS);
}

Drawable* DrawableFromDib(const uint8_t* data, size_t size, bool hasFileHeader) {
  DibLayout layout;
  if (!ReadDibLayout(data, size, hasFileHeader, &layout)) return nullptr;
  int32_t rowBytes = DibRowBytes(24, layout.width);
  std::unique_ptr<uint8_t[]> rows(new (std::nothrow) uint8_t[size_t(rowBytes) * layout.height]);
  if (!rows) return nullptr;
  ConvertDibRows(data, layout, rows.get(), size_t(rowBytes), 3);
  // Points are packed with the vertical coordinate first, hence height before width.
  return DrawableFromBGR24(rows.get(), rowBytes, PackPoint(0, 0), PackPoint(layout.height, layout.width));
}

Drawable* DrawableFromBGR24(const uint8_t* bits, int32_t rowBytes, PackedPoint topLeft, PackedPoint bottomRight) {
  // The rows first go into a temporary 24-bit surface, so that DrawSurface can do the conversion
  // to 32 bits.
  Drawable* rows = bits && rowBytes > 0 ? NewDrawableBitmap(24, topLeft, bottomRight) : nullptr;
  int32_t depth, ownRowBytes;
  uint8_t* own;
  if (!rows || !rows->GetBits(&depth, &own, &ownRowBytes)) {
    if (rows) rows->DropUse();
    return nullptr;
  }
  // The two row lengths may differ in padding; copying the shorter one stays inside both buffers.
  size_t copied = size_t(rowBytes < ownRowBytes ? rowBytes : ownRowBytes);
  for (int32_t y = 0; y < rows->Height(); ++y) std::memcpy(own + size_t(y) * ownRowBytes, bits + size_t(y) * rowBytes, copied);
  auto* wide = static_cast<DrawableBitmap*>(NewDrawableBitmap(32, topLeft, bottomRight));
  if (wide && !wide->IsValid()) {
    wide->DropUse();
    wide = nullptr;
  }
  if (wide) wide->DrawSurface(rows);
  // The temporary surface is released whether or not the 32-bit one could be made; the result may
  // therefore be null.
  rows->DropUse();
  return wide;
}

HGLOBAL Dib16ToPackedDib24(int32_t width, int32_t height, const uint8_t* bits) {
  int32_t rows = height < 0 ? -height : height;
  if (!bits || width < 1 || rows < 1 || width > kLargestSurfaceSide || rows > kLargestSurfaceSide) return nullptr;
  // Incoming rows hold 2 bytes a pixel, padded to four: a width of 5 takes 12 bytes, 10 of them
  // pixels.
  int32_t outRowBytes = DibRowBytes(24, width), inRowBytes = (width + 1) / 2 * 4;
  size_t image = size_t(outRowBytes) * rows;
  HGLOBAL dib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(BITMAPINFOHEADER) + image);
  auto* header = dib ? static_cast<BITMAPINFOHEADER*>(GlobalLock(dib)) : nullptr;
  if (!header) {
    if (dib) GlobalFree(dib);
    return nullptr;
  }
  *header = TopDownBitmapInfo(24, width, -rows).bmiHeader;
  header->biSizeImage = static_cast<DWORD>(image);
  header->biXPelsPerMeter = header->biYPelsPerMeter = 2834;
  uint8_t* out = reinterpret_cast<uint8_t*>(header + 1);
  for (int32_t y = 0; y < rows; ++y) {
    // The block is written bottom-up. A negative height marks top-down input, which is read from
    // its last row; with a positive one the rows are already in that order.
    const uint8_t* in = bits + size_t(height < 0 ? rows - 1 - y : y) * inRowBytes;
    for (int32_t x = 0; x < width; ++x) {
      // The low byte of each 16-bit pixel comes first in memory.
      Bgr bgr = Widen555(static_cast<uint16_t>(in[2 * x] | in[2 * x + 1] << 8));
      uint8_t* p = out + size_t(y) * outRowBytes + 3 * x;
      p[0] = bgr.blue, p[1] = bgr.green, p[2] = bgr.red;
    }
  }
  GlobalUnlock(dib);
  return dib;
}

Drawable* DrawableFromGlobalDib(HGLOBAL dib) {
  auto* bytes = dib ? static_cast<const uint8_t*>(GlobalLock(dib)) : nullptr;
  if (!bytes) {
    AssertFailed(__FILE__, __LINE__, "lpbmi",
                 "Could not lock the BITMAPINFO structure passsed to the DrawableBitmap constructor", "");
    return nullptr;
  }
  // A block in memory starts directly with the bitmap header, so no file header is expected. The
  // pixels are copied into the surface, which is why the block can be unlocked straight
  // afterwards.
  Drawable* drawable = DrawableFromDib(bytes, GlobalSize(dib), false);
  GlobalUnlock(dib);
  return drawable;
}

HGLOBAL ExportPackedDib(Drawable* drawable) {
  if (!drawable || drawable->Kind() != kDrawableBitmapKind) return nullptr;
  // Goes by the bitmap alone, so the surface's mask is not carried over, and 16 and 32 bits come
  // out as 24.
  return BitmapToPackedDib(static_cast<DrawableBitmap*>(drawable)->Bitmap(), nullptr);
}
