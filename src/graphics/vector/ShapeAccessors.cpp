// The shapes' property exports, made from the table of ShapeAccessors.h.
#include <cmath>
#include <cstddef>

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Raise.h"
#include "graphics/vector/ShapeAccessors.h"
#include "graphics/vector/Shapes.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Valid orders are 0, 1 and 2.
constexpr uint32_t kCurveOrders = 3;

// The member is a template argument, so each table row gets its own small function. A shape
// without the wanted fields reads as zero or null.
template <typename F, typename T, T F::*Member>
T Read(RuntimeObject* shape) {
  F* fields = ShapeFieldsAs<F>(shape);
  return fields ? fields->*Member : T{};
}

template <typename F, typename T, T F::*Member>
void Write(RuntimeObject* shape, T value) {
  if (F* fields = ShapeFieldsAs<F>(shape)) fields->*Member = value;
}

// These overloads let one macro serve strings and objects; the value's type picks the right one.
StringRecord* Retained(StringRecord* value) { return StringRetain(value); }
RuntimeObject* Retained(RuntimeObject* value) {
  RuntimeLockObject(value);
  return value;
}
void Replace(StringRecord** field, StringRecord* value) { ReplaceCountedString(field, value); }
void Replace(RuntimeObject** field, RuntimeObject* value) { ReplaceCountedObject(field, value); }

// A counted field owns a reference, so it is changed through the replace helpers; a bare
// assignment as in Write would upset the counts.
template <typename F, typename T, T F::*Member>
void WriteCounted(RuntimeObject* shape, T value) {
  if (F* fields = ShapeFieldsAs<F>(shape)) Replace(&(fields->*Member), value);
}

double NormalisedAngle(double angle) {
  // fmod keeps the sign of the angle, so a negative remainder gets one turn added: -1.5 becomes
  // about 4.78, and 7 becomes about 0.72.
  double a = std::fmod(angle, kTwoPi);
  return a < 0 ? a + kTwoPi : a;
}

void WriteOrder(RuntimeObject* shape, int32_t order) {
  auto* curve = ShapeFieldsAs<CurveShapeFields>(shape);
  if (!curve) return;
  // The cast turns -1 into 4294967295, so one comparison refuses negative and too large orders
  // alike, and the field keeps its old value.
  if (static_cast<uint32_t>(order) >= kCurveOrders) {
    RaiseOutOfBoundsException();
    return;
  }
  curve->order = order;
}

}  // namespace

#define QV_SHAPE_Get_Plain(name, F, m, T) \
  QV_EXPORT T name(RuntimeObject* shape) { return Read<F, T, &F::m>(shape); }
// A stored 0.25 reads as 25, and the setter turns 25 back into 0.25. Neither limits the range: 150
// is stored as 1.5.
#define QV_SHAPE_Get_Percent(name, F, m, T) \
  QV_EXPORT T name(RuntimeObject* shape) { return Read<F, T, &F::m>(shape) * 100.0; }
#define QV_SHAPE_Get_Counted(name, F, m, T) \
  QV_EXPORT T name(RuntimeObject* shape) { return Retained(Read<F, T, &F::m>(shape)); }
// The getter depends only on the field's offset, not on the kind of shape; the cast gives colours
// back their unsigned type.
#define QV_SHAPE_Get_Shared(name, F, m, T) \
  QV_EXPORT T name(RuntimeObject* shape) { return T(IntegerGetter<FieldsAfterHeader, offsetof(F, m)>(shape)); }
#define QV_SHAPE_Set_Plain(name, F, m, T) \
  QV_EXPORT void name(RuntimeObject* shape, int32_t, T value) { Write<F, T, &F::m>(shape, value); }
#define QV_SHAPE_Set_Percent(name, F, m, T) \
  QV_EXPORT void name(RuntimeObject* shape, int32_t, T value) { Write<F, T, &F::m>(shape, value * 0.01); }
#define QV_SHAPE_Set_Counted(name, F, m, T) \
  QV_EXPORT void name(RuntimeObject* shape, int32_t, T value) { WriteCounted<F, T, &F::m>(shape, value); }
// The current y is read and passed along, so setting x to 15 on a shape at (10, 20) moves it to
// (15, 20).
#define QV_SHAPE_Set_MovesX(name, F, m, T) \
  QV_EXPORT void name(RuntimeObject* shape, int32_t, T value) { ShapeSetPosition(shape, value, Read<F, T, &F::y>(shape)); }
#define QV_SHAPE_Set_MovesY(name, F, m, T) \
  QV_EXPORT void name(RuntimeObject* shape, int32_t, T value) { ShapeSetPosition(shape, Read<F, T, &F::x>(shape), value); }
#define QV_SHAPE_Set_Rotates(name, F, m, T) \
  QV_EXPORT void name(RuntimeObject* shape, int32_t, T value) { ShapeSetRotation(shape, value); }
#define QV_SHAPE_Set_Scales(name, F, m, T) \
  QV_EXPORT void name(RuntimeObject* shape, int32_t, T value) { ShapeSetScale(shape, value); }
// The start angle goes through this; the arc angle's row is Plain, so a sweep keeps its sign and
// size.
#define QV_SHAPE_Set_Normalised(name, F, m, T) \
  QV_EXPORT void name(RuntimeObject* shape, int32_t, T value) { Write<F, T, &F::m>(shape, NormalisedAngle(value)); }
// Ignores the row's fields and member: WriteOrder writes the curve's order whatever the row names.
#define QV_SHAPE_Set_Bounded(name, F, m, T) \
  QV_EXPORT void name(RuntimeObject* shape, int32_t, T value) { WriteOrder(shape, value); }

// Joins the last two columns into a macro name, so Get and Percent select QV_SHAPE_Get_Percent. A
// new kind of access needs a macro named in this pattern.
#define QV_SHAPE_ACCESSOR(name, F, m, T, role, how) QV_SHAPE_##role##_##how(name, F, m, T)
QV_SHAPE_ACCESSORS(QV_SHAPE_ACCESSOR)
