#pragma once
// Pictures, masks and off-screen buffers are pixel surfaces through this header.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <new>

#include "controls/panes/DrawablePane.h"

class GraphicsPort;

// The header of a top-down DIB of the depth and size, with no colour table.
BITMAPINFO TopDownBitmapInfo(int32_t depth, int32_t width, int32_t height);
// The pixels of a 32-bit image of the size, for GetDIBits and SetDIBits; no
// words when there is no memory for them (image files may claim any size).
struct PixelBuffer {
  PixelBuffer(size_t width, size_t height) : count(width * height), words(new (std::nothrow) uint32_t[count]) {}
  size_t Bytes() const { return count * 4; }
  size_t count;
  std::unique_ptr<uint32_t[]> words;
};

// An off-screen pixel surface over a DIB section, its top-left pixel at
// (0, 0), with an optional mask of the same size whose grey level is the
// transparency (white transparent, black opaque). Owners count their uses.
class Drawable : public DrawablePane {
 public:
  // A surface of the depth (16, 24 or 32 bits; others are made 32), or an
  // invalid one when the bitmap cannot be made.
  Drawable(int32_t depth, int32_t width, int32_t height);
  ~Drawable() override;

  bool IsDrawable() override { return true; }
  GraphicsPort* NewGraphicsPort() override;
  HDC AcquireDC(bool* mustRelease) override;
  void ReleaseDC(bool mustRelease) override;

  void AddUse() { ++uses_; }
  // Destroys the surface when the last use goes.
  void DropUse();
  bool IsValid() const { return bitmap_ != nullptr; }
  HBITMAP Bitmap() const { return bitmap_; }
  int32_t Depth() const { return depth_; }
  void GetSize(int32_t* width, int32_t* height) const {
    *width = Width();
    *height = Height();
  }
  // The mask, made all black (opaque) when there is none yet; null when it
  // cannot be made.
  Drawable* GetMask();
  Drawable* Mask() const { return mask_; }
  // Takes the mask off for a drawing without it; PutMask gives it back.
  Drawable* TakeMask() {
    Drawable* mask = mask_;
    mask_ = nullptr;
    return mask;
  }
  void PutMask(Drawable* mask) { mask_ = mask; }
  // Draws the source rectangle into the port's destination rectangle (device
  // coordinates); with the mask when there is one, else with white
  // transparent when `transparent` is set.
  void CopyToPort(GraphicsPort* port, const Rect16& source, const Rect16& destination,
                  bool transparent);
  // A copy of the surface for the caller to delete: with a mask, or with
  // `transparent` set, a 32-bit copy whose alpha is 0 where the mask is white
  // (or the pixel pure white) and 255 - the mask's grey elsewhere; otherwise
  // a copy at the surface's own depth. Null for an invalid surface.
  HBITMAP MakeHBITMAP(bool transparent);

 private:
  void CopyThroughMask(HDC target, const Rect16& source, const Rect16& destination);
  // The alpha bytes of a 32-bit surface from the mask's grey, or from pure
  // white pixels when there is no mask.
  void SetAlphaFrom(Drawable* mask, bool whiteIsTransparent);
  HDC MemoryDC();

  int32_t uses_ = 1;
  int32_t depth_;
  HBITMAP bitmap_ = nullptr;
  void* bits_ = nullptr;
  HDC memoryDC_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
  Drawable* mask_ = nullptr;
};
