#pragma once
// Surfaces widen pixels of any depth to blue, green and red bytes through
// this header: plain arithmetic, so it also builds natively.
#include <cstdint>

// A 5-5-5 pixel's channels widened by c x 255 / 31, truncated, so that 31
// gives 255 and 0 gives 0.
struct Bgr {
  uint8_t blue, green, red;
};
Bgr Widen555(uint16_t pixel);

// Writes `width` pixels of a row of the depth as 32-bit blue, green, red,
// 255: palette depths (1, 4, 8, high bits first) through `table`, entries of
// blue, green, red and a fourth byte, which must hold every index the row
// uses; 16 bits as 5-5-5; 24 and 32 bits copied.
void WidenRow(const uint8_t* row, int32_t depth, int32_t width, const uint8_t* table, uint8_t* out);
