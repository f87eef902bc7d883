#pragma once
#include <cstdarg>

#include "values/arrays/ArrayElementBodies.h"
#include "values/sorting/ArraySortEngine.h"

// The Sort and SortWith slots of one-dimensional plain arrays.

// True when every companion up to the first nil is one-dimensional with the
// given upper bound; otherwise raises OutOfBoundsException and gives false.
bool SortCompanionsFit(int32_t upperBound, va_list companions);

// The identity permutation of n elements, or null after raising
// OutOfMemoryException.
int32_t* NewIdentityPermutation(int32_t count);

// Reorders the primary's buffer of `width`-byte elements, then each companion
// in list order, by the sorted permutation.
void ApplySortPermutation(void* primary, int32_t width, const int32_t* index, int32_t count,
                          va_list companions);

template <typename S, typename Order>
void SortSlot(ArrayObject* array) {
  if (!array) return;
  RuntimeArray* a = AsPlain(array);
  if (!a->data || a->geometry.upperBounds[0] < 0 || !IsOneDimensional(a)) return;
  SortValues<S, Order>(static_cast<S*>(a->data), a->geometry.upperBounds[0] + 1);
}

template <typename S, typename Order>
void SortWithSlot(ArrayObject* array, ...) {
  if (!array) return;
  RuntimeArray* a = AsPlain(array);
  if (!IsOneDimensional(a)) return;
  int32_t upper = a->geometry.upperBounds[0];
  bool empty = !a->data || upper < 0;
  if (Order::kThreeWay && empty) return;
  va_list args;
  va_start(args, array);
  bool fit = SortCompanionsFit(upper, args);
  va_end(args);
  if (!fit || empty) return;
  int32_t count = upper + 1;
  int32_t* index = NewIdentityPermutation(count);
  if (!index) return;
  SortIndexes<S, Order>(static_cast<const S*>(a->data), index, count);
  va_start(args, array);
  ApplySortPermutation(a->data, sizeof(S), index, count, args);
  va_end(args);
  free(index);
}
