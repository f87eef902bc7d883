#pragma once
// GDI and GDI+ ports on 32-bit surfaces of their own, and the counted
// DrawTextW calls that tell which back end drew text.
#include <windows.h>

#include "graphics/gdiplus/DrawableGDIPlus.h"
#include "graphics/gdiplus/GDIPlusGraphicsPort.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/PortTestSupport.h"

// A surface and one port on it, released with the fixture.
template <typename Port>
class PortOn {
 public:
  explicit PortOn(Drawable* surface) : surface_(surface), port_(new Port(surface)) {}
  ~PortOn() {
    port_->Release();
    surface_->DropUse();
  }
  PortOn(const PortOn&) = delete;
  PortOn& operator=(const PortOn&) = delete;
  Port* operator->() const { return port_; }
  Port* Get() const { return port_; }
  Drawable* Surface() const { return surface_; }

 private:
  Drawable* surface_;
  Port* port_;
};

// A white 32-bit DIB surface.
inline Drawable* WhiteDib(int32_t width, int32_t height) { return NewDrawableBitmap(32, width, height); }
// A fully transparent surface with alpha.
inline DrawableGDIPlus* ClearAlphaSurface(int32_t width, int32_t height) {
  return static_cast<DrawableGDIPlus*>(NewDrawableGDIPlus(PackPoint(0, 0), PackPoint(height, width)));
}
inline PixelImage ImageOf(Drawable* dib) {
  EndCurrentGraphicsPort();
  return ImageOfDib(static_cast<DrawableBitmap*>(dib)->Bitmap());
}
// A pixel of a surface with alpha as 0xAARRGGBB, alpha the opacity.
inline uint32_t AlphaPixel(DrawableGDIPlus* surface, int32_t x, int32_t y) {
  const uint8_t* p = surface->Bits() + (size_t(y) * surface->Width() + x) * 4;
  return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// Counts the DrawTextW calls of the GDI code while it lives.
class CountedDrawText {
 public:
  CountedDrawText() : previous_(SetPortDrawText(Count)) { calls = 0; }
  ~CountedDrawText() { SetPortDrawText(previous_); }
  CountedDrawText(const CountedDrawText&) = delete;
  CountedDrawText& operator=(const CountedDrawText&) = delete;
  static inline int calls = 0;

 private:
  static int WINAPI Count(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) {
    ++calls;
    return DrawTextW(dc, text, count, rect, format);
  }
  DrawTextCall previous_;
};
