/*
 * Draws a picture with alpha onto a target without reading the target back. CopyOverPaper checks
 * the bitmap and the source rectangle, then takes two things from the same pixels: a clip region
 * of the places that show, and a copy of the colours already mixed with white. The target is
 * clipped to that region and the copy is stretched onto it as an opaque image. Both are made
 * before the target is touched, so running out of memory for them leaves it unchanged.
 */
#include "graphics/surfaces/PaperCopy.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/containers/SimpleVector.h"

namespace {

// Borrows the bitmap's own memory, so it must not outlive the bitmap.
struct Pixels {
  const uint8_t* bits = nullptr;  // bottom-up, 4 bytes a pixel, B G R A
  int32_t width = 0, height = 0;
  // Rows are stored from the bottom up, so y is flipped: in a 4 x 3 image, pixel (1, 0) lies in
  // stored row 2 and its alpha is byte (2 * 4 + 1) * 4 + 3 = 39. Nothing is range-checked here;
  // CopyOverPaper checks the source rectangle beforehand.
  uint8_t Alpha(int32_t x, int32_t y) const { return bits[(size_t(height - 1 - y) * width + x) * 4 + 3]; }
};

bool PixelsOf(HBITMAP bitmap, Pixels* pixels) {
  DIBSECTION section = {};
  // GetObject fills a whole DIBSECTION only for a DIB section; a device-dependent bitmap returns a
  // smaller size and is refused, as is a top-down section.
  if (GetObject(bitmap, sizeof section, &section) != sizeof section || section.dsBm.bmBitsPixel != 32 ||
      !section.dsBm.bmBits || section.dsBmih.biHeight < 0)
    return false;
  *pixels = {static_cast<const uint8_t*>(section.dsBm.bmBits), section.dsBm.bmWidth, section.dsBm.bmHeight};
  return true;
}

struct FreeBlock {
  void operator()(void* block) const { std::free(block); }
};
using Block = std::unique_ptr<uint8_t[], FreeBlock>;

// Premultiplied colour p of alpha a over white: p + (255 - a); nil when
// memory runs out.
Block OverWhite(const Pixels& pixels) {
  size_t size = size_t(pixels.width) * pixels.height * 4;
  Block out(static_cast<uint8_t*>(std::malloc(size)));
  if (!out) return out;
  std::memcpy(out.get(), pixels.bits, size);
  for (size_t i = 0; i < size; i += 4) {
    uint8_t paper = static_cast<uint8_t>(255 - out[i + 3]);
    // With alpha 128 the paper adds 127: a channel of 128 becomes 255 and one of 0 becomes 127.
    // The cap keeps a channel greater than its alpha from wrapping round to dark.
    for (size_t c = 0; c < 3; ++c) out[i + c] = static_cast<uint8_t>(out[i + c] + paper < 255 ? out[i + c] + paper : 255);
    out[i + 3] = 0;
  }
  return out;
}

// Maps source pixel edges onto the destination, in device units.
class EdgeMap {
 public:
  EdgeMap(HDC dc, const Rect16& source, const Rect16& destination) : source_(source), destination_(destination) {
    // Clip regions are in device units but the destination is logical, so the target's mapping is
    // measured once, over 1000 logical units.
    POINT corners[2] = {{0, 0}, {1000, 1000}};
    LPtoDP(dc, corners, 2);
    origin_ = corners[0], scale_ = {corners[1].x - corners[0].x, corners[1].y - corners[0].y};
  }
  // Neighbouring pixels compute their common edge from the same number, so rounding leaves neither
  // gaps nor overlaps between runs and rows.
  RECT Device(int32_t x0, int32_t x1, int32_t y) const {
    LONG left = LogicalX(x0), right = LogicalX(x1), top = LogicalY(y), bottom = LogicalY(y + 1);
    return {origin_.x + MulDiv(left, scale_.x, 1000), origin_.y + MulDiv(top, scale_.y, 1000),
            origin_.x + MulDiv(right, scale_.x, 1000), origin_.y + MulDiv(bottom, scale_.y, 1000)};
  }

 private:
  LONG LogicalX(int32_t x) const {
    return destination_.left + MulDiv(x - source_.left, destination_.Width(), source_.Width());
  }
  LONG LogicalY(int32_t y) const {
    return destination_.top + MulDiv(y - source_.top, destination_.Height(), source_.Height());
  }
  Rect16 source_, destination_;
  POINT origin_, scale_;
};

// The device region of the source's pixels that are not wholly transparent,
// one rectangle per run of them in a row.
HRGN OpaqueRegion(HDC dc, const Pixels& pixels, const Rect16& source, const Rect16& destination) {
  EdgeMap map(dc, source, destination);
  SimpleVector<RECT> runs;
  for (int32_t y = source.top; y < source.bottom; ++y)
    for (int32_t x = source.left; x < source.right;) {
      if (!pixels.Alpha(x, y)) {
        ++x;
        continue;
      }
      int32_t end = x;
      while (end < source.right && pixels.Alpha(end, y)) ++end;
      RECT run = map.Device(x, end, y);
      // A run that shrinks to nothing on the device is left out; one that cannot be stored fails
      // the whole region, so no part of the picture goes missing unnoticed.
      if (run.right > run.left && run.bottom > run.top && !runs.Append(run)) return nullptr;
      x = end;
    }
  size_t size = sizeof(RGNDATAHEADER) + size_t(runs.Count()) * sizeof(RECT);
  Block data(static_cast<uint8_t*>(std::malloc(size)));
  if (!data) return nullptr;
  auto* region = reinterpret_cast<RGNDATA*>(data.get());
  region->rdh = {sizeof(RGNDATAHEADER), RDH_RECTANGLES, runs.Count(), DWORD(runs.Count() * sizeof(RECT)), {}};
  for (uint32_t i = 0; i < runs.Count(); ++i) reinterpret_cast<RECT*>(region->Buffer)[i] = runs[i];
  return ExtCreateRegion(nullptr, DWORD(size), region);
}

}  // namespace

bool CopyOverPaper(HDC target, HBITMAP premultiplied, const Rect16& source, const Rect16& destination) {
  Pixels pixels;
  if (!target || !PixelsOf(premultiplied, &pixels) || source.left < 0 || source.top < 0 ||
      source.right > pixels.width || source.bottom > pixels.height || source.Width() <= 0 || source.Height() <= 0)
    return false;
  // Transparency has to come from the bitmap itself, because OverWhite clears the alpha bytes in
  // its copy.
  HRGN opaque = OpaqueRegion(target, pixels, source, destination);
  if (!opaque) return false;
  Block colours = OverWhite(pixels);
  if (!colours) {
    DeleteObject(opaque);
    return false;
  }
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), pixels.width, pixels.height, 1, 32, BI_RGB};
  // The saved state brings back the target's own clip after drawing.
  int saved = SaveDC(target);
  ExtSelectClipRgn(target, opaque, RGN_AND);
  // For a bottom-up DIB the source row counts from the bottom: with a height of 100 and a source
  // bottom of 30, it starts at 70.
  int drawn = StretchDIBits(target, destination.left, destination.top, destination.Width(), destination.Height(),
                            source.left, pixels.height - source.bottom, source.Width(), source.Height(),
                            colours.get(), &info, DIB_RGB_COLORS, SRCCOPY);
  RestoreDC(target, saved);
  DeleteObject(opaque);
  return drawn > 0;
}
