#pragma once
// Vector pictures keep their shapes in a Group2D through this header.
#include <cstddef>
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"

// The fields every vector shape has after its object header.
struct Object2DFields {
  uint32_t kind;
  uint32_t fillColor;
  uint32_t borderColor;
  uint32_t reserved;  // the doubles start on an eight-byte boundary
  double x;
  double y;
  double rotation;
  double scale;
  double fillOpacity;
  double borderOpacity;
  double borderWidth;
};
static_assert(offsetof(Object2DFields, kind) == 0);
static_assert(offsetof(Object2DFields, fillColor) == 4);
static_assert(offsetof(Object2DFields, borderColor) == 8);
static_assert(offsetof(Object2DFields, x) == 16);
static_assert(offsetof(Object2DFields, scale) == 40);
static_assert(offsetof(Object2DFields, borderWidth) == 64);
static_assert(sizeof(Object2DFields) == 72);

// A group of shapes: each item is held with one reference.
struct Group2DFields {
  Object2DFields shape;
  SimpleVector<RuntimeObject*> items;
};
static_assert(offsetof(Group2DFields, items) == 72);
static_assert(sizeof(Group2DFields) == 88);

constexpr uint32_t kGroup2DKind = 0x67727570;  // 'grup'

ClassRef* Group2DClassRef();
Group2DFields* Group2DFieldsOf(RuntimeObject* group);
// A new empty group with one reference, its defaults set; nil when the class
// is missing.
RuntimeObject* NewGroup2D();
// The number of items; 0 for nil.
int32_t Group2DItemCount(RuntimeObject* group);
