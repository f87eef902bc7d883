#pragma once
// The plotter, the metafile importer, pictures and the GDI+ port make and
// reach vector shapes through this header.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "graphics/vector/Group2D.h"
#include "graphics/vector/ShapeFields.h"

// The classes by name, resolved on first use.
ClassRef* Object2DClassRef();
ClassRef* RectShapeClassRef();
ClassRef* RoundRectShapeClassRef();
ClassRef* OvalShapeClassRef();
ClassRef* ArcShapeClassRef();
ClassRef* PixmapShapeClassRef();
ClassRef* StringShapeClassRef();
ClassRef* CurveShapeClassRef();
ClassRef* FigureShapeClassRef();

// New shapes with one reference and their classes' defaults, constructed
// even when the program's class runs no constructor; nil when the program
// has no class of that name.
RuntimeObject* NewRectShape();
RuntimeObject* NewRoundRectShape();
RuntimeObject* NewOvalShape();
RuntimeObject* NewArcShape();
RuntimeObject* NewPixmapShape();
RuntimeObject* NewStringShape();
RuntimeObject* NewCurveShape();
RuntimeObject* NewFigureShape();

// The shape's fields whatever its class; nil for nil.
Object2DFields* ShapeFieldsOf(RuntimeObject* shape);
template <typename T>
T* ShapeFieldsAs(RuntimeObject* shape) {
  return reinterpret_cast<T*>(ShapeFieldsOf(shape));
}
inline uint32_t ShapeKind(RuntimeObject* shape) {
  Object2DFields* fields = ShapeFieldsOf(shape);
  return fields ? fields->kind : 0;
}

// Groups and figures do not descend further than this.
constexpr int32_t kShapeNestingLimit = 128;

// Moves the shape's reference point; a group or figure carries its items
// and a curve its other points.
void ShapeSetPosition(RuntimeObject* shape, double x, double y);
// A group, figure or curve applies the change to its members' stored
// coordinates at once (values of 0 or less ignored); other shapes keep the
// value for drawing.
void ShapeSetScale(RuntimeObject* shape, double scale);
void ShapeSetRotation(RuntimeObject* shape, double rotation);

// The point in the rectangle-based shape's own unrotated, unscaled
// coordinates around its centre.
void ShapeToLocal(RuntimeObject* shape, ShapePoint* point);
// Whether the point lies inside a rectangle-based shape (edges excluded);
// false for shapes without a width and height.
bool ShapeContains(RuntimeObject* shape, double x, double y);

// Constructors set the class's defaults and kind, their bases' first.
QV_EXPORT void Object2DConstructor(RuntimeObject* shape);
QV_EXPORT void RectShapeConstructor(RuntimeObject* shape);
QV_EXPORT void RoundRectShapeConstructor(RuntimeObject* shape);
QV_EXPORT void OvalShapeConstructor(RuntimeObject* shape);
QV_EXPORT void ArcShapeConstructor(RuntimeObject* shape);
QV_EXPORT void PixmapShapeConstructor(RuntimeObject* shape);
QV_EXPORT void StringShapeConstructor(RuntimeObject* shape);
QV_EXPORT void CurveShapeConstructor(RuntimeObject* shape);
QV_EXPORT void Group2DConstructor(RuntimeObject* group);
QV_EXPORT void FigureShapeConstructor(RuntimeObject* figure);
// A pixmap of the picture's whole surface at its size.
QV_EXPORT void PixmapShapeImageCtor(RuntimeObject* shape, RuntimeObject* image);
// The shapes' destructors drop what they hold.
QV_EXPORT void Group2DDestructor(RuntimeObject* group);
QV_EXPORT void PixmapShapeDestructor(RuntimeObject* shape);
QV_EXPORT void StringShapeDestructor(RuntimeObject* shape);

// Methods. Nil raises NilObjectException; an index out of range raises
// OutOfBoundsException and changes nothing.
QV_EXPORT bool RectShapeContains(RuntimeObject* shape, double x, double y);
// Control point 0 or 1.
QV_EXPORT double CurveGetControlX(RuntimeObject* curve, int32_t index);
QV_EXPORT double CurveGetControlY(RuntimeObject* curve, int32_t index);
QV_EXPORT void CurveSetControlX(RuntimeObject* curve, int32_t index, double value);
QV_EXPORT void CurveSetControlY(RuntimeObject* curve, int32_t index, double value);
QV_EXPORT int32_t Group2DCount(RuntimeObject* group);
QV_EXPORT void Group2DAppend(RuntimeObject* group, RuntimeObject* item);
// The item with a reference for the caller.
QV_EXPORT RuntimeObject* Group2DGetItem(RuntimeObject* group, int32_t index);
// Index 0 to Count.
QV_EXPORT void Group2DInsert(RuntimeObject* group, int32_t index, RuntimeObject* item);
QV_EXPORT void Group2DSetItem(RuntimeObject* group, int32_t index, RuntimeObject* item);
QV_EXPORT void Group2DRemoveByIndex(RuntimeObject* group, int32_t index);
// The first entry that is the very object; nothing when there is none.
QV_EXPORT void Group2DRemoveByObject(RuntimeObject* group, RuntimeObject* item);
// A new curve segment of order 0, 1 or 2 appended to the figure.
QV_EXPORT void FigureShapeAddLine(RuntimeObject* figure, float x1, float y1, float x2, float y2);
QV_EXPORT void FigureShapeAddQuad(RuntimeObject* figure, float x1, float y1, float x2, float y2, float cx,
                                  float cy);
QV_EXPORT void FigureShapeAddCubic(RuntimeObject* figure, float x1, float y1, float x2, float y2, float cx1,
                                   float cy1, float cx2, float cy2);
