/*
 * Turns shape fields into lists of points for filling, tracing or offsetting. Rectangles, ovals,
 * arcs and rounded rectangles are built around the origin and transformed once, as the last step;
 * curves and figures skip that, as their points are already in place. Arcs and curves end with one
 * extra point, a centre or midpoint, that the offsetting code counts on. Segment counts come from
 * the shape if large enough, else from its size or a shared budget, and are capped.
 */
#include "graphics/plotting/ShapeOutlines.h"

#include <algorithm>
#include <cmath>

#include "graphics/vector/Shapes.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kRotationTolerance = 0.00001;
constexpr double kSamePoint = 1e-12;

// Thick borders take more points: half the border width from 2 on.
double WidthFactor(const Object2DFields& shape) {
  return shape.borderWidth >= 2 ? shape.borderWidth / 2 : 1;
}

int32_t AutomaticCount(const Object2DFields& shape, double extent, int32_t least) {
  // A 100 by 60 oval at scale 1 gives 160 * 0.2 = 32 segments, and 96 with a border of 6.
  auto n = static_cast<int32_t>(WidthFactor(shape) * extent * shape.scale * 0.2);
  return std::max(n, least);
}

void Reset(PointList* points, uint32_t count) {
  points->Truncate(0);
  points->SetCapacity(count);
}

void Add(PointList* points, double x, double y) { points->Append(ShapePoint{x, y}); }

ShapePoint Midpoint(const ShapePoint& a, const ShapePoint& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

double Squared(const ShapePoint& a, const ShapePoint& b) {
  double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// The curve's point at t (0 to 1).
ShapePoint CurvePoint(const CurveShapeFields& curve, double t) {
  ShapePoint p0{curve.shape.x, curve.shape.y}, p1{curve.x2, curve.y2};
  const ShapePoint &c0 = curve.control[0], &c1 = curve.control[1];
  double u = 1 - t;
  if (curve.order == 1)
    return {u * u * p0.x + 2 * t * u * c0.x + t * t * p1.x, u * u * p0.y + 2 * t * u * c0.y + t * t * p1.y};
  double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
  return {a * p0.x + b * c0.x + c * c1.x + d * p1.x, a * p0.y + b * c0.y + c * c1.y + d * p1.y};
}

// Segments of a curve of order 1 or 2 that chooses its own: a tenth of the
// length of its control polygon, scaled.
int32_t CurveCount(const CurveShapeFields& curve) {
  int32_t n = curve.segments;
  if (n < 3) {
    ShapePoint p0{curve.shape.x, curve.shape.y}, p1{curve.x2, curve.y2};
    // The legs are added as squares under one root, not as lengths: 20, 40 and 40 give 60, so 6
    // segments at scale 1. Order 1 counts its first leg twice and does not measure the second.
    double length = curve.order == 2
                        ? std::sqrt(Squared(curve.control[0], p0) + Squared(p1, p0) + Squared(curve.control[1], p1))
                        : std::sqrt(2 * Squared(curve.control[0], p0) + Squared(p1, p0));
    n = std::max(static_cast<int32_t>(length * curve.shape.scale * 0.1), 3);
  }
  return std::min(n, kCurveSegmentLimit);
}

bool Differs(const ShapePoint& a, const ShapePoint& b) {
  return std::fabs(a.x - b.x) >= kSamePoint || std::fabs(a.y - b.y) >= kSamePoint;
}

}  // namespace

void TransformOutline(const Object2DFields& shape, PointList* points) {
  double r = shape.rotation, s = shape.scale;
  bool turned = r < -kRotationTolerance || r > kRotationTolerance;
  double c = turned ? std::cos(r) : 1, n = turned ? std::sin(r) : 0;
  for (uint32_t i = 0; i < points->Count(); ++i) {
    ShapePoint& p = (*points)[i];
    // Both new coordinates are worked out before p is overwritten, since each needs the old pair.
    // A quarter turn takes (1, 0) to (0, 1).
    double x = turned ? p.x * c - p.y * n : p.x, y = turned ? p.y * c + p.x * n : p.y;
    p = {s * x + shape.x, s * y + shape.y};
  }
}

void RectCorners(const RectShapeFields& rect, PointList* points) {
  double hw = rect.width / 2, hh = rect.height / 2;
  Reset(points, 4);
  // The order goes round the ring, so entries 0 and 2 are opposite corners; PlotOval takes its box
  // from them.
  Add(points, hw, hh);
  Add(points, -hw, hh);
  Add(points, -hw, -hh);
  Add(points, hw, -hh);
  TransformOutline(rect.shape, points);
}

void OvalOutline(const OvalShapeFields& oval, PointList* points) {
  const RectShapeFields& rect = oval.rect;
  int32_t n = oval.segments;
  if (n < 3) n = AutomaticCount(rect.shape, std::fabs(rect.height) + std::fabs(rect.width), 8);
  n = std::min(n, kRoundSegmentLimit);
  Reset(points, n);
  // Stops short of n because that angle would repeat the first point.
  for (int32_t k = 0; k < n; ++k) {
    double a = k * kTwoPi / n;
    Add(points, std::cos(a) * rect.width / 2, std::sin(a) * rect.height / 2);
  }
  TransformOutline(rect.shape, points);
}

void ArcOutline(const ArcShapeFields& arc, PointList* points) {
  const RectShapeFields& rect = arc.oval.rect;
  double sweep = std::fmod(arc.arcAngle, kTwoPi);
  // The segment number is for the full oval and the arc takes its share: 64 over a quarter gives
  // 16. Below 1, as for a negative sweep, the size decides instead.
  auto n = static_cast<int32_t>(sweep * arc.oval.segments / kTwoPi);
  if (n < 1) n = AutomaticCount(rect.shape, std::fabs(rect.height) + std::fabs(rect.width), 8);
  n = std::min(n, kRoundSegmentLimit);
  Reset(points, n + 2);
  for (int32_t k = 0; k <= n; ++k) {
    double a = arc.startAngle + k * sweep / n;
    Add(points, std::cos(a) * rect.width / 2, std::sin(a) * rect.height / 2);
  }
  Add(points, 0, 0);
  TransformOutline(rect.shape, points);
}

void RoundRectOutline(const RoundRectShapeFields& round, PointList* points) {
  const RectShapeFields& rect = round.rect;
  if (round.cornerWidth <= 0 || round.cornerHeight <= 0) {
    RectCorners(rect, points);
    return;
  }
  // A corner as wide as the rectangle would shrink the side between two corners to a single point;
  // the 0.01 keeps some length there.
  double cw = std::min(round.cornerWidth, rect.width - 0.01), ch = std::min(round.cornerHeight, rect.height - 0.01);
  int32_t n = round.segments;
  if (n < 4) n = AutomaticCount(rect.shape, cw + ch, 4);
  n = std::min(n, kRoundSegmentLimit);
  // Rounds up to whole segments per corner: 10 gives 3, so 12 in all.
  int32_t q = (n + 3) / 4;
  double step = kTwoPi / (4 * q), rx = cw / 2, ry = ch / 2, cx = (rect.width - cw) / 2, cy = (rect.height - ch) / 2;
  const ShapePoint centres[4] = {{cx, cy}, {-cx, cy}, {-cx, -cy}, {cx, -cy}};
  Reset(points, 4 * q + 4);
  for (int32_t corner = 0; corner < 4; ++corner)
    for (int32_t j = 0; j <= q; ++j) {
      // Each corner starts at the angle where the one before ended, but about its own centre; the
      // line between those two points is the straight side.
      double a = (corner * q + j) * step;
      Add(points, std::cos(a) * rx + centres[corner].x, std::sin(a) * ry + centres[corner].y);
    }
  TransformOutline(rect.shape, points);
}

void CurveOutline(const CurveShapeFields& curve, PointList* points) {
  ShapePoint p0{curve.shape.x, curve.shape.y}, p1{curve.x2, curve.y2};
  if (curve.order == 0) {
    Reset(points, 3);
    points->Append(p0);
    points->Append(p1);
    points->Append(Midpoint(p0, p1));
    return;
  }
  int32_t n = CurveCount(curve);
  Reset(points, n + 2);
  for (int32_t k = 0; k <= n; ++k) points->Append(CurvePoint(curve, static_cast<double>(k) / n));
  points->Append(Midpoint(p0, p1));
}

void FigureOutline(const Group2DFields& figure, PointList* points) {
  *points = PointList(64);
  int32_t curved = 0;
  for (uint32_t i = 0; i < figure.items.Count(); ++i) {
    auto* curve = ShapeFieldsAs<CurveShapeFields>(figure.items[i]);
    if (curve && curve->shape.kind == kCurveShapeKind && curve->order > 0) ++curved;
  }
  // The curved items share one budget: 10 of them get at most 102 segments each, and past 512
  // items each still gets 2.
  int32_t limit = curved ? std::max(kRoundSegmentLimit / curved, 2) : 2;
  for (uint32_t i = 0; i < figure.items.Count(); ++i) {
    auto* curve = ShapeFieldsAs<CurveShapeFields>(figure.items[i]);
    if (!curve || curve->shape.kind != kCurveShapeKind) continue;
    ShapePoint start{curve->shape.x, curve->shape.y}, end{curve->x2, curve->y2};
    // A start that equals the last point is shared; after a gap the start is added, so a straight
    // edge bridges it.
    if (points->Count() == 0 || Differs(start, (*points)[points->Count() - 1])) points->Append(start);
    if (curve->order == 0) {
      points->Append(end);
      continue;
    }
    int32_t n = curve->segments;
    if (n < 2 || n > limit) n = limit;
    for (int32_t k = 1; k <= n; ++k) points->Append(CurvePoint(*curve, static_cast<double>(k) / n));
    (*points)[points->Count() - 1] = end;
  }
  uint32_t count = points->Count();
  // The ring is closed by whoever draws it, so a repeated first point would leave an edge of no
  // length. The count test keeps a lone point from being matched with itself and removed.
  if (count > 1 && !Differs((*points)[0], (*points)[count - 1])) points->RemoveAt(count - 1);
}
