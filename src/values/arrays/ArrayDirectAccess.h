#pragma once
#include <cstdint>

#include "core/Export.h"
#include "values/arrays/ArrayElementOps.h"

// The array's own Get, Set and Insert (null when its table has none).
QV_EXPORT ArrayProc RuntimeArrayDirectGetGetProc(ArrayObject* array);
QV_EXPORT ArrayProc RuntimeArrayDirectGetSetProc(ArrayObject* array);
QV_EXPORT ArrayProc RuntimeArrayDirectGetInsertProc(ArrayObject* array);

// Get (array, index); also exported as the Object and String readers, whose
// results come with a reference for the caller.
QV_EXPORT uint32_t RuntimeDirectReadIntArray(ArrayObject* array, int32_t index);
// Copies one structure element into the destination (nothing when out of range).
QV_EXPORT void RuntimeDirectReadStructureArray(ArrayObject* array, int32_t index,
                                               void* destination);
// Set (array, value, index); also the structure writer, whose value is the
// address of the record to copy in.
QV_EXPORT void RuntimeDirectWriteObjectArray(ArrayObject* array, int32_t index, uint32_t value);
// Insert (array, UBound + 1, value) on a one-dimensional array.
QV_EXPORT void RuntimeIntArrayAppend(ArrayObject* array, uint32_t value);
