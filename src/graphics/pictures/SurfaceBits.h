#pragma once
// RGBSurface reads and edits a picture's pixels in place through this header:
// plain loops over the surface's rows, no Windows calls, so they also build
// natively.
#include <cstdint>

// The rows of a 16-, 24- or 32-bit surface, top row first. Pixels are blue,
// green, red (and a fourth byte) at 24 and 32 bits, 5-5-5 words with red
// highest at 16 bits. Colours are 0xAARRGGBB, the alpha component 0 opaque.
struct SurfaceBits {
  uint8_t* bits;
  int32_t width;
  int32_t height;
  int32_t rowBytes;
  int32_t depth;
  bool alpha;  // 32 bits: the fourth byte holds 255 minus the alpha component
};

// 0 outside the surface and at other depths.
uint32_t SurfaceGetPixel(const SurfaceBits& surface, int32_t x, int32_t y);
// Ignored outside the surface and at other depths.
void SurfaceSetPixel(const SurfaceBits& surface, int32_t x, int32_t y, uint32_t color);

// The segments a fill can keep waiting; a region that needs more is filled in part.
constexpr int kSeedFillStackSegments = 10000;
// Fills the region of the seed's colour around the seed with the colour.
// False, with nothing changed, when the seed lies outside the surface;
// other depths than 16, 24 and 32 change nothing.
bool SurfaceSeedFill(const SurfaceBits& surface, int32_t x, int32_t y, uint32_t color);

// Every pixel's blue, green and red become the low bytes of the entries of
// the maps (256 each) at their values; the fourth byte stays. Depths below
// 24 change nothing.
void SurfaceTransformRGB(const SurfaceBits& surface, const int32_t* redMap, const int32_t* greenMap,
                         const int32_t* blueMap);
