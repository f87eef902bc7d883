#pragma once
#include "values/arrays/ArrayElementOps.h"

// The one table of structure arrays, whatever their rank (built on first use).
const ArrayElementOps* StructureArrayOps();

inline bool IsStructureArray(const ArrayObject* array) {
  return array->ops == StructureArrayOps();
}
