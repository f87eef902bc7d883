/*
 * Creates plain, structure and cast-wrapper arrays as reference-counted objects of one class
 * record, and sends bound queries and finalisation through each array's operation table. Creation
 * of an array with its own buffer keeps a fixed order: read the bounds, allocate the block and
 * header, set the table, allocate the buffer, and join the live object list last. A failure before
 * that last step can therefore free the block directly, without the finaliser. A wrapper has no
 * buffer of its own and holds a reference to the array it presents.
 */
#include "values/arrays/RuntimeArray.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "values/arrays/ArrayCastWrapper.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/arrays/ArrayGeometryOps.h"
#include "core/objects/ObjectAllocator.h"
#include "values/arrays/StructureArray.h"

namespace {

// No base, size, native data, members or method table: the finaliser is all.
RuntimeClass gArrayClass = {nullptr, nullptr, "Array", 0, 0,       nullptr, nullptr,
                            nullptr, ArrayFinalize, 0, nullptr, {}, {}, {}, {}, 0};

constexpr int32_t kInitialGrowthStep = 16;
constexpr uint32_t kNoNeighbour = 0xFFFFFFFF;

void ReportOut(int32_t line) { AssertFailed(QV_ARRAY_SOURCE, line, "out", "", ""); }

// A zero-filled array block with its header filled, not yet on the live list.
void* NewArrayBlock(size_t bytes) {
  auto* header = static_cast<RuntimeObject*>(AllocateObjectMemory(&gArrayClass, uint32_t(bytes)));
  if (!header) return nullptr;
  header->classPtr = &gArrayClass;
  // This one count belongs to whoever receives the new array.
  header->refCount = 1;
  header->prevLink = kNoNeighbour;
  header->nextLink = kNoNeighbour;
  return header;
}

void FreeArrayBlock(void* block) { TheObjectAllocator()->Free(block); }

// Gives the geometry its bounds and a zeroed buffer of count x size bytes;
// false when the size passes the 32-bit range or no memory can be had.
bool FillGeometry(void*& data, ArrayGeometry& g, int32_t dimensions, const int32_t* bounds,
                  int32_t size) {
  g.dimensions = dimensions;
  g.growthStep = kInitialGrowthStep;
  // The block was allocated with one word per dimension, so the copy may run past the single entry
  // that upperBounds declares.
  memcpy(g.upperBounds, bounds, sizeof(int32_t) * size_t(dimensions < 0 ? 0 : dimensions));
  int64_t count = ArrayElementCount64(dimensions, bounds);
  int64_t bytes = count < 0 ? -1 : count * size;
  if (bytes < 0 || bytes > INT32_MAX) return false;
  g.bufferLength = int32_t(bytes);
  data = NewZeroedBuffer(bytes);
  // Null data is a failure only when bytes were asked for; an empty array has a null buffer.
  return bytes == 0 || data;
}

int32_t RankOf(int32_t dimensions) { return dimensions < 0 ? 0 : dimensions; }

ArrayObject* CreateArrayWithBounds(int32_t dimensions, int32_t typeCode, const int32_t* bounds) {
  const ArrayElementOps* ops = ArrayOpsTableFor(dimensions, typeCode);
  if (!ops) return nullptr;
  // The bounds lie at the end of the block: three dimensions take 44 + 12 = 56 bytes.
  auto* array = static_cast<RuntimeArray*>(
      NewArrayBlock(kPlainArrayFixedBytes + sizeof(int32_t) * size_t(RankOf(dimensions))));
  if (!array) {
    ReportOut(__LINE__);
    return nullptr;
  }
  array->ops = ops;
  // The size is asked for with a null array, so elementSize in a plain table must answer from the
  // type alone.
  if (!FillGeometry(array->data, array->geometry, dimensions, bounds, ops->elementSize(nullptr))) {
    FreeArrayBlock(array);
    ReportOut(__LINE__);
    return nullptr;
  }
  LiveObjectListAdd(&array->header);
  return reinterpret_cast<ArrayObject*>(array);
}

}  // namespace

RuntimeClass* ArrayClassRecord() { return &gArrayClass; }

// Testing after every factor keeps the product within 64 bits. The first deciding dimension wins:
// (-1, 99999, 99999) gives 0, but (99999, 99999, -1) gives -1 before the empty dimension is
// reached.
int64_t ArrayElementCount64(int32_t dimensions, const int32_t* upperBounds) {
  int64_t count = 1;
  for (int32_t k = 0; k < dimensions; ++k) {
    if (upperBounds[k] < 0) return 0;
    count *= int64_t(upperBounds[k]) + 1;
    if (count > INT32_MAX) return -1;
  }
  return count;
}

// Asks for the first dimension. On failure it gives 0, which is also the bound of a one-element
// array, whereas RuntimeUBound2Param gives -1.
int32_t RuntimeUBound(ArrayObject* array) {
  if (!array) {
    RaiseNilObjectException();
    return 0;
  }
  if (!array->ops->ubound) {
    AssertFailed(QV_ARRAY_SOURCE, __LINE__, "fp", "", "");
    return 0;
  }
  return array->ops->ubound(array, 1);
}

int32_t RuntimeUBound2Param(ArrayObject* array, int32_t dimension) {
  if (!array) {
    RaiseNilObjectException();
    return -1;
  }
  if (!array->ops->ubound) {
    AssertFailed(QV_ARRAY_SOURCE, __LINE__, "fp", "", "");
    return -1;
  }
  return array->ops->ubound(array, dimension);
}

void RuntimeLockUnlockArrays(RuntimeObject* newValue, RuntimeObject* oldValue) {
  if (newValue == oldValue) return;
  RuntimeLockObject(newValue);  // first, so that the old value may hold the new one
  RuntimeUnlockObject(oldValue);
}

bool ObjectIsArray(const RuntimeObject* object) {
  // Structure arrays and cast wrappers carry the same class record, so they pass too.
  return object && object->classPtr == &gArrayClass;
}

// Ends the contents only; the block itself is not freed here.
void ArrayFinalize(RuntimeObject* object) {
  if (!object) {
    AssertFailed(QV_ARRAY_SOURCE, __LINE__, "array", "", "");
    return;
  }
  auto* array = reinterpret_cast<ArrayObject*>(object);
  if (array->ops && array->ops->freeContents) array->ops->freeContents(array);
}

ArrayObject* CreateArray(int32_t dimensions, int32_t typeCode, ...) {
  BoundList bounds(RankOf(dimensions));
  va_list args;
  va_start(args, typeCode);
  // The result is kept so that va_end runs whether or not the bounds could be read.
  bool read = bounds.Read(args);
  va_end(args);
  return read ? CreateArrayWithBounds(dimensions, typeCode, bounds.Bounds()) : nullptr;
}

ArrayObject* RuntimeArrayCreateSingleDimBoundedArray(int32_t typeCode, int32_t upperBound) {
  // The address of the parameter serves as a list of one bound.
  return CreateArrayWithBounds(1, typeCode, &upperBound);
}

ArrayObject* RuntimeCreateStructureArray(const char* structName, int32_t dimensions,
                                         int32_t elementSize, ...) {
  BoundList bounds(RankOf(dimensions));
  va_list args;
  va_start(args, elementSize);
  bool read = bounds.Read(args);
  va_end(args);
  if (!read) return nullptr;
  auto* array = static_cast<StructureArray*>(
      NewArrayBlock(kStructureArrayFixedBytes + sizeof(int32_t) * size_t(RankOf(dimensions))));
  if (!array) {
    ReportOut(__LINE__);
    return nullptr;
  }
  array->ops = StructureArrayOps();
  array->elementSize = elementSize;
  array->structName = strdup(structName ? structName : "");
  // FillGeometry comes last because it alone leaves a buffer behind. When any test fails there is
  // only the name and the block to free, and free accepts the null name of a failed strdup.
  if (!array->structName || elementSize < 0 ||
      !FillGeometry(array->data, array->geometry, dimensions, bounds.Bounds(), elementSize)) {
    free(array->structName);
    FreeArrayBlock(array);
    ReportOut(__LINE__);
    return nullptr;
  }
  LiveObjectListAdd(&array->header);
  return reinterpret_cast<ArrayObject*>(array);
}

// The reference taken here has two possible owners: the caller, when the array itself is returned,
// or the new wrapper through `inner`. The caller thus receives one reference to the result either
// way.
ArrayObject* RuntimeCreateArrayCastWrapper(ArrayObject* array, RuntimeClass* elementClass) {
  if (!array) return nullptr;
  RuntimeLockObject(&array->header);
  // A wrapper is returned as it is, whatever class is asked for, so wrappers made here never nest.
  if (!elementClass || IsCastWrapper(array)) return array;
  auto* wrapper = static_cast<ArrayCastWrapper*>(NewArrayBlock(sizeof(ArrayCastWrapper)));
  if (!wrapper) {
    // No wrapper will own the reference taken above, so it is given back.
    RuntimeUnlockObject(&array->header);
    ReportOut(__LINE__);
    return nullptr;
  }
  wrapper->ops = &kCastWrapperOps;
  wrapper->data = array->data;
  wrapper->inner = array;
  wrapper->elementClass = elementClass;
  LiveObjectListAdd(&wrapper->header);
  return reinterpret_cast<ArrayObject*>(wrapper);
}
