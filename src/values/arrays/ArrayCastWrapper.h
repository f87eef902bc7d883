#pragma once
#include "values/arrays/ArrayElementOps.h"

// The table of cast wrappers: every slot but Set, Insert and the last four
// passes the call to the wrapped array's table with the wrapped array in place
// of the wrapper; Set and Insert first refuse values of another class.
extern const ArrayElementOps kCastWrapperOps;

inline bool IsCastWrapper(const ArrayObject* array) { return array->ops == &kCastWrapperOps; }

// The array whose buffer holds the elements: the array itself, or for a cast
// wrapper the array it wraps.
ArrayObject* ArrayStorageOf(ArrayObject* array);
