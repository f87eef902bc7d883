#pragma once
// The rest of the library uses arrays through this header and ArrayElementOps.h.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

struct ArrayElementOps;

// The words that describe an array's shape, laid out identically in plain and
// structure arrays so that redim, insert, remove and shuffle serve both.
struct ArrayGeometry {
  int32_t dimensions;
  int32_t bufferLength;  // bytes allocated for data: the capacity
  int32_t growthStep;    // elements Insert adds when it needs room
  int32_t upperBounds[1];  // one per dimension; -1 is an empty dimension
};
static_assert(offsetof(ArrayGeometry, dimensions) == 0);
static_assert(offsetof(ArrayGeometry, bufferLength) == 4);
static_assert(offsetof(ArrayGeometry, growthStep) == 8);
static_assert(offsetof(ArrayGeometry, upperBounds) == 12);

// Every array object starts with the object header and its element-operation
// table; what follows the table depends on the kind of array.
struct ArrayObject {
  RuntimeObject header;
  const ArrayElementOps* ops;  // fixed for the array's whole life
  void* data;                  // element buffer (array new / array delete)
};

// A plain array of any element type but Structure.
struct RuntimeArray {
  enum Types : int32_t {
    kInteger = 0,
    kSingle = 1,
    kDouble = 2,
    kString = 3,
    kObject = 4,
    kUInt8 = 5,
    kInt8 = 6,
    kUInt16 = 7,
    kInt16 = 8,
    kUInt32 = 9,
    kUInt64 = 10,
    kInt64 = 11,
    kStructure = 12,
    kPtr = 13,
    kColor = 14,
    kCurrency = 15,
    kBoolean = 16,
    kText = 17,
    kAuto = 18,
    kTypeCount = 19,
  };

  RuntimeObject header;
  const ArrayElementOps* ops;
  void* data;
  ArrayGeometry geometry;
};
static_assert(sizeof(RuntimeObject) == 24, "six-word object header");
static_assert(offsetof(RuntimeArray, ops) == 24);
static_assert(offsetof(RuntimeArray, data) == 28);
static_assert(offsetof(RuntimeArray, geometry) == 32);
static_assert(offsetof(RuntimeArray, geometry.upperBounds) == 44);
static_assert(offsetof(ArrayObject, ops) == offsetof(RuntimeArray, ops));
static_assert(offsetof(ArrayObject, data) == offsetof(RuntimeArray, data));

// An array of raw structure records whose size only the compiled program knows.
struct StructureArray {
  RuntimeObject header;
  const ArrayElementOps* ops;
  void* data;
  char* structName;  // own copy (malloc)
  int32_t elementSize;
  ArrayGeometry geometry;
};
static_assert(offsetof(StructureArray, structName) == 32);
static_assert(offsetof(StructureArray, elementSize) == 36);
static_assert(offsetof(StructureArray, geometry) == 40);
static_assert(offsetof(StructureArray, geometry.upperBounds) == 52);

// Presents an object array as one whose elements belong to one class.
struct ArrayCastWrapper {
  RuntimeObject header;
  const ArrayElementOps* ops;
  void* data;  // the wrapped buffer when the wrapper was made; never read
  ArrayObject* inner;
  RuntimeClass* elementClass;
};
static_assert(sizeof(ArrayCastWrapper) == 40);
static_assert(offsetof(ArrayCastWrapper, inner) == 32);
static_assert(offsetof(ArrayCastWrapper, elementClass) == 36);

// Bytes of a plain and of a structure array block before their upper bounds.
constexpr size_t kPlainArrayFixedBytes = offsetof(RuntimeArray, geometry.upperBounds);
constexpr size_t kStructureArrayFixedBytes = offsetof(StructureArray, geometry.upperBounds);

// The class record that every kind of array carries.
RuntimeClass* ArrayClassRecord();

// The table for a type code and number of dimensions; null after reporting an
// unknown code (Structure included: it has its own table).
const ArrayElementOps* ArrayOpsTableFor(int32_t dimensions, int32_t typeCode);

// Number of elements the geometry describes, computed without overflow;
// -1 when it does not fit in 32 bits.
int64_t ArrayElementCount64(int32_t dimensions, const int32_t* upperBounds);

QV_EXPORT int32_t RuntimeUBound(ArrayObject* array);
QV_EXPORT int32_t RuntimeUBound2Param(ArrayObject* array, int32_t dimension);
// Locking and unlocking an array are RuntimeLockObject and RuntimeUnlockObject.
QV_EXPORT void RuntimeLockUnlockArrays(RuntimeObject* newValue, RuntimeObject* oldValue);
QV_EXPORT bool ObjectIsArray(const RuntimeObject* object);
QV_EXPORT void ArrayFinalize(RuntimeObject* array);

QV_EXPORT ArrayObject* CreateArray(int32_t dimensions, int32_t typeCode, ...);
QV_EXPORT ArrayObject* RuntimeArrayCreateSingleDimBoundedArray(int32_t typeCode,
                                                               int32_t upperBound);
QV_EXPORT ArrayObject* RuntimeCreateStructureArray(const char* structName, int32_t dimensions,
                                                   int32_t elementSize, ...);
QV_EXPORT ArrayObject* RuntimeCreateArrayCastWrapper(ArrayObject* array,
                                                     RuntimeClass* elementClass);
QV_EXPORT ArrayObject* RuntimeCreateByteArrayFromBuffer(const void* buffer, int32_t length);
QV_EXPORT void RuntimeCopyByteArrayToBuffer(void* destination, int32_t length,
                                            ArrayObject* array);
