#include "graphics/surfaces/PackedDib.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "core/exceptions/Assert.h"
#include "graphics/surfaces/DibDrawing.h"
#include "graphics/surfaces/DibReader.h"
#include "graphics/surfaces/DrawableBitmap.h"

namespace {

// Selects and realises a palette in the device context until it goes.
class PaletteSelection {
 public:
  PaletteSelection(HDC dc, HPALETTE palette) : dc_(dc) {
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
  const uint8_t* Bits() const { return header_ ? DibBits(header_, GlobalSize(dib_)) : nullptr; }

 private:
  HGLOBAL dib_;
  BITMAPINFOHEADER* header_;
};

}  // namespace

HPALETTE CreateSystemPalette() {
  static HPALETTE palette = nullptr;
  if (palette) return palette;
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
  uint64_t stride = (uint64_t{static_cast<uint32_t>(info.bmWidth)} * depth + 31) / 32 * 4;
  uint64_t bytes = sizeof(BITMAPINFOHEADER) + colors * sizeof(RGBQUAD) + stride * info.bmHeight;
  if (bytes > INT32_MAX) return nullptr;
  HGLOBAL dib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>(bytes));
  auto* header = dib ? static_cast<BITMAPINFOHEADER*>(GlobalLock(dib)) : nullptr;
  if (!header) {
    if (dib) GlobalFree(dib);
    return nullptr;
  }
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = info.bmWidth;
  header->biHeight = info.bmHeight;
  header->biPlanes = 1;
  header->biBitCount = depth;
  header->biCompression = BI_RGB;
  uint8_t* bits = reinterpret_cast<uint8_t*>(header) + sizeof(BITMAPINFOHEADER) + colors * sizeof(RGBQUAD);
  int rows = 0;
  {
    ScreenDC screen;
    PaletteSelection selection(screen.Get(), palette);
    rows = GetDIBits(screen.Get(), bitmap, 0, static_cast<UINT>(info.bmHeight), bits,
                     reinterpret_cast<BITMAPINFO*>(header), DIB_RGB_COLORS);
  }
  GlobalUnlock(dib);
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
  PaletteSelection selection(screen.Get(), palette);
  return CreateDIBitmap(screen.Get(), header, CBM_INIT, locked.Bits(),
                        reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS);
}

Drawable* DrawableFromDib(const uint8_t* data, size_t size, bool hasFileHeader) {
  DibLayout layout;
  if (!ReadDibLayout(data, size, hasFileHeader, &layout)) return nullptr;
  Drawable* drawable = NewDrawableBitmap(32, layout.width, layout.height);
  int32_t depth, rowBytes;
  uint8_t* bits;
  if (!drawable || !drawable->GetBits(&depth, &bits, &rowBytes)) {
    if (drawable) drawable->DropUse();
    return nullptr;
  }
  ConvertDibRows(data, layout, bits, size_t(rowBytes));
  return drawable;
}

Drawable* DrawableFromGlobalDib(HGLOBAL dib) {
  auto* bytes = dib ? static_cast<const uint8_t*>(GlobalLock(dib)) : nullptr;
  if (!bytes) {
    AssertFailed(__FILE__, __LINE__, "lpbmi",
                 "Could not lock the BITMAPINFO structure passsed to the DrawableBitmap constructor", "");
    return nullptr;
  }
  Drawable* drawable = DrawableFromDib(bytes, GlobalSize(dib), false);
  GlobalUnlock(dib);
  return drawable;
}

HGLOBAL ExportPackedDib(Drawable* drawable) {
  if (!drawable || drawable->Kind() != kDrawableBitmapKind) return nullptr;
  return BitmapToPackedDib(static_cast<DrawableBitmap*>(drawable)->Bitmap(), nullptr);
}
