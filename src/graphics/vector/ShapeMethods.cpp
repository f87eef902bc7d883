// The shapes' methods: the hit test, a curve's control points, a group's
// items and a figure's segments. Methods of nil raise NilObjectException; an
// index out of range raises OutOfBoundsException and changes nothing.
#include "core/exceptions/Raise.h"
#include "graphics/vector/Shapes.h"

namespace {

// Checks the arguments of the exported shape methods and then reads or changes the fields
// directly. ControlPoint and ItemsFor do the checking for indexed access, so a method that gets
// null from them just leaves. Items follow one rule for references: an item is locked before it is
// stored, unlocked after it has left the vector, and locked once more when it is handed to the
// caller.
constexpr uint32_t kControlPoints = 2;

// The curve's control point, or nil after raising.
ShapePoint* ControlPoint(RuntimeObject* curve, int32_t index) {
  auto* fields = ShapeFieldsAs<CurveShapeFields>(curve);
  if (!fields) {
    RaiseNilObjectException();
    return nullptr;
  }
  // The cast lets one comparison cover both ends: -1 becomes 4294967295 and fails like 2 does.
  if (static_cast<uint32_t>(index) >= kControlPoints) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  return &fields->control[index];
}

// The group's items when the index lies below the limit, else nil after raising.
SimpleVector<RuntimeObject*>* ItemsFor(RuntimeObject* group, int32_t index, uint32_t limit) {
  Group2DFields* fields = Group2DFieldsOf(group);
  // A shape that is no group or figure has no group fields either, so it raises the same exception
  // as nil. This comes before the index check, whatever limit was passed.
  if (!fields) {
    RaiseNilObjectException();
    return nullptr;
  }
  if (static_cast<uint32_t>(index) >= limit) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  return &fields->items;
}

// A new curve of the order on the figure, which holds its only reference.
void AddCurve(RuntimeObject* figure, int32_t order, ShapePoint start, ShapePoint end, ShapePoint c0,
              ShapePoint c1) {
  // Tested before the curve is made, so that a wrong receiver costs no object.
  if (!Group2DFieldsOf(figure)) {
    RaiseNilObjectException();
    return;
  }
  RuntimeObject* curve = NewCurveShape();
  auto* fields = ShapeFieldsAs<CurveShapeFields>(curve);
  if (!fields) return;
  fields->shape.x = start.x;
  fields->shape.y = start.y;
  fields->x2 = end.x;
  fields->y2 = end.y;
  fields->control[0] = c0;
  fields->control[1] = c1;
  fields->order = order;
  // Has to be the last step: GroupAdopt takes over the new curve's reference and releases it if
  // the append fails, so the fields must not be touched after this.
  GroupAdopt(figure, curve);
}

}  // namespace

QV_EXPORT bool RectShapeContains(RuntimeObject* shape, double x, double y) {
  if (!shape) {
    RaiseNilObjectException();
    return false;
  }
  // Only nil raises; a shape that is not rectangle-based simply contains nothing.
  return ShapeContains(shape, x, y);
}

QV_EXPORT double CurveGetControlX(RuntimeObject* curve, int32_t index) {
  ShapePoint* point = ControlPoint(curve, index);
  return point ? point->x : 0;
}

QV_EXPORT double CurveGetControlY(RuntimeObject* curve, int32_t index) {
  ShapePoint* point = ControlPoint(curve, index);
  return point ? point->y : 0;
}

QV_EXPORT void CurveSetControlX(RuntimeObject* curve, int32_t index, double value) {
  if (ShapePoint* point = ControlPoint(curve, index)) point->x = value;
}

QV_EXPORT void CurveSetControlY(RuntimeObject* curve, int32_t index, double value) {
  if (ShapePoint* point = ControlPoint(curve, index)) point->y = value;
}

QV_EXPORT int32_t Group2DCount(RuntimeObject* group) {
  if (!Group2DFieldsOf(group)) RaiseNilObjectException();
  // After the exception has been raised this yields 0, as the group has no fields.
  return Group2DItemCount(group);
}

QV_EXPORT void Group2DAppend(RuntimeObject* group, RuntimeObject* item) {
  Group2DFields* fields = Group2DFieldsOf(group);
  if (!fields) {
    RaiseNilObjectException();
    return;
  }
  // GroupAdopt uses up one reference, so the group gets its own here and the caller keeps the one
  // it had.
  RuntimeLockObject(item);
  GroupAdopt(group, item);
}

QV_EXPORT RuntimeObject* Group2DGetItem(RuntimeObject* group, int32_t index) {
  SimpleVector<RuntimeObject*>* items = ItemsFor(group, index, Group2DItemCount(group));
  if (!items) return nullptr;
  RuntimeObject* item = (*items)[index];
  // The caller receives its own reference and must release it; the item then outlives its removal
  // from the group.
  RuntimeLockObject(item);
  return item;
}

QV_EXPORT void Group2DInsert(RuntimeObject* group, int32_t index, RuntimeObject* item) {
  // The limit is one higher than for the other methods, so that the position after the last item
  // is allowed: with 3 items, 0 to 3 are valid and 3 appends.
  SimpleVector<RuntimeObject*>* items = ItemsFor(group, index, Group2DItemCount(group) + 1);
  if (!items) return;
  RuntimeLockObject(item);
  // If the vector could not take the item, the reference just added goes back.
  if (!items->InsertAt(index, item)) RuntimeUnlockObject(item);
}

QV_EXPORT void Group2DSetItem(RuntimeObject* group, int32_t index, RuntimeObject* item) {
  SimpleVector<RuntimeObject*>* items = ItemsFor(group, index, Group2DItemCount(group));
  if (!items) return;
  // The new item is locked before the old one is unlocked. When both are the same object and the
  // group holds its only reference, the other order would destroy it while it is being stored.
  RuntimeLockObject(item);
  RuntimeObject* old = (*items)[index];
  (*items)[index] = item;
  RuntimeUnlockObject(old);
}

QV_EXPORT void Group2DRemoveByIndex(RuntimeObject* group, int32_t index) {
  SimpleVector<RuntimeObject*>* items = ItemsFor(group, index, Group2DItemCount(group));
  if (!items) return;
  RuntimeObject* old = (*items)[index];
  // The item leaves the vector before its reference goes, so the group never holds a pointer to a
  // released object.
  items->RemoveAt(index);
  RuntimeUnlockObject(old);
}

QV_EXPORT void Group2DRemoveByObject(RuntimeObject* group, RuntimeObject* item) {
  Group2DFields* fields = Group2DFieldsOf(group);
  if (!fields) {
    RaiseNilObjectException();
    return;
  }
  // Compares object identity and removes the first match only; an item added twice stays in once.
  // Passing nil removes the first nil item, and an item that is not found changes nothing and
  // raises nothing.
  for (uint32_t i = 0; i < fields->items.Count(); ++i) {
    if (fields->items[i] != item) continue;
    fields->items.RemoveAt(i);
    RuntimeUnlockObject(item);
    return;
  }
}

QV_EXPORT void FigureShapeAddLine(RuntimeObject* figure, float x1, float y1, float x2, float y2) {
  AddCurve(figure, 0, {x1, y1}, {x2, y2}, {}, {});
}

QV_EXPORT void FigureShapeAddQuad(RuntimeObject* figure, float x1, float y1, float x2, float y2, float cx,
                                  float cy) {
  // Order 1 uses the first control point only; the second stays at 0, 0.
  AddCurve(figure, 1, {x1, y1}, {x2, y2}, {cx, cy}, {});
}

QV_EXPORT void FigureShapeAddCubic(RuntimeObject* figure, float x1, float y1, float x2, float y2, float cx1,
                                   float cy1, float cx2, float cy2) {
  AddCurve(figure, 2, {x1, y1}, {x2, y2}, {cx1, cy1}, {cx2, cy2});
}
