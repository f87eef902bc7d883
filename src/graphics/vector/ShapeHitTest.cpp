// Hit tests of the rectangle-based shapes, in the shape's own coordinates:
// edges are outside.
#include <algorithm>
#include <cmath>

#include "core/exceptions/Assert.h"
#include "graphics/vector/Shapes.h"

namespace {

// Decides whether a point lies in a shape. ShapeContains first undoes the shape's position,
// rotation and scale through ShapeToLocal, then hands the local point to the test for its kind.
// The finer tests start from the box test, which also protects their divisions.
constexpr double kTwoPi = 6.283185307179586;
constexpr double kRotationTolerance = 0.00001;

bool InBox(const RectShapeFields& rect, const ShapePoint& p) {
  // A width of 100 accepts x strictly between -50 and 50. With a zero or negative size no point
  // passes.
  double hw = rect.width / 2, hh = rect.height / 2;
  return -hw < p.x && p.x < hw && -hh < p.y && p.y < hh;
}

// The point with its height stretched to the width, so that the oval is a circle.
ShapePoint Circular(const RectShapeFields& rect, const ShapePoint& p) { return {p.x, p.y * rect.width / rect.height}; }

bool InOval(const RectShapeFields& rect, const ShapePoint& p) {
  // Passing the box proves the height is above zero, which the division in Circular needs. In a
  // 200 by 100 oval the point 80, 40 passes the box but becomes 80, 80, and 12800 is not below
  // 10000.
  if (!InBox(rect, p)) return false;
  ShapePoint c = Circular(rect, p);
  double radius = rect.width / 2;
  return c.x * c.x + c.y * c.y < radius * radius;
}

bool InArc(const ArcShapeFields& arc, const ShapePoint& p) {
  const RectShapeFields& rect = arc.oval.rect;
  if (!InOval(rect, p)) return false;
  ShapePoint c = Circular(rect, p);
  // The angle is taken on the stretched circle, not on the oval itself, and is moved from atan2's
  // range to start at 0 like startAngle.
  double angle = std::atan2(c.y, c.x);
  if (angle < 0) angle += kTwoPi;
  double d = angle - arc.startAngle;
  if (arc.arcAngle >= 0) {
    // Carries a sweep across angle 0: start 6.0, sweep 1.0 and angle 0.2 give -5.8, then about
    // 0.48, which is inside. One turn is enough as long as startAngle stays within a single turn.
    if (d < 0) d += kTwoPi;
    return d < arc.arcAngle;
  }
  if (d > 0) d -= kTwoPi;
  return d > arc.arcAngle;
}

bool InRoundRect(const RoundRectShapeFields& round, const ShapePoint& p) {
  const RectShapeFields& rect = round.rect;
  if (round.cornerWidth <= 0 || round.cornerHeight <= 0) return InBox(rect, p);
  if (!InBox(rect, p)) return false;
  // The corner sizes are full ellipse diameters, halved below. The cap keeps a narrow straight
  // band when they exceed the shape.
  double cw = std::min(round.cornerWidth, rect.width - 0.01), ch = std::min(round.cornerHeight, rect.height - 0.01);
  double ax = std::fabs(p.x), ay = std::fabs(p.y);
  if (ax <= rect.width / 2 - cw / 2 || ay <= rect.height / 2 - ch / 2) return true;
  // The offset from the corner ellipse's centre, in radii. For a 100 by 100 shape with corners of
  // 20, the point 48, 48 gives 0.8 and 0.8, and 1.28 is outside.
  double ex = (ax - (rect.width - cw) / 2) / (cw / 2), ey = (ay - (rect.height - ch) / 2) / (ch / 2);
  return ex * ex + ey * ey < 1;
}

}  // namespace

void ShapeToLocal(RuntimeObject* shape, ShapePoint* point) {
  Object2DFields* fields = ShapeFieldsOf(shape);
  if (!QV_CHECK_TEXT(point, "pt") || !fields) return;
  // The order matters: move, turn back, then unscale. For a shape at 10, 0 turned by pi/2 with
  // scale 2, the point 10, 20 becomes 0, 20, then 20, 0, then 10, 0.
  double px = point->x - fields->x, py = point->y - fields->y;
  double r = fields->rotation;
  if (r < -kRotationTolerance || r > kRotationTolerance) {
    double c = std::cos(-r), s = std::sin(-r);
    double x = c * px - s * py, y = c * py + s * px;
    px = x, py = y;
  }
  point->x = px / fields->scale;
  point->y = py / fields->scale;
}

bool ShapeContains(RuntimeObject* shape, double x, double y) {
  uint32_t kind = ShapeKind(shape);
  if (!IsRectBasedKind(kind)) return false;
  ShapePoint p{x, y};
  ShapeToLocal(shape, &p);
  switch (kind) {
    // An oval's fields begin with the rectangle's, and its test needs nothing more.
    case kOvalShapeKind: return InOval(*ShapeFieldsAs<RectShapeFields>(shape), p);
    case kArcShapeKind: return InArc(*ShapeFieldsAs<ArcShapeFields>(shape), p);
    case kRoundRectShapeKind: return InRoundRect(*ShapeFieldsAs<RoundRectShapeFields>(shape), p);
    default: return InBox(*ShapeFieldsAs<RectShapeFields>(shape), p);
  }
}
