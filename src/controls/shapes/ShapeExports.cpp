// The shapes' exports. The colour and size words of the four kinds share one
// getter and one setter body by their place; the .def aliases the others.
#include <new>

#include "controls/control/Control.h"
#include "controls/shapes/ShapePane.h"
#include "core/events/SharedAccessors.h"

namespace {

constexpr uint32_t kOwn = kControlKindFields;

// The four create exports differ only in the pane type. The pane's constructor gets the control
// itself and can read bounds and kind fields from it, so those must be set beforehand.
template <typename Pane>
void CreateShapePane(RuntimeObject* shape) {
  ControlFields* fields = ControlFieldsOf(shape);
  if (!fields) return;
  SubPane* parent = ParentPaneOf(shape);
  auto* pane = new (std::nothrow) Pane(shape, parent);
  // Null after a failed allocation; the setters then only store their values.
  fields->pane = pane;
  if (pane && parent) pane->SetParent(parent);
}

// The word at its place, then the shape repaints.
template <uint32_t Place>
void StoreAndRepaint(RuntimeObject* shape, int32_t value) {
  // Place counts from the start of the kind's own fields, and kOwn carries it past the control's
  // shared ones. The store comes before Invalidate because a line works out its repaint area from
  // the stored thickness.
  IntegerValueSetter<FieldsAfterHeader, kOwn + Place>(shape, value);
  if (SubPane* pane = ControlPane(shape)) pane->Invalidate(true);
}

}  // namespace

QV_EXPORT void LineCreatePane(RuntimeObject* line) { CreateShapePane<LinePane>(line); }
QV_EXPORT void OvalCreatePane(RuntimeObject* oval) { CreateShapePane<OvalPane>(oval); }
QV_EXPORT void RectCreatePane(RuntimeObject* rectangle) { CreateShapePane<RectanglePane>(rectangle); }
QV_EXPORT void RoundRectCreatePane(RuntimeObject* rectangle) { CreateShapePane<RoundRectanglePane>(rectangle); }

// The old place repaints, then the pane moves to the new bounds, end points
// kept as stored; no event fires.
QV_EXPORT void LinePosSetter(RuntimeObject* line, int32_t index, int32_t value) {
  LineFields* fields = ShapeFieldsOf<LineFields>(line);
  if (!fields || index < 0 || index > 3) return;
  // Index 0 to 3 means x1, x2, y1, y2, both x values first, as in LineEnds.
  int32_t* ends[] = {&fields->x1, &fields->x2, &fields->y1, &fields->y2};
  *ends[index] = value;
  // Ends (10, 10) and (20, 10) with thickness 1 give left 10, top 10, right 21, bottom 11.
  Rect16 bounds = LineBoundsOf(LineEnds{fields->x1, fields->x2, fields->y1, fields->y2}, fields->borderWidth);
  SubPane* pane = ControlPane(line);
  if (!pane) {
    // LineCreatePane's pane later derives its end points from these bounds, which gives back the
    // ones stored here.
    ControlFieldsOf(line)->bounds = bounds;
    return;
  }
  pane->Invalidate(true);
  // The qualified call bypasses LinePane's override, which would write end points worked out from
  // the rectangle over the stored ones.
  pane->SubPane::SetBounds(bounds, true);
}

QV_EXPORT int32_t LineX1Getter(RuntimeObject* shape) {
  return IntegerGetter<FieldsAfterHeader, kOwn + offsetof(LineFields, x1)>(shape);
}
QV_EXPORT int32_t LineX2Getter(RuntimeObject* shape) {
  return IntegerGetter<FieldsAfterHeader, kOwn + offsetof(LineFields, x2)>(shape);
}
QV_EXPORT int32_t LineY1Getter(RuntimeObject* shape) {
  return IntegerGetter<FieldsAfterHeader, kOwn + offsetof(LineFields, y1)>(shape);
}
QV_EXPORT int32_t LineY2Getter(RuntimeObject* shape) {
  return IntegerGetter<FieldsAfterHeader, kOwn + offsetof(LineFields, y2)>(shape);
}
QV_EXPORT int32_t LineBorderWidthGetter(RuntimeObject* shape) {
  return IntegerGetter<FieldsAfterHeader, kOwn + offsetof(LineFields, borderWidth)>(shape);
}
QV_EXPORT uint32_t LineLineColorGetter(RuntimeObject* shape) {
  // Colours share the integer body, and the casts keep all 32 bits: 0xFF000000 is negative as an
  // int32_t and comes back unchanged.
  return static_cast<uint32_t>(IntegerGetter<FieldsAfterHeader, kOwn + offsetof(LineFields, lineColor)>(shape));
}

QV_EXPORT void OvalFillColorSetter(RuntimeObject* shape, uint32_t value) {
  StoreAndRepaint<offsetof(OvalFields, fillColor)>(shape, static_cast<int32_t>(value));
}
QV_EXPORT void OvalBorderColorSetter(RuntimeObject* shape, uint32_t value) {
  StoreAndRepaint<offsetof(OvalFields, borderColor)>(shape, static_cast<int32_t>(value));
}
QV_EXPORT void OvalBorderWidthSetter(RuntimeObject* shape, int32_t value) {
  StoreAndRepaint<offsetof(OvalFields, borderWidth)>(shape, value);
}
QV_EXPORT void RectangleBorderWidthSetter(RuntimeObject* shape, int32_t value) {
  StoreAndRepaint<offsetof(RectangleFields, borderWidth)>(shape, value);
}
QV_EXPORT void LineBorderWidthSetter(RuntimeObject* shape, int32_t value) {
  // End points and stored bounds stay as they are; a visible line's next paint resizes its window
  // for the new thickness in CoverThickness.
  StoreAndRepaint<offsetof(LineFields, borderWidth)>(shape, value);
}
QV_EXPORT void LineLineColorSetter(RuntimeObject* shape, uint32_t value) {
  StoreAndRepaint<offsetof(LineFields, lineColor)>(shape, static_cast<int32_t>(value));
}
