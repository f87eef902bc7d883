#pragma once
// Pictures with alpha keep their pixels in this surface; the GDI+ port draws
// on it through this header.
#include <windows.h>

#include <cstdint>

#include "graphics/gdiplus/GdiPlus.h"
#include "graphics/surfaces/Drawable.h"

// A 32-bit surface of straight-alpha pixels (blue, green, red, alpha; rows
// top down) wrapped by a GDI+ bitmap. Transparency lives in the pixels, so
// the mask operations work on the alpha bytes. A device context lent to GDI
// draws into a DIB whose fourth bytes start at 255: GDI clears them where it
// draws, so at the last release what GDI drew becomes opaque, the rest
// transparent, and the result is composited over the pixels.
class DrawableGDIPlus : public Drawable {
 public:
  // Raises OutOfMemoryException with the system's error text, and stays
  // invalid, when the bitmap cannot be made.
  DrawableGDIPlus(PackedPoint topLeft, PackedPoint bottomRight);
  ~DrawableGDIPlus() override;

  HDC AcquireDC(bool* mustRelease) override;
  void ReleaseDC(bool mustRelease) override;
  // White where this surface is transparent, black where it is opaque.
  Drawable* MaskFromAlpha() override;
  // Alpha becomes 255 minus the red of the source drawn over the surface.
  void ApplyMaskToAlpha(Drawable* source) override;
  bool GetNativeImageOfKind(NativeImage* image, uint32_t kind) override;
  void* GetNativeImage(NativeImage* image) override;
  bool IsValid() override { return bitmap_ != nullptr; }
  bool GetBits(int32_t* depth, uint8_t** bits, int32_t* rowBytes) override;
  // The alpha bytes decide; `transparent` and masks do not apply.
  void CopyToPort(GraphicsPort* port, const Rect16& source, const Rect16& destination,
                  bool transparent) override;

  // Its own operations, in their order.
  virtual void MakeOpaque();
  virtual uint8_t* Bits() { return pixels_; }
  // A new graphics on the bitmap, compositing over; the caller deletes it.
  virtual GpGraphics* GraphicsContext();
  virtual GpBitmap* Bitmap() { return bitmap_; }
  // A new HBITMAP of the pixels on black, for the caller; 0 when GDI+ fails.
  virtual HBITMAP MakeHBITMAP();

 private:
  int32_t RowBytes() const { return Width() * 4; }
  // What GDI drew into the lent DIB, over the pixels.
  void CompositeLoan();

  GpBitmap* bitmap_ = nullptr;
  uint8_t* pixels_ = nullptr;
  HDC memoryDC_ = nullptr;
  uint8_t* dcPixels_ = nullptr;
  int32_t dcLocks_ = 0;
  HBITMAP dcBitmap_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
};

// The surface's GDI+ bitmap when it is a GDI+ surface, else nil.
inline DrawableGDIPlus* AsGDIPlusSurface(DrawablePane* surface) {
  if (!surface || !surface->IsDrawable()) return nullptr;
  auto* drawable = static_cast<Drawable*>(surface);
  return drawable->Kind() == kDrawableGDIPlusKind ? static_cast<DrawableGDIPlus*>(drawable) : nullptr;
}

// A new 32-bit DIB surface of the pixels' colours whose mask is their alpha,
// for a printer, which blends a mask but knows no GDI+; nil when it cannot
// be made.
Drawable* NewMaskedBitmapOf(DrawableGDIPlus* source);
