#pragma once
// Shapes made as a compiled program makes them: through their classes, whose
// initializers are the shapes' constructors.
#include "graphics/pictures/PictureTestSupport.h"
#include "graphics/vector/ShapeAccessors.h"
#include "graphics/vector/Shapes.h"

inline ObjectRef NewShapeOf(ClassRef* (*classRef)()) {
  EnsurePictureTestClasses();
  return ObjectRef(ClassRefNewObject(classRef()));
}

// A rectangle of the size with its centre at (x, y).
inline ObjectRef NewRect(double x, double y, double width = 100, double height = 100) {
  ObjectRef rect = NewShapeOf(RectShapeClassRef);
  Object2DXSetter(rect.get(), 0, x);
  Object2DYSetter(rect.get(), 0, y);
  RectShapeWidthSetter(rect.get(), 0, width);
  RectShapeHeightSetter(rect.get(), 0, height);
  return rect;
}
