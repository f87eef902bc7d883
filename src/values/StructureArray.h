#pragma once
#include "values/ArrayElementOps.h"

// The one table of structure arrays, whatever their rank.
extern const ArrayElementOps kStructureArrayOps;

inline bool IsStructureArray(const ArrayObject* array) {
  return array->ops == &kStructureArrayOps;
}
