#pragma once
// The shape controls keep their fields through this header; compiled code lays them out after a control's.
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"

// Colours are 0xAARRGGBB, the alpha byte a transparency; every other field
// a signed word.
struct LineFields {
  int32_t x1, x2, y1, y2;  // the end points, in the parent control's coordinates
  int32_t borderWidth;     // the thickness
  uint32_t lineColor;
};
static_assert(offsetof(LineFields, x1) == 0);
static_assert(offsetof(LineFields, x2) == 4);
static_assert(offsetof(LineFields, y1) == 8);
static_assert(offsetof(LineFields, y2) == 12);
static_assert(offsetof(LineFields, borderWidth) == 16);
static_assert(offsetof(LineFields, lineColor) == 20);
static_assert(sizeof(LineFields) == 24);

struct OvalFields {
  uint32_t fillColor, borderColor;
  int32_t borderWidth;
};
static_assert(offsetof(OvalFields, fillColor) == 0);
static_assert(offsetof(OvalFields, borderColor) == 4);
static_assert(offsetof(OvalFields, borderWidth) == 8);
static_assert(sizeof(OvalFields) == 12);

struct RectangleFields {
  uint32_t fillColor, topLeftColor, bottomRightColor;
  int32_t borderWidth;  // negative draws the same bevel as its magnitude
};
static_assert(offsetof(RectangleFields, fillColor) == 0);
static_assert(offsetof(RectangleFields, topLeftColor) == 4);
static_assert(offsetof(RectangleFields, bottomRightColor) == 8);
static_assert(offsetof(RectangleFields, borderWidth) == 12);
static_assert(sizeof(RectangleFields) == 16);

struct RoundRectangleFields {
  uint32_t fillColor, borderColor;
  int32_t borderWidth, ovalWidth, ovalHeight;
};
static_assert(offsetof(RoundRectangleFields, fillColor) == 0);
static_assert(offsetof(RoundRectangleFields, borderColor) == 4);
static_assert(offsetof(RoundRectangleFields, borderWidth) == 8);
static_assert(offsetof(RoundRectangleFields, ovalWidth) == 12);
static_assert(offsetof(RoundRectangleFields, ovalHeight) == 16);
static_assert(sizeof(RoundRectangleFields) == 20);

template <typename Fields>
Fields* ShapeFieldsOf(RuntimeObject* shape) {
  return shape ? reinterpret_cast<Fields*>(ControlFieldsOf(shape) + 1) : nullptr;
}
