/*
 * Moves each edge of an outline sideways and rebuilds the corners where neighbouring moved edges
 * meet. The closed and arc forms run round the whole ring through one shared loop; the open form
 * walks just the curve's edges and treats its two ends apart. Input and output must be two lists,
 * since the output is emptied before the input's points are read.
 */
#include "graphics/plotting/OutlineBands.h"

#include <cmath>

namespace {

constexpr double kParallel = 1e-10;

struct Line {
  ShapePoint from, to;
};

// The edge moved sideways by d; an edge of no length moves by (2d, -d).
Line OffsetSegment(const ShapePoint& p0, const ShapePoint& p1, double d) {
  double dx = p1.x - p0.x, dy = p1.y - p0.y, length = std::sqrt(dx * dx + dy * dy);
  // An edge from (0, 0) to (10, 0) with d = 2 moves by (0, -2); a negative d goes to the other
  // side.
  double mx = length ? dy * d / length : 2 * d, my = length ? -dx * d / length : -d;
  return {{p0.x + mx, p0.y + my}, {p1.x + mx, p1.y + my}};
}

// Where the two lines meet; the second line's end when they run parallel.
ShapePoint Meet(const Line& a, const Line& b) {
  double ax = a.to.x - a.from.x, ay = a.to.y - a.from.y, bx = b.to.x - b.from.x, by = b.to.y - b.from.y;
  double cross = ax * by - ay * bx;
  if (cross > -kParallel && cross < kParallel) return b.to;
  // t runs along the first line and may lie outside 0 to 1, as the lines count as endless: (0,
  // -1)-(10, -1) and (11, 0)-(11, 10) give t = 1.1 and the corner (11, -1).
  double t = ((b.from.x - a.from.x) * by - (b.from.y - a.from.y) * bx) / cross;
  return {a.from.x + t * ax, a.from.y + t * ay};
}

// Runs round a closed outline, each edge's line given by `edge`.
template <typename Edge>
void MeetAround(const PointList& outline, PointList* offset, Edge edge) {
  uint32_t n = outline.Count();
  offset->Truncate(0);
  offset->SetCapacity(n);
  if (n == 0) return;
  Line before = edge(n - 1);
  for (uint32_t i = 0; i < n; ++i) {
    Line after = edge(i);
    offset->Append(Meet(before, after));
    before = after;
  }
}

}  // namespace

void OffsetClosedOutline(const PointList& outline, double d, PointList* offset) {
  uint32_t n = outline.Count();
  MeetAround(outline, offset, [&](uint32_t i) { return OffsetSegment(outline[i], outline[(i + 1) % n], d); });
}

void OffsetArcOutline(const PointList& outline, double d, PointList* offset) {
  uint32_t n = outline.Count();
  MeetAround(outline, offset, [&](uint32_t i) {
    const ShapePoint &from = outline[i], &to = outline[(i + 1) % n];
    // The last two edges are the radii. The test adds to i because n - 2 would wrap for a single
    // point.
    return i + 2 >= n ? Line{from, to} : OffsetSegment(from, to, d);
  });
}

void OffsetOpenOutline(const PointList& outline, double d, PointList* offset) {
  uint32_t n = outline.Count();
  offset->Truncate(0);
  offset->SetCapacity(n);
  if (n < 3) {
    for (uint32_t i = 0; i < n; ++i) offset->Append(outline[i]);
    return;
  }
  Line before = OffsetSegment(outline[0], outline[1], d);
  offset->Append(before.from);
  // Stops before the edge to the closing midpoint: of 5 points, 0 to 3 are the curve, and 1 and 2
  // its inner corners.
  for (uint32_t i = 1; i + 2 < n; ++i) {
    Line after = OffsetSegment(outline[i], outline[i + 1], d);
    offset->Append(Meet(before, after));
    before = after;
  }
  offset->Append(before.to);
  offset->Append(outline[n - 1]);
}
