// A DIB-section surface copied through a GDI+ port: translucent when the
// port's opacity is below 1, with the mask or Transparent white as alpha.
#include <cstring>
#include <memory>

#include "graphics/gdiplus/GDIPlusGraphicsPort.h"
#include "graphics/gdiplus/GdiPlus.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/DrawableBitmap.h"

namespace {

// The pane must be a Drawable before the cast, since only then can its kind be asked.
bool DrawsWithAlpha(DrawablePane* surface) {
  return surface && surface->IsDrawable() && static_cast<Drawable*>(surface)->Kind() == kDrawableGDIPlusKind;
}

}  // namespace

std::unique_ptr<uint8_t[]> DrawableBitmap::NewArgbRows(bool transparent) {
  std::unique_ptr<uint8_t[]> rows = NewWideRows();
  if (!rows) return rows;
  // A fitting mask takes precedence: with one present, `transparent` has no effect on the alpha.
  DrawableBitmap* mask = BlendingMask();
  for (int32_t y = 0; y < Height(); ++y) {
    const uint8_t* grey = mask ? mask->Bits() + size_t(y) * mask->RowBytes() : nullptr;
    uint8_t* to = rows.get() + size_t(y) * Width() * 4;
    for (int32_t x = 0; x < Width(); ++x, to += 4) {
      // Truncation makes this true only when all three bytes are 255: 255, 255 and 254 add up to
      // 764, which gives 254.
      bool white = (to[0] + to[1] + to[2]) / 3 == 255;
      // The mask runs opposite to alpha, so 64 becomes 191 and white, 255, becomes 0.
      uint8_t alpha = grey ? static_cast<uint8_t>(255 - grey[x * 4 + 2]) : transparent && white ? 0 : 255;
      to[3] = alpha;
      if (alpha == 0) std::memset(to, 0, 4);
    }
  }
  return rows;
}

bool DrawableBitmap::CopyWithGdiPlus(GraphicsPort* port, const Rect16& source, const Rect16& destination,
                                     bool transparent) {
  float opacity = port->Opacity();
  // An opaque copy onto a surface without alpha is left to the DC path.
  if (!port->IsGDIPlus() || !(opacity < 1.0f || DrawsWithAlpha(port->Surface()))) return false;
  CopyGraphics graphics(port, false);
  // The last point at which the DC path can still take over; afterwards the copy counts as done
  // even if no bitmap could be made.
  if (!graphics.Get()) return false;
  bool needsBuffer = BlendingMask() || transparent || opacity < 1.0f;
  // GDI+ does not copy a buffer given to GdipCreateBitmapFromScan0, so these rows must outlive the
  // bitmap, which is disposed below before they go.
  std::unique_ptr<uint8_t[]> rows = needsBuffer ? NewArgbRows(transparent) : nullptr;
  GpBitmap* bitmap = nullptr;
  if (rows)
    gdip::GdipCreateBitmapFromScan0(Width(), Height(), Width() * 4, PixelFormat32bppARGB, rows.get(), &bitmap);
  else
    gdip::GdipCreateBitmapFromHBITMAP(bitmap_, nullptr, &bitmap);
  GpImageAttributes* attributes = opacity < 1.0f ? NewOpacityAttributes(opacity) : nullptr;
  port->BeginDrawing();
  if (bitmap)
    gdip::GdipDrawImageRectRectI(graphics.Get(), bitmap, destination.left, destination.top, destination.Width(),
                                 destination.Height(), source.left, source.top, source.Width(), source.Height(),
                                 Gdiplus::UnitPixel, attributes, nullptr, nullptr);
  if (attributes) gdip::GdipDisposeImageAttributes(attributes);
  if (bitmap) gdip::GdipDisposeImage(bitmap);
  return true;
}
