// Moving, scaling and rotating shapes: groups, figures and curves apply the
// change to their members' stored coordinates; the other kinds keep rotation
// and scale for drawing. Nil items are skipped, and a group that contains
// itself stops at the nesting limit.
#include <cmath>

#include "graphics/vector/Shapes.h"

namespace {

// The point about the centre by the factor.
void ScalePoint(double* x, double* y, const ShapePoint& centre, double factor) {
  *x = (*x - centre.x) * factor + centre.x;
  *y = (*y - centre.y) * factor + centre.y;
}

// A positive angle turns 1, 0 towards 0, 1. Both offsets are taken before either coordinate is
// written, because the new y needs the old x.
void RotatePoint(double* x, double* y, const ShapePoint& centre, double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  double px = *x - centre.x, py = *y - centre.y;
  *x = centre.x + px * c - py * s;
  *y = centre.y + py * c + px * s;
}

// Every point of a curve but its start.
template <typename Change>
void ForCurveEnds(CurveShapeFields* curve, Change change) {
  // The start is left out because it is the shape's own position: SetPosition writes it itself,
  // and for scaling and rotation it is the fixed centre. Both control points change whatever the
  // curve's order is.
  change(&curve->x2, &curve->y2);
  for (ShapePoint& point : curve->control) change(&point.x, &point.y);
}

void SetPosition(RuntimeObject* shape, double x, double y, int32_t depth);
void SetScale(RuntimeObject* shape, double scale, int32_t depth);
void SetRotation(RuntimeObject* shape, double rotation, int32_t depth);

template <typename Visit>
void ForItems(Group2DFields* group, int32_t depth, Visit visit) {
  // The depth drops by one with each nested group. At zero the items are left alone, but the
  // group's own fields are still updated by the caller.
  if (depth <= 0) return;
  for (uint32_t i = 0; i < group->items.Count(); ++i)
    if (RuntimeObject* item = group->items[i]) visit(item, ShapeFieldsOf(item));
}

void SetPosition(RuntimeObject* shape, double x, double y, int32_t depth) {
  Object2DFields* fields = ShapeFieldsOf(shape);
  if (!fields) return;
  // Taken from the old position, which is therefore overwritten only at the end. A group moved
  // from 10, 10 to 15, 10 shifts an item at 12, 20 to 17, 20.
  double dx = x - fields->x, dy = y - fields->y;
  if (Group2DFields* group = Group2DFieldsOf(shape)) {
    ForItems(group, depth, [&](RuntimeObject* item, Object2DFields* f) {
      SetPosition(item, f->x + dx, f->y + dy, depth - 1);
    });
  } else if (fields->kind == kCurveShapeKind) {
    // The cast holds because the common fields are the first member of the curve's fields and the
    // kind has just been checked.
    ForCurveEnds(reinterpret_cast<CurveShapeFields*>(fields), [&](double* px, double* py) {
      *px += dx;
      *py += dy;
    });
  }
  fields->x = x;
  fields->y = y;
}

void SetScale(RuntimeObject* shape, double scale, int32_t depth) {
  Object2DFields* fields = ShapeFieldsOf(shape);
  if (!fields) return;
  bool propagates = IsGroupKind(fields->kind) || fields->kind == kCurveShapeKind;
  // For these kinds the scale goes into stored coordinates. A factor of 0 would collapse all
  // points onto the centre, and the next change would divide by that 0, so the call leaves
  // everything as it was. Other kinds accept any value.
  if (propagates && scale <= 0) return;
  // Scales are absolute, so only the ratio to the current one is applied; setting 2 twice enlarges
  // once.
  double factor = scale / fields->scale;
  ShapePoint centre{fields->x, fields->y};
  if (Group2DFields* group = Group2DFieldsOf(shape)) {
    ForItems(group, depth, [&](RuntimeObject* item, Object2DFields* f) {
      // Works on copies: SetPosition derives its shift from the item's stored position, so writing
      // the new point there first would make the shift 0 and leave a nested group's items behind.
      double x = f->x, y = f->y;
      ScalePoint(&x, &y, centre, factor);
      SetPosition(item, x, y, depth - 1);
      // A nested group has been moved whole and now scales about its new centre, which puts its
      // items where scaling about the outer centre would. With factor 2, an item scale of 1.5
      // becomes 3.
      SetScale(item, f->scale * factor, depth - 1);
    });
  } else if (fields->kind == kCurveShapeKind) {
    ForCurveEnds(reinterpret_cast<CurveShapeFields*>(fields),
                 [&](double* px, double* py) { ScalePoint(px, py, centre, factor); });
  }
  fields->scale = scale;
}

void SetRotation(RuntimeObject* shape, double rotation, int32_t depth) {
  Object2DFields* fields = ShapeFieldsOf(shape);
  if (!fields) return;
  // Only the difference is applied: going from 0.5 to 0.7 turns the members by 0.2 and adds 0.2 to
  // each item's own rotation.
  double turn = rotation - fields->rotation;
  ShapePoint centre{fields->x, fields->y};
  if (Group2DFields* group = Group2DFieldsOf(shape)) {
    ForItems(group, depth, [&](RuntimeObject* item, Object2DFields* f) {
      double x = f->x, y = f->y;
      RotatePoint(&x, &y, centre, turn);
      SetPosition(item, x, y, depth - 1);
      SetRotation(item, f->rotation + turn, depth - 1);
    });
  } else if (fields->kind == kCurveShapeKind) {
    ForCurveEnds(reinterpret_cast<CurveShapeFields*>(fields),
                 [&](double* px, double* py) { RotatePoint(px, py, centre, turn); });
  }
  // Stored as given, without wrapping to one turn; the next call measures its turn from this
  // value.
  fields->rotation = rotation;
}

}  // namespace

void ShapeSetPosition(RuntimeObject* shape, double x, double y) { SetPosition(shape, x, y, kShapeNestingLimit); }
void ShapeSetScale(RuntimeObject* shape, double scale) { SetScale(shape, scale, kShapeNestingLimit); }
void ShapeSetRotation(RuntimeObject* shape, double rotation) {
  SetRotation(shape, rotation, kShapeNestingLimit);
}
