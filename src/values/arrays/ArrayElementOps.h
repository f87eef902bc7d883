#pragma once
#include <cstdint>

#include "values/arrays/RuntimeArray.h"

// A slot whose argument list depends on the element type and the number of
// dimensions; callers cast it to the signature they know applies.
using ArrayProc = void (*)();

// Sixteen operations that know an array's element type and rank, so neither
// compiled code nor the runtime switches on the type. Empty slots are null.
struct ArrayElementOps {
  ArrayProc get;     // (array, indices...) -> element
  ArrayProc set;     // (array, value, indices...)
  ArrayProc get2;    // the same operation as get
  ArrayProc set2;    // the same operation as set
  ArrayProc redim;   // (array, ub1, ..., ubN)
  ArrayProc insert;  // (array, index, value), one dimension only
  void (*remove)(ArrayObject* array, int32_t index);
  void (*sort)(ArrayObject* array);
  void (*sortWith)(ArrayObject* array, ...);  // companions, ended by nil
  ArrayProc indexOf;  // (array, value, start) -> index or -1
  void (*shuffle)(ArrayObject* array);
  int32_t (*ubound)(ArrayObject* array, int32_t dimension);
  void (*freeContents)(ArrayObject* array);
  int32_t (*elementSize)(ArrayObject* array);
  int32_t (*elementType)(ArrayObject* array);
  const void* (*elementTypeDetail)(ArrayObject* array);
};
static_assert(sizeof(ArrayElementOps) == 16 * 4, "sixteen slots");

template <typename Fn>
ArrayProc AsArrayProc(Fn* fn) {
  return reinterpret_cast<ArrayProc>(fn);
}

template <typename Fn>
Fn* ArraySlotAs(ArrayProc slot) {
  return reinterpret_cast<Fn*>(slot);
}

// The assertion texts of the array operations name this source.
#define QV_ARRAY_SOURCE "Common\\RuntimeArrayFoundation"
