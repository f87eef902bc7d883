// How a DIB-section surface copies itself onto a port: plainly, through the
// transparency bitmaps that make pure white transparent, or blended through
// its mask.
#include <cstring>
#include <memory>
#include <new>

#include "core/exceptions/Assert.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/CopyRects.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "graphics/surfaces/PaperCopy.h"
#include "graphics/surfaces/PixelBuffer.h"
#include "graphics/surfaces/WideRows.h"

namespace {

// A memory DC compatible with another, with a bitmap selected, until it goes.
class ScratchDC {
 public:
  // Takes ownership of the bitmap: the destructor deletes it even when the DC could not be made,
  // so a caller may pass a freshly created handle without keeping it.
  ScratchDC(HDC like, HBITMAP bitmap) : dc_(CreateCompatibleDC(like)), bitmap_(bitmap) {
    if (dc_ && bitmap_) previous_ = SelectObject(dc_, bitmap_);
  }
  ~ScratchDC() {
    if (dc_) {
      // The bitmap has to leave the DC before it is deleted, because GDI does not delete a bitmap
      // that is still selected.
      if (previous_) SelectObject(dc_, previous_);
      DeleteDC(dc_);
    }
    if (bitmap_) DeleteObject(bitmap_);
  }
  ScratchDC(const ScratchDC&) = delete;
  ScratchDC& operator=(const ScratchDC&) = delete;
  // Null when either the DC or the bitmap is missing, so a caller needs one test for both.
  HDC Get() const { return dc_ && bitmap_ ? dc_ : nullptr; }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_ = nullptr;
};

// COLORONCOLOR for a copy 1:1, HALFTONE for a scaled one; the old mode
// comes back when it goes.
class StretchMode {
 public:
  StretchMode(HDC dc, const Rect16& source, const Rect16& destination) : dc_(dc) {
    bool same = source.Width() == destination.Width() && source.Height() == destination.Height();
    previous_ = SetStretchBltMode(dc, same ? COLORONCOLOR : HALFTONE);
    // Windows asks for the brush origin to be set again after HALFTONE is chosen; otherwise the
    // halftone brush can be misaligned.
    if (!same) SetBrushOrgEx(dc, 0, 0, nullptr);
  }
  ~StretchMode() { SetStretchBltMode(dc_, previous_); }
  StretchMode(const StretchMode&) = delete;
  StretchMode& operator=(const StretchMode&) = delete;

 private:
  HDC dc_;
  int previous_;
};

void Stretch(HDC target, const Rect16& destination, HDC from, const Rect16& source, DWORD rop) {
  StretchBlt(target, destination.left, destination.top, destination.Width(), destination.Height(), from,
             source.left, source.top, source.Width(), source.Height(), rop);
}

// Pure white, as each depth stores it: index 0 at 4 bits, the cube's 215 at
// 8, 0x7FFF at 16, blue, green and red 255 at 24 and 32. Made black in place.
bool TakeWhite(uint8_t* row, int32_t x, int32_t depth) {
  switch (depth) {
    case 4: {
      uint8_t& byte = row[x / 2];
      // Two pixels share a byte, the even one in the high four bits: x = 5 is the low half of byte
      // 2.
      int shift = x % 2 ? 0 : 4;
      if ((byte >> shift & 0xF) != 0) return false;
      // Setting all four bits turns index 0 into index 15, the black entry, and leaves the
      // neighbouring pixel alone.
      byte = static_cast<uint8_t>(byte | 0xF << shift);
      return true;
    }
    case 8:
      if (row[x] != 215) return false;
      row[x] = 0;
      return true;
    case 16: {
      uint8_t* p = row + 2 * x;
      if ((p[0] | (p[1] << 8)) != 0x7FFF) return false;
      p[0] = p[1] = 0;
      return true;
    }
    default: {
      // The step is 3 or 4 bytes. At 32 bits the fourth byte is neither tested nor changed.
      uint8_t* p = row + x * (depth / 8);
      if (p[0] != 255 || p[1] != 255 || p[2] != 255) return false;
      p[0] = p[1] = p[2] = 0;
      return true;
    }
  }
}

// a / 255 truncated, exact for every product of two bytes.
inline uint32_t Div255(uint32_t a) { return (a * 32897u) >> 23; }

// The 1-bit DIB section of the transparency mask: set bits (white) where the
// picture is transparent.
HBITMAP NewTransparencyMask(int32_t width, int32_t height, uint8_t** bits) {
  // BITMAPINFO has room for one colour only, so this struct lays the second entry directly behind
  // it, where CreateDIBSection reads it.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
  } info = {TopDownBitmapInfo(1, width, height).bmiHeader, {{0, 0, 0, 0}, {255, 255, 255, 0}}};
  void* pixels = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pixels,
                                    nullptr, 0);
  *bits = static_cast<uint8_t*>(pixels);
  return bitmap;
}

}  // namespace

// Keeps two bitmaps for CopyTransparent: a 1-bit mask and a copy of the pixels whose white is
// black. They are created once and refilled only after the change count has moved, so code that
// alters the pixels must advance that count or a stale picture is drawn.
void DrawableBitmap::UpdateTransparencyMask() {
  if (transparencyMask_ && maskSnapshot_ == ChangeCount()) return;
  if (!bits_) return;
  if (!transparencyMask_) transparencyMask_ = NewTransparencyMask(Width(), Height(), &maskBits_);
  if (!transparencyCopy_) {
    BITMAPINFO* info = nullptr;
    int32_t infoSize = 0;
    transparencyCopy_ = NewDIBSection(Width(), Height(), Depth(), &info, &infoSize, &copyBits_);
    // Only the bits of the copy are needed here; its header block was handed over to this caller.
    free(info);
  }
  if (!transparencyMask_ || !transparencyCopy_) return;
  // GDI may still hold batched drawing for the section; it has to land before the bytes are read
  // directly.
  GdiFlush();
  std::memcpy(copyBits_, bits_, size_t(rowBytes_) * Height());
  maskSnapshot_ = ChangeCount();
  int32_t maskRowBytes = DibRowBytes(1, Width());
  std::memset(maskBits_, 0, size_t(maskRowBytes) * Height());
  for (int32_t y = 0; y < Height(); ++y) {
    uint8_t* row = copyBits_ + size_t(y) * rowBytes_;
    uint8_t* maskRow = maskBits_ + size_t(y) * maskRowBytes;
    if (Depth() == 1) {
      // At 1 bit a clear bit is white, so the mask is the inverted row: 0xF0 gives 0x0F. The copy
      // becomes solid black, since the AND with the mask already draws the black pixels and the OR
      // must add nothing.
      for (int32_t i = 0; i < maskRowBytes; ++i) maskRow[i] = static_cast<uint8_t>(~row[i]), row[i] = 0xFF;
      continue;
    }
    for (int32_t x = 0; x < Width(); ++x)
      if (TakeWhite(row, x, Depth())) maskRow[x / 8] = static_cast<uint8_t>(maskRow[x / 8] | 0x80 >> (x % 8));
  }
}

// Picks one of four ways, in this order: GDI+, the printer blend, the plain or transparent DC copy
// when no mask fits, and the software blend. In the software blend the mask alone decides what
// shows; `transparent` plays no part.
void DrawableBitmap::CopyToPort(GraphicsPort* port, const Rect16& source, const Rect16& destination,
                                bool transparent) {
  if (!port || !bits_) return;
  CopyRects rects = {destination.left, destination.top, destination.Width(), destination.Height(),
                     source.left,      source.top,      source.Width(),      source.Height()};
  // Empty or inverted rectangles end here, which also keeps zero divisors out of the scaling in
  // MaskedBlit. Clipping changes the rectangles in place, so both are rebuilt from the result.
  if (rects.width <= 0 || rects.height <= 0 || rects.sw <= 0 || rects.sh <= 0 ||
      !ClipCopyToSurface(&rects, Width(), Height()))
    return;
  Rect16 from = MakeRect16(rects.sy, rects.sx, rects.sy + rects.sh, rects.sx + rects.sw);
  Rect16 to = MakeRect16(rects.y, rects.x, rects.y + rects.height, rects.x + rects.width);
  if (CopyWithGdiPlus(port, from, to, transparent)) return;
  DrawableBitmap* mask = BlendingMask();
  if (mask && port->IsPrinter()) {
    CopyAlphaBlended(port, from, to, transparent);
    return;
  }
  HDC target = static_cast<HDC>(port->Handle(kHandleDC));
  if (!target) return;
  if (!mask) {
    CopyThroughDC(target, from, to, transparent);
    return;
  }
  // The blend reads blue, green and red bytes: palette and 16-bit pixels are
  // widened first.
  GdiFlush();
  // Stays null at 24 bits and above, where the own rows serve, and also when memory runs out. In
  // the latter case nothing is drawn, because MaskedBlit cannot read palette indices or 16-bit
  // pixels.
  std::unique_ptr<uint8_t[]> wide = Depth() < 24 ? NewWideRows() : nullptr;
  if (wide)
    MaskedBlit(target, to, wide.get(), 32, Width() * 4, from, mask->Bits(), mask->RowBytes());
  else if (Depth() >= 24)
    MaskedBlit(target, to, bits_, Depth(), rowBytes_, from, mask->Bits(), mask->RowBytes());
}

DrawableBitmap* DrawableBitmap::BlendingMask() {
  Drawable* mask = Mask();
  // The sizes must match because the blend uses one row and column for both picture and mask. The
  // kind is tested before the cast below relies on it. Any other mask is ignored and the surface
  // copies as if it had none.
  bool blends = mask && mask->Kind() == kDrawableBitmapKind && mask->Depth() == 32 && mask->Width() == Width() &&
                mask->Height() == Height();
  return blends ? static_cast<DrawableBitmap*>(mask) : nullptr;
}

std::unique_ptr<uint8_t[]> DrawableBitmap::NewWideRows() {
  size_t rowBytes = size_t(Width()) * 4;
  std::unique_ptr<uint8_t[]> rows(new (std::nothrow) uint8_t[rowBytes * Height()]);
  if (!rows) return rows;
  GdiFlush();
  const auto* table = reinterpret_cast<const uint8_t*>(info_->bmiColors);
  for (int32_t y = 0; y < Height(); ++y)
    WidenRow(bits_ + size_t(y) * rowBytes_, Depth(), Width(), table, rows.get() + y * rowBytes);
  return rows;
}

// The premultiplied copy is made before the port's DC is taken: the copy's
// work surface ends the active port's drawing when it goes.
void DrawableBitmap::CopyAlphaBlended(GraphicsPort* port, const Rect16& source, const Rect16& destination,
                                      bool transparent) {
  HBITMAP premultiplied = MakeAlphaBitmap(Mask(), transparent, true, false);
  HDC target = static_cast<HDC>(port->Handle(kHandleDC));
  // From here the scratch DC owns the premultiplied bitmap and deletes it on each way out,
  // including the early return.
  ScratchDC blended(target, premultiplied);
  if (!target || !blended.Get()) return;
  // The constant alpha of 255 leaves the per-pixel alpha as the only weight; AC_SRC_ALPHA expects
  // colours already multiplied by it.
  BLENDFUNCTION function = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  if (!AlphaBlend(target, destination.left, destination.top, destination.Width(), destination.Height(),
                  blended.Get(), source.left, source.top, source.Width(), source.Height(), function))
    CopyOverPaper(target, premultiplied, source, destination);
}

void DrawableBitmap::CopyThroughDC(HDC target, const Rect16& source, const Rect16& destination, bool transparent) {
  if (transparent) {
    UpdateTransparencyMask();
    // Without both bitmaps the copy falls through to the opaque one below, so the picture still
    // appears, with its white.
    if (transparencyMask_ && transparencyCopy_) {
      CopyTransparent(target, source, destination);
      return;
    }
  }
  // The pixels are only read, so the lock does not mark a change; marking one would force the
  // transparency bitmaps to be rebuilt.
  HDC from = LockDC(false);
  if (from) {
    StretchMode mode(target, source, destination);
    Stretch(target, destination, from, source, SRCCOPY);
  }
  UnlockDC(false);
}

// The target's pixels under the destination are ANDed with the transparency
// mask (white keeps them) and ORed with the copy whose white is black.
void DrawableBitmap::CopyTransparent(HDC target, const Rect16& source, const Rect16& destination) {
  int32_t width = destination.Width(), height = destination.Height();
  // The result is composed off-screen and reaches the target in a single copy, so the half-masked
  // state never shows there.
  ScratchDC scratch(target, CreateCompatibleBitmap(target, width, height));
  HDC from = CreateCompatibleDC(target);
  if (scratch.Get() && from) {
    Rect16 local = MakeRect16(0, 0, height, width);
    BitBlt(scratch.Get(), 0, 0, width, height, target, destination.left, destination.top, SRCCOPY);
    StretchMode mode(scratch.Get(), source, local);
    HGDIOBJ previous = SelectObject(from, transparencyMask_);
    // Over grey 0x808080, a white picture pixel has mask 0xFFFFFF and keeps the grey, while a red
    // one has mask 0 and leaves black. The OR that follows adds black to the first and red to the
    // second, so the AND must come first.
    Stretch(scratch.Get(), local, from, source, SRCAND);
    SelectObject(from, transparencyCopy_);
    Stretch(scratch.Get(), local, from, source, SRCPAINT);
    // The surface keeps both bitmaps for later copies, so they are taken out of the DC before it
    // is deleted.
    SelectObject(from, previous);
    BitBlt(target, destination.left, destination.top, width, height, scratch.Get(), 0, 0, SRCCOPY);
  }
  if (from) DeleteDC(from);
}

void MaskedBlit(HDC dc, const Rect16& destination, const uint8_t* sourceBits, int32_t sourceDepth,
                int32_t sourceRowBytes, const Rect16& source, const uint8_t* maskBits, int32_t maskRowBytes) {
  if (!QV_CHECK_TEXT(sourceBits, "srcBits") || !QV_CHECK_TEXT(maskBits, "maskBits")) return;
  int32_t width = destination.Width(), height = destination.Height();
  if (width <= 0 || height <= 0) return;
  // Four 24-bit pixels fill 12 bytes, so a width rounded up to four needs no row padding: 5
  // becomes 8, with rows of 24 bytes.
  int32_t paddedWidth = (width + 3) & ~3;
  // The negated height makes this section bottom-up, which is why the loop below writes row y at
  // height - 1 - y.
  BITMAPINFO info = TopDownBitmapInfo(24, paddedWidth, -height);
  void* pixels = nullptr;
  ScratchDC scratch(dc, CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
  std::unique_ptr<int32_t[]> columns(new (std::nothrow) int32_t[width]);
  if (!scratch.Get() || !columns) return;
  // The target's present pixels are one half of the blend, so they are fetched first, and flushed
  // before the loop touches them in memory.
  BitBlt(scratch.Get(), 0, 0, width, height, dc, destination.left, destination.top, SRCCOPY);
  GdiFlush();
  // Nearest-pixel scaling, worked out once for all rows: with left 10 and a source width of 4
  // drawn 8 wide, x = 5 reads column 10 + 20 / 8 = 12.
  for (int32_t x = 0; x < width; ++x) columns[x] = source.left + x * source.Width() / width;
  int32_t bytesPerPixel = sourceDepth / 8, rowBytes = paddedWidth * 3;
  for (int32_t y = 0; y < height; ++y) {
    int32_t sourceRow = source.top + source.Height() * y / height;
    uint8_t* out = static_cast<uint8_t*>(pixels) + size_t(height - 1 - y) * rowBytes;
    const uint8_t* from = sourceBits + size_t(sourceRow) * sourceRowBytes;
    const uint8_t* grey = maskBits + size_t(sourceRow) * maskRowBytes;
    for (int32_t x = 0; x < width; ++x, out += 3) {
      const uint8_t* s = from + columns[x] * bytesPerPixel;
      // The mask is read from the red byte of its pixel, as the weight of the target; the source
      // gets the rest.
      uint32_t m = grey[columns[x] * 4 + 2], im = 255 - m;
      // With m = 128, a target of 200 and a source of 100 give 100 + 49 = 149. The weights add up
      // to 255, so the sum always fits a byte.
      for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(Div255(out[c] * m) + Div255(im * s[c]));
    }
  }
  BitBlt(dc, destination.left, destination.top, width, height, scratch.Get(), 0, 0, SRCCOPY);
}
