// A DIB-section surface copied through a GDI+ port: translucent when the
// port's opacity is below 1, with the mask or Transparent white as alpha.
#include <cstdlib>
#include <cstring>

#include "graphics/gdiplus/GDIPlusGraphicsPort.h"
#include "graphics/gdiplus/GdiPlus.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/DrawableBitmap.h"

namespace {

bool DrawsWithAlpha(DrawablePane* surface) {
  return surface && surface->IsDrawable() && static_cast<Drawable*>(surface)->Kind() == kDrawableGDIPlusKind;
}

}  // namespace

uint8_t* DrawableBitmap::NewArgbRows(bool transparent) {
  if (Depth() < 24) return nullptr;
  auto* rows = static_cast<uint8_t*>(malloc(size_t(Width()) * 4 * Height()));
  if (!rows) return nullptr;
  DrawableBitmap* mask = BlendingMask();
  GdiFlush();
  int32_t bytesPerPixel = Depth() / 8;
  for (int32_t y = 0; y < Height(); ++y) {
    const uint8_t* from = bits_ + size_t(y) * rowBytes_;
    const uint8_t* grey = mask ? mask->Bits() + size_t(y) * mask->RowBytes() : nullptr;
    uint8_t* to = rows + size_t(y) * Width() * 4;
    for (int32_t x = 0; x < Width(); ++x, from += bytesPerPixel, to += 4) {
      std::memcpy(to, from, 3);
      bool white = (from[0] + from[1] + from[2]) / 3 == 255;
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
  if (!port->IsGDIPlus() || !(opacity < 1.0f || DrawsWithAlpha(port->Surface()))) return false;
  CopyGraphics graphics(port, false);
  if (!graphics.Get()) return false;
  bool needsBuffer = BlendingMask() || transparent || opacity < 1.0f;
  uint8_t* rows = needsBuffer ? NewArgbRows(transparent) : nullptr;
  GpBitmap* bitmap = nullptr;
  if (rows)
    gdip::GdipCreateBitmapFromScan0(Width(), Height(), Width() * 4, PixelFormat32bppARGB, rows, &bitmap);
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
  free(rows);
  return true;
}
