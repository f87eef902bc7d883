/*
 * Finds the overlap of two rectangles from the larger top and left and the smaller bottom and
 * right.
 */
#include "graphics/port/Rect16.h"

#include <algorithm>

bool IntersectRects16(const Rect16& a, const Rect16& b, Rect16* result) {
  int32_t top = std::max<int32_t>(a.top, b.top);
  int32_t left = std::max<int32_t>(a.left, b.left);
  int32_t bottom = std::min<int32_t>(a.bottom, b.bottom);
  int32_t right = std::min<int32_t>(a.right, b.right);
  // Touching edges do not overlap: a right of 10 against a left of 10 gives false.
  if (top >= bottom || left >= right) {
    *result = {};
    return false;
  }
  *result = MakeRect16(top, left, bottom, right);
  return true;
}
