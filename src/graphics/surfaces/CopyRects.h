#pragma once
// Picture drawing and the surfaces' copies cut a source rectangle to the
// surface through this header: plain arithmetic, so it also builds natively.
#include <cstdint>

// A copy of the source rectangle (sx, sy, sw, sh) of a surface into the
// destination rectangle (x, y, width, height), scaled.
struct CopyRects {
  int32_t x, y, width, height;
  int32_t sx, sy, sw, sh;
};

// Cuts the source to the surface's 0..surfaceWidth and 0..surfaceHeight and
// the destination in proportion, products in 64 bits, quotients truncated.
// False when nothing is left to draw: no part of the source inside the
// surface, a division by a source side of 0, or a result beyond 32 bits.
bool ClipCopyToSurface(CopyRects* rects, int32_t surfaceWidth, int32_t surfaceHeight);
