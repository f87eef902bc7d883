/*
 * Draws shape objects into a graphics port. The entry point saves the port's state, shifts the
 * shape if asked, and hands it to a dispatcher that picks a method by kind and calls itself for
 * the items of groups. Outlines are filled first and bordered after, so the border lies on top. A
 * border under 1.5 wide at the shape's scale is traced with lines; a wider one is filled as a band
 * between two offset outlines. Ovals whose box is upright use the port's own oval calls instead.
 */
#include "graphics/plotting/ShapePlotter.h"

#include <cmath>

#include "core/exceptions/Assert.h"
#include "graphics/plotting/OutlineBands.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/GraphicsState.h"
#include "graphics/vector/Shapes.h"
#include "values/arrays/RuntimeArray.h"

namespace {

// Borders this wide and wider are drawn as bands.
constexpr double kBandWidth = 1.5;

int32_t Rounded(double c) { return static_cast<int32_t>(c + 0.5); }

// The shape's border width at its scale.
double ScaledBorder(const Object2DFields& shape) { return shape.scale * shape.borderWidth; }

// The band between two offset outlines: the first forward from point 0 to
// `last`, then the second back, indices taken round the rings.
void Band(const PointList& inner, const PointList& outer, uint32_t last, PointList* band) {
  // Both rings must have the same count, above 0 because of the modulo. With last = n, point 0
  // comes twice from each ring and shuts the seam: 4 corners give 10 points.
  uint32_t n = inner.Count();
  band->SetCapacity(2 * (last + 1));
  for (uint32_t i = 0; i <= last; ++i) band->Append(inner[i % n]);
  for (uint32_t i = last + 1; i-- > 0;) band->Append(outer[i % n]);
}

// The axis-aligned rectangle's four corners turned by whole quarter turns
// stay axis-aligned within the tolerance.
bool IsAxisAlignedRect(const PointList& corners, double tolerance) {
  if (!QV_CHECK_TEXT(corners.Count() == 4, "points.size() == 4")) return false;
  for (uint32_t i = 0; i < 4; ++i) {
    const ShapePoint &a = corners[i], &b = corners[(i + 1) % 4];
    if (std::fabs(a.x - b.x) > tolerance && std::fabs(a.y - b.y) > tolerance) return false;
  }
  return true;
}

}  // namespace

bool ShapePlotter::BeginFill(const Object2DFields& shape) {
  // Without GDI+ a fill of less than half opacity is left out altogether.
  if (!(shape.fillOpacity >= 0.5 || port_->IsGDIPlus())) return false;
  port_->SetOpacity(static_cast<float>(shape.fillOpacity));
  port_->SetForeColor(PortColorFromRGBA(shape.fillColor));
  return true;
}

bool ShapePlotter::BeginBorder(const Object2DFields& shape) {
  if (!((shape.borderOpacity >= 0.5 || port_->IsGDIPlus()) && shape.borderWidth > 0)) return false;
  port_->SetOpacity(static_cast<float>(shape.borderOpacity));
  port_->SetForeColor(PortColorFromRGBA(shape.borderColor));
  return true;
}

void ShapePlotter::FillPoints(const PointList& points, bool round) {
  uint32_t n = points.Count();
  ArrayObject* array = CreateArray(1, RuntimeArray::kInteger, static_cast<int32_t>(2 * n));
  if (!array) return;
  auto* elements = static_cast<int32_t*>(array->data);
  for (uint32_t k = 0; k < n; ++k) {
    const ShapePoint& p = points[k];
    // Element 0 stays unused: point 0 goes to elements 1 and 2, and the last y to element 2 * n.
    // The origin is not added here, unlike in TracePoints.
    elements[2 * k + 1] = round ? Rounded(p.x) : static_cast<int32_t>(p.x);
    elements[2 * k + 2] = round ? Rounded(p.y) : static_cast<int32_t>(p.y);
  }
  port_->DrawPolygon(array, true);
  RuntimeUnlockObject(&array->header);
}

void ShapePlotter::TracePoints(const PointList& points, uint32_t count, bool closed) {
  if (count == 0) return;
  const ShapePoint& from = points[closed ? count - 1 : 0];
  port_->MoveTo(Rounded(from.x) + originX_, Rounded(from.y) + originY_);
  // A closed trace has already moved to the last point, so 4 points give 4 lines; an open one
  // starts at point 0 and gives 3.
  for (uint32_t i = closed ? 0 : 1; i < count; ++i)
    port_->LineTo(Rounded(points[i].x) + originX_, Rounded(points[i].y) + originY_);
}

void ShapePlotter::Plot(RuntimeObject* shape, double x, double y) {
  Object2DFields* fields = ShapeFieldsOf(shape);
  if (!fields) return;
  GraphicsStateRecord state;
  CaptureGraphicsState(port_, &state);
  if (x == 0 && y == 0) {
    PlotShape(shape, kShapeNestingLimit);
  } else {
    double oldX = fields->x, oldY = fields->y;
    ShapeSetPosition(shape, oldX + x, oldY + y);
    PlotShape(shape, kShapeNestingLimit);
    // Puts back the saved position rather than subtracting x and y, which could leave a rounding
    // error in the shape.
    ShapeSetPosition(shape, oldX, oldY);
  }
  ApplyGraphicsState(&state);
}

void ShapePlotter::PlotShape(RuntimeObject* shape, int32_t depth) {
  Object2DFields* fields = ShapeFieldsOf(shape);
  if (!fields) return;
  GraphicsStateRecord state;
  CaptureGraphicsState(port_, &state);
  // TracePoints draws with this pen, so thin borders do not depend on the size the caller had set.
  port_->SetPenSize(1, 1);
  switch (fields->kind) {
    case kStringShapeKind: PlotString(shape); break;
    case kFigureShapeKind: PlotFigure(shape); break;
    case kOvalShapeKind: PlotOval(shape); break;
    case kArcShapeKind:
    case kCurveShapeKind: PlotOpenShape(shape); break;
    case kPixmapShapeKind: PlotPixmap(shape); break;
    case kRoundRectShapeKind:
    case kRectShapeKind: PlotClosedShape(shape); break;
    case kGroup2DKind:
      if (depth > 0) {
        Group2DFields* group = Group2DFieldsOf(shape);
        // Items are drawn in list order, and each call saves and restores the port's state for
        // itself. The falling depth ends the recursion even if a group holds itself; a group
        // reached at depth 0 draws nothing.
        for (uint32_t i = 0; i < group->items.Count(); ++i) PlotShape(group->items[i], depth - 1);
      }
      break;
    default: break;
  }
  ApplyGraphicsState(&state);
}

void ShapePlotter::PlotClosedShape(RuntimeObject* shape) {
  if (!QV_CHECK_TEXT(shape, "obj")) return;
  PointList points;
  // PlotOval sends ovals here when their box is tilted. An arc in this method is bordered along
  // its radii too, unlike in PlotOpenShape.
  switch (ShapeKind(shape)) {
    case kOvalShapeKind: OvalOutline(*ShapeFieldsAs<OvalShapeFields>(shape), &points); break;
    case kArcShapeKind: ArcOutline(*ShapeFieldsAs<ArcShapeFields>(shape), &points); break;
    case kRoundRectShapeKind: RoundRectOutline(*ShapeFieldsAs<RoundRectShapeFields>(shape), &points); break;
    default: RectCorners(*ShapeFieldsAs<RectShapeFields>(shape), &points); break;
  }
  PlotPolygon(shape, points);
}

void ShapePlotter::PlotFigure(RuntimeObject* shape) {
  if (!QV_CHECK_TEXT(shape, "obj")) return;
  PointList points;
  FigureOutline(*ShapeFieldsAs<Group2DFields>(shape), &points);
  PlotPolygon(shape, points);
}

void ShapePlotter::PlotPolygon(RuntimeObject* shape, const PointList& points) {
  const Object2DFields& fields = *ShapeFieldsOf(shape);
  float opacity = port_->Opacity();
  if (BeginFill(fields)) FillPoints(points, true);
  if (BeginBorder(fields)) {
    double width = ScaledBorder(fields);
    if (width < kBandWidth) {
      TracePoints(points, points.Count(), true);
    } else if (uint32_t n = points.Count()) {
      PointList inner, outer, band;
      // Half the width goes to each side: a scaled width of 6 offsets by -3 and 3.
      OffsetClosedOutline(points, -width / 2, &inner);
      OffsetClosedOutline(points, width / 2, &outer);
      Band(inner, outer, n, &band);
      FillPoints(band, false);
    }
  }
  port_->SetOpacity(opacity);
}

void ShapePlotter::PlotOpenShape(RuntimeObject* shape) {
  if (!QV_CHECK_TEXT(shape, "obj")) return;
  uint32_t kind = ShapeKind(shape);
  PointList points;
  if (kind == kArcShapeKind)
    ArcOutline(*ShapeFieldsAs<ArcShapeFields>(shape), &points);
  else if (kind == kCurveShapeKind)
    CurveOutline(*ShapeFieldsAs<CurveShapeFields>(shape), &points);
  else if (!QV_CHECK_TEXT(false, "0"))
    return;
  const Object2DFields& fields = *ShapeFieldsOf(shape);
  // The fill takes the closing point too, which makes a wedge of an arc; the border leaves it out.
  if (BeginFill(fields)) FillPoints(points, true);
  if (!BeginBorder(fields) || points.Count() < 2) return;
  uint32_t n = points.Count() - 1;  // the closing centre or midpoint is not drawn
  double width = ScaledBorder(fields);
  if (width < kBandWidth) {
    TracePoints(points, n, false);
    return;
  }
  PointList inner, outer, band;
  auto offset = kind == kArcShapeKind ? OffsetArcOutline : OffsetOpenOutline;
  offset(points, -width / 2, &inner);
  offset(points, width / 2, &outer);
  // n - 1 is the last point of the arc or curve itself, so the band stays open at its ends: a list
  // of 10 points gives n = 9 and a band of 18.
  Band(inner, outer, n - 1, &band);
  FillPoints(band, false);
}

void ShapePlotter::PlotOval(RuntimeObject* shape) {
  auto* oval = ShapeFieldsAs<OvalShapeFields>(shape);
  if (!QV_CHECK_TEXT(oval, "obj")) return;
  const RectShapeFields& rect = oval->rect;
  PointList corners;
  RectCorners(rect, &corners);
  // The tolerance is a hundredth of the scaled width plus height: 100 by 60 at scale 1 allows 1.6,
  // so a very slight tilt still counts as upright.
  if (!IsAxisAlignedRect(corners, (rect.width + rect.height) * rect.shape.scale * 0.01)) {
    PlotClosedShape(shape);
    return;
  }
  const ShapePoint &a = corners[0], &c = corners[2];
  // After a quarter or half turn corner 0 need not hold the larger values, so each side of the box
  // takes the smaller or larger of the pair.
  Rect16 box = MakeRect16(static_cast<int32_t>(std::fmin(a.y, c.y)) + originY_,
                          static_cast<int32_t>(std::fmin(a.x, c.x)) + originX_,
                          static_cast<int32_t>(std::fmax(a.y, c.y)) + originY_,
                          static_cast<int32_t>(std::fmax(a.x, c.x)) + originX_);
  if (BeginFill(rect.shape)) port_->FillOval(box);
  if (!BeginBorder(rect.shape)) return;
  auto pen = static_cast<int32_t>(rect.shape.borderWidth * rect.shape.scale);
  if (pen > 1) {
    // The box grows by half the pen on each side, rounded down: a pen of 5 grows it by 2.
    int32_t grow = pen / 2;
    box = MakeRect16(box.top - grow, box.left - grow, box.bottom + grow, box.right + grow);
    if (box.right < box.left || box.bottom < box.top) box = Rect16{};
  } else {
    pen = 1;
  }
  port_->SetPenSize(pen, pen);
  port_->DrawOval(box);
  port_->ResetPen();
}
