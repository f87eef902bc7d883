/*
 * Checks the companion arrays of a sort, builds the index that gets sorted, and applies the result
 * to the primary and its companions. The check and the application each consume the nil-terminated
 * argument list, so the caller must restart it between the two.
 */
#include "values/sorting/ArraySortSlots.h"

#include "values/arrays/ArrayCastWrapper.h"

bool SortCompanionsFit(int32_t upperBound, va_list companions) {
  while (ArrayObject* companion = va_arg(companions, ArrayObject*)) {
    const ArrayElementOps* ops = companion->ops;
    if (ops->ubound(companion, -1) != 1 || ops->ubound(companion, 1) != upperBound) {
      RaiseOutOfBoundsException();
      return false;
    }
  }
  return true;
}

int32_t* NewIdentityPermutation(int32_t count) {
  // The caller owns the block and releases it with free.
  int32_t* index = static_cast<int32_t*>(malloc(sizeof(int32_t) * size_t(count)));
  if (!index) {
    RaiseExceptionNamed("OutOfMemoryException", 0, "");
    return nullptr;
  }
  for (int32_t k = 0; k < count; ++k) index[k] = k;
  return index;
}

namespace {

bool IsPermutableWidth(int32_t width) {
  return width == 1 || width == 2 || width == 4 || width == 8;
}

void Permute(void* data, int32_t width, const int32_t* index, int32_t count) {
  if (!ApplyPermutation(data, width, index, count))
    RaiseExceptionNamed("OutOfMemoryException", 0, "");
}

}  // namespace

void ApplySortPermutation(void* primary, int32_t width, const int32_t* index, int32_t count,
                          va_list companions) {
  Permute(primary, width, index, count);
  while (ArrayObject* companion = va_arg(companions, ArrayObject*)) {
    int32_t size = companion->ops->elementSize(companion);
    // ApplyPermutation returns the same false for an unsupported width as for lack of memory, and
    // Permute would report either as OutOfMemoryException, so the width is tested first. A
    // companion turned away here keeps its old order while the loop goes on to the next.
    if (!IsPermutableWidth(size)) {
      ReportArrayInvariant(__LINE__, "0");
      continue;
    }
    Permute(ArrayStorageOf(companion)->data, size, index, count);
  }
}
