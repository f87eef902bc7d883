#pragma once
// The line control's pane finds its bounds, its presses and its thick squares through this header; plain C++.
#include <cstdint>

#include "graphics/port/Rect16.h"

struct LineEnds {
  int32_t x1, x2, y1, y2;
};

// The end points' box widened by the thickness: half of it (rounded down)
// before the smaller ends, the rest after the larger ones.
Rect16 LineBoundsOf(const LineEnds& ends, int32_t borderWidth);
// The end points whose LineBoundsOf is the rectangle, each pair keeping the
// order it has in `ends`.
LineEnds LineEndsInBounds(const Rect16& bounds, const LineEnds& ends, int32_t borderWidth);
// The squared distance of a point from the line through the two ends,
// computed in single precision and cut to a whole number; from the point
// itself when both ends are the same.
int32_t LinePressDistance(const LineEnds& ends, int32_t x, int32_t y);
// Calls `square` with the top-left corner of every square of side w that a
// line of that thickness is drawn with, from (x1, y1) to (x2, y2), x1 <= x2.
void ForEachLineSquare(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t w,
                       void (*square)(int32_t x, int32_t y, void* context), void* context);
