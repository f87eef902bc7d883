#include <cstring>

#include "core/exceptions/Assert.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/arrays/ArrayDirectAccess.h"

// Thin entries onto an array's own element operations, for loops in compiled
// code and for OLE automation; they add no checks of their own.

namespace {

using WordGet = uint32_t(ArrayObject*, int32_t);
using WordSet = void(ArrayObject*, uint32_t, int32_t);
using WordInsert = void(ArrayObject*, int32_t, uint32_t);
using AddressGet = const void*(ArrayObject*, int32_t);

}  // namespace

ArrayProc RuntimeArrayDirectGetGetProc(ArrayObject* array) { return array->ops->get; }

ArrayProc RuntimeArrayDirectGetSetProc(ArrayObject* array) { return array->ops->set; }

ArrayProc RuntimeArrayDirectGetInsertProc(ArrayObject* array) { return array->ops->insert; }

uint32_t RuntimeDirectReadIntArray(ArrayObject* array, int32_t index) {
  return ArraySlotAs<WordGet>(array->ops->get)(array, index);
}

void RuntimeDirectReadStructureArray(ArrayObject* array, int32_t index, void* destination) {
  if (!destination) {
    AssertFailed("Common\\commonArrayFunctions", __LINE__, "structure", "", "");
    return;
  }
  int32_t size = array->ops->elementSize(array);
  const void* element = ArraySlotAs<AddressGet>(array->ops->get)(array, index);
  if (element) memcpy(destination, element, size_t(size));
}

void RuntimeDirectWriteObjectArray(ArrayObject* array, int32_t index, uint32_t value) {
  ArraySlotAs<WordSet>(array->ops->set)(array, value, index);
}

void RuntimeIntArrayAppend(ArrayObject* array, uint32_t value) {
  int32_t upper = RuntimeUBound(array);
  if (!array || !array->ops->insert) return;
  ArraySlotAs<WordInsert>(array->ops->insert)(array, upper + 1, value);
}
