#include "values/arrays/ArrayCastWrapper.h"

#include "core/objects/ObjectTypes.h"
#include "core/exceptions/Raise.h"
#include "values/arrays/ArrayGeometryOps.h"
#include "values/arrays/ArrayRecordOffsets.h"

static_assert(offsetof(ArrayCastWrapper, ops) == QV_ARRAY_OPS_OFFSET);
static_assert(offsetof(ArrayCastWrapper, inner) == QV_CAST_WRAPPER_INNER_OFFSET);
static_assert(offsetof(ArrayObject, ops) == QV_ARRAY_OPS_OFFSET);

// The passing-on entries (ArrayCastWrapperThunks.S).
extern "C" {
void CastWrapperGet();
void CastWrapperSet();
void CastWrapperRedim();
void CastWrapperInsert();
void CastWrapperRemove(ArrayObject* array, int32_t index);
void CastWrapperSort(ArrayObject* array);
void CastWrapperSortWith(ArrayObject* array, ...);
void CastWrapperIndexOf();
void CastWrapperShuffle(ArrayObject* array);
int32_t CastWrapperUBound(ArrayObject* array, int32_t dimension);

// Called by the Set and Insert entries; false (after raising) refuses the value.
bool CastWrapperAccepts(ArrayCastWrapper* wrapper, RuntimeObject* value);
// Stands in for a slot that the wrapped table lacks (a wrapped two-dimensional
// array has no Insert): reports and gives -1.
int32_t CastWrapperMissingOperation();
}

bool CastWrapperAccepts(ArrayCastWrapper* wrapper, RuntimeObject* value) {
  if (!value || RuntimeObjectIsa(value, wrapper->elementClass)) return true;
  RaiseIllegalCastException();
  return false;
}

int32_t CastWrapperMissingOperation() {
  ReportArrayInvariant(__LINE__, "wrapped array has this operation");
  return -1;
}

namespace {

ArrayCastWrapper* AsWrapper(ArrayObject* array) {
  return reinterpret_cast<ArrayCastWrapper*>(array);
}

void WrapperFreeContents(ArrayObject* array) {
  ArrayCastWrapper* wrapper = AsWrapper(array);
  RuntimeObject* inner = &wrapper->inner->header;
  wrapper->inner = nullptr;
  RuntimeUnlockObject(inner);
}

int32_t WrapperElementSize(ArrayObject*) { return 4; }

int32_t WrapperElementType(ArrayObject*) { return RuntimeArray::kObject; }

const void* WrapperElementClass(ArrayObject* array) { return AsWrapper(array)->elementClass; }

}  // namespace

const ArrayElementOps kCastWrapperOps = {
    &CastWrapperGet,        &CastWrapperSet,     &CastWrapperGet,      &CastWrapperSet,
    &CastWrapperRedim,      &CastWrapperInsert,  &CastWrapperRemove,   &CastWrapperSort,
    &CastWrapperSortWith,   &CastWrapperIndexOf, &CastWrapperShuffle,  &CastWrapperUBound,
    &WrapperFreeContents,   &WrapperElementSize, &WrapperElementType,  &WrapperElementClass,
};

ArrayObject* ArrayStorageOf(ArrayObject* array) {
  while (array && IsCastWrapper(array)) array = AsWrapper(array)->inner;
  return array;
}
