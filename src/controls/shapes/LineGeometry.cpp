/*
 * Converts between a line's end points and its bounds, measures a press against the line, and
 * steps along a thick one. Both bounds functions must split the thickness alike, since one undoes
 * the other.
 */
#include "controls/shapes/LineGeometry.h"

#include <algorithm>

Rect16 LineBoundsOf(const LineEnds& e, int32_t borderWidth) {
  // Thickness 5 gives 2 before and 3 after, so ends 10 and 20 span 8 to 23.
  int32_t before = borderWidth / 2, after = borderWidth - before;
  return MakeRect16(std::min(e.y1, e.y2) - before, std::min(e.x1, e.x2) - before, std::max(e.y1, e.y2) + after,
                    std::max(e.x1, e.x2) + after);
}

LineEnds LineEndsInBounds(const Rect16& bounds, const LineEnds& e, int32_t borderWidth) {
  int32_t before = borderWidth / 2, after = borderWidth - before;
  int32_t left = bounds.left + before, right = bounds.right - after;
  int32_t top = bounds.top + before, bottom = bounds.bottom - after;
  LineEnds ends;
  ends.x1 = e.x1 >= e.x2 ? right : left;
  ends.x2 = e.x1 >= e.x2 ? left : right;
  ends.y1 = e.y1 >= e.y2 ? bottom : top;
  ends.y2 = e.y1 >= e.y2 ? top : bottom;
  return ends;
}

int32_t LinePressDistance(const LineEnds& e, int32_t x, int32_t y) {
  float dx = static_cast<float>(e.x2 - e.x1), dy = static_cast<float>(e.y2 - e.y1);
  float px = static_cast<float>(x - e.x1), py = static_cast<float>(y - e.y1);
  // Identical ends would make the division below one by zero.
  if (dx == 0 && dy == 0) return static_cast<int32_t>(px * px + py * py);
  float cross = py * dx - px * dy;
  // Ends (0, 0) and (10, 0) with point (3, 4): cross is 40, and 1600 / 100 gives 16.
  return static_cast<int32_t>(cross * cross / (dx * dx + dy * dy));
}

void ForEachLineSquare(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t w,
                       void (*square)(int32_t x, int32_t y, void* context), void* context) {
  // A vertical line needs its own loop: stepX below would be 0 and x would never pass x2.
  if (x1 == x2) {
    for (int32_t y = std::min(y1, y2); y <= std::max(y1, y2); ++y) square(x1, y, context);
    return;
  }
  if (y1 == y2) {
    for (int32_t x = x1; x <= x2; ++x) square(x, y1, context);
    return;
  }
  double dx = x2 - x1, dy = y2 > y1 ? y2 - y1 : y1 - y2, sign = y2 > y1 ? 1 : -1;
  // A step moves at most w across and one row down or up. With dx 100, dy 10, w 3 it is 3 and 0.3;
  // with dx 10, dy 20 it is 0.5 and 1.
  double stepX = w <= dx / dy ? w : dx / dy;
  double stepY = w <= dx / dy ? sign * w * dy / dx : sign;
  for (double x = x1, y = y1; x <= x2; x += stepX, y += stepY)
    square(static_cast<int32_t>(x), static_cast<int32_t>(y), context);
}
