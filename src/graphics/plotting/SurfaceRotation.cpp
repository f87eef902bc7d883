// RotatePixMap over the pixels of two surfaces.
#include <windows.h>

#include "core/exceptions/Assert.h"
#include "graphics/plotting/PixmapRotation.h"
#include "graphics/surfaces/DrawableBitmap.h"

namespace {

struct Pixels {
  uint32_t* bits = nullptr;
  int32_t rowBytes = 0;
};

Pixels PixelsOf(Drawable* surface) {
  int32_t depth = 0;
  uint8_t* bits = nullptr;
  Pixels pixels;
  if (surface->GetBits(&depth, &bits, &pixels.rowBytes) && depth == 32) pixels.bits = reinterpret_cast<uint32_t*>(bits);
  return pixels;
}

// A DIB surface's rows changed behind its device context.
void Touched(Drawable* surface) {
  if (surface->Kind() == kDrawableBitmapKind) static_cast<DrawableBitmap*>(surface)->Touch();
}

}  // namespace

int32_t RotatePixMap(Drawable* source, Drawable* destination, uint32_t mode, double angle) {
  if (!QV_CHECK_TEXT(source && destination && source != destination, "srcDP and dstDP and srcDP != dstDP"))
    return -1;
  // Surfaces of any kind must match: the rows of one are written with the other's size.
  if (source->Width() != destination->Width() || source->Height() != destination->Height())
    return kRotationSizesDiffer;
  Pixels from = PixelsOf(source), to = PixelsOf(destination);
  if (!from.bits || !to.bits) return -1;
  GdiFlush();
  RotateBits(from.bits, from.rowBytes, to.bits, to.rowBytes, source->Width(), source->Height(), mode, angle);
  Touched(source);
  Touched(destination);
  return kRotated;
}
