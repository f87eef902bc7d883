/*
 * Turns rows of palette, 5-5-5 or true-colour pixels into opaque 32-bit ones, with one loop for
 * each family of depths.
 */
#include "graphics/surfaces/WideRows.h"

#include <cstring>

namespace {

// The mask drops the higher channels that the shifts in Widen555 leave in place.
uint8_t WidenFive(uint32_t value) { return static_cast<uint8_t>((value & 0x1F) * 255 / 31); }

void Put(uint8_t* out, const uint8_t* bgr) {
  std::memcpy(out, bgr, 3);
  out[3] = 255;
}

}  // namespace

Bgr Widen555(uint16_t pixel) { return {WidenFive(pixel), WidenFive(pixel >> 5u), WidenFive(pixel >> 10u)}; }

void WidenRow(const uint8_t* row, int32_t depth, int32_t width, const uint8_t* table, uint8_t* out) {
  if (depth <= 8) {
    int32_t perByte = 8 / depth;
    uint32_t valueMask = (1u << depth) - 1;
    for (int32_t x = 0; x < width; ++x, out += 4) {
      // The leftmost pixel sits in the highest bits: at depth 4, x = 0 shifts by 4 and x = 1 by 0.
      int32_t shift = 8 - depth * (x % perByte + 1);
      Put(out, table + 4 * ((row[x / perByte] >> shift) & valueMask));
    }
    return;
  }
  if (depth == 16) {
    for (int32_t x = 0; x < width; ++x, out += 4) {
      Bgr bgr = Widen555(static_cast<uint16_t>(row[2 * x] | row[2 * x + 1] << 8));
      const uint8_t bytes[3] = {bgr.blue, bgr.green, bgr.red};
      Put(out, bytes);
    }
    return;
  }
  int32_t bytesPerPixel = depth / 8;
  for (int32_t x = 0; x < width; ++x, out += 4) Put(out, row + x * bytesPerPixel);
}
