#pragma once
// The window and control layers share their rectangles and packed points through this header.
#include <cstdint>

// A rectangle of the window layer: four 16-bit values, top first.
struct Rect16 {
  int16_t top;
  int16_t left;
  int16_t bottom;
  int16_t right;

  int32_t Width() const { return int32_t{right} - left; }
  int32_t Height() const { return int32_t{bottom} - top; }
  // Left and top inclusive, right and bottom exclusive.
  bool Contains(int32_t x, int32_t y) const {
    return left <= x && x < right && top <= y && y < bottom;
  }
  bool operator==(const Rect16&) const = default;
};
static_assert(sizeof(Rect16) == 8);

// Arithmetic is done in 32 bits; only the stored result is cut to 16.
inline int16_t Narrow16(int32_t value) { return static_cast<int16_t>(value); }
inline Rect16 MakeRect16(int32_t top, int32_t left, int32_t bottom, int32_t right) {
  return {Narrow16(top), Narrow16(left), Narrow16(bottom), Narrow16(right)};
}

// A point packed in one word: the vertical value in the low half, the
// horizontal value in the high half.
using PackedPoint = uint32_t;
inline PackedPoint PackPoint(int32_t vertical, int32_t horizontal) {
  return static_cast<uint16_t>(vertical) | static_cast<uint32_t>(static_cast<uint16_t>(horizontal)) << 16;
}
inline int16_t PointVertical(PackedPoint point) { return static_cast<int16_t>(point & 0xFFFF); }
inline int16_t PointHorizontal(PackedPoint point) { return static_cast<int16_t>(point >> 16); }

// False, with an all-zero result, when the two do not overlap.
bool IntersectRects16(const Rect16& a, const Rect16& b, Rect16* result);
