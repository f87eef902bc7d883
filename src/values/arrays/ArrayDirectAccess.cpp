#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/arrays/ArrayDirectAccess.h"

// Thin entries onto an array's own element operations, for loops in compiled
// code and for OLE automation; they check only for a nil array.

namespace {

using WordGet = uint32_t(ArrayObject*, int32_t);
using WordSet = void(ArrayObject*, uint32_t, int32_t);
using WordInsert = void(ArrayObject*, int32_t, uint32_t);
using AddressGet = const void*(ArrayObject*, int32_t);

// The array's operations, or null after NilObjectException for nil.
const ArrayElementOps* OpsOf(ArrayObject* array) {
  if (!array) RaiseNilObjectException();
  return array ? array->ops : nullptr;
}

}  // namespace

ArrayProc RuntimeArrayDirectGetGetProc(ArrayObject* array) {
  const ArrayElementOps* ops = OpsOf(array);
  return ops ? ops->get : nullptr;
}

ArrayProc RuntimeArrayDirectGetSetProc(ArrayObject* array) {
  const ArrayElementOps* ops = OpsOf(array);
  return ops ? ops->set : nullptr;
}

ArrayProc RuntimeArrayDirectGetInsertProc(ArrayObject* array) {
  const ArrayElementOps* ops = OpsOf(array);
  return ops ? ops->insert : nullptr;
}

uint32_t RuntimeDirectReadIntArray(ArrayObject* array, int32_t index) {
  const ArrayElementOps* ops = OpsOf(array);
  return ops ? ArraySlotAs<WordGet>(ops->get)(array, index) : 0;
}

void RuntimeDirectReadStructureArray(ArrayObject* array, int32_t index, void* destination) {
  if (!destination) {
    AssertFailed("Common\\commonArrayFunctions", __LINE__, "structure", "", "");
    return;
  }
  const ArrayElementOps* ops = OpsOf(array);
  if (!ops) return;
  int32_t size = ops->elementSize(array);
  const void* element = ArraySlotAs<AddressGet>(ops->get)(array, index);
  if (element) memcpy(destination, element, size_t(size));
}

void RuntimeDirectWriteObjectArray(ArrayObject* array, int32_t index, uint32_t value) {
  if (const ArrayElementOps* ops = OpsOf(array)) ArraySlotAs<WordSet>(ops->set)(array, value, index);
}

void RuntimeIntArrayAppend(ArrayObject* array, uint32_t value) {
  int32_t upper = RuntimeUBound(array);
  if (!array || !array->ops->insert) return;
  ArraySlotAs<WordInsert>(array->ops->insert)(array, upper + 1, value);
}
