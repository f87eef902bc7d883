#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/ArrayElementBodies.h"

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

namespace {

// An append to a plain array of 32-bit integers with room left: what its
// Insert does there, without the calls.
bool AppendedInPlace(ArrayObject* array, uint32_t value) {
  static const ArrayProc integerInsert = ArrayOpsTableFor(1, RuntimeArray::kInteger)->insert;
  if (!array || array->ops->insert != integerInsert) return false;
  ArrayGeometry& g = AsPlain(array)->geometry;
  if (g.dimensions != 1) return false;
  int32_t count = g.upperBounds[0] + 1;
  if (!AsPlain(array)->data || (int64_t{count} + 1) * 4 > g.bufferLength) return false;
  static_cast<uint32_t*>(AsPlain(array)->data)[count] = value;
  g.upperBounds[0] = count;
  return true;
}

}  // namespace

void RuntimeIntArrayAppend(ArrayObject* array, uint32_t value) {
  if (AppendedInPlace(array, value)) return;
  int32_t upper = RuntimeUBound(array);
  if (!array || !array->ops->insert) return;
  ArraySlotAs<WordInsert>(array->ops->insert)(array, upper + 1, value);
}
