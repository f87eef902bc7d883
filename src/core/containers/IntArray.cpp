/*
 * Implements a growable array of 32-bit integers on the C heap, with reads, writes and removals
 * limited to indexes below the count. IntArrayInit must come first, as growth relies on the
 * pointer, capacity and step it sets. Inserting enlarges the storage when full; removing closes
 * the gap but keeps the storage.
 */
#include "core/containers/IntArray.h"

#include <cstdlib>
#include <cstring>

#include "core/exceptions/Assert.h"

namespace {

constexpr int32_t kInitialGrowthStep = 16;
constexpr int32_t kLargestGrowthStep = 4096;

bool Grow(IntArray* array) {
  int64_t capacity = int64_t{array->capacity} + array->growthStep;
  // Keeps the capacity times 4 within the int32_t range; the sum itself is 64-bit and cannot
  // overflow.
  if (capacity > INT32_MAX / 4) return false;
  void* data = std::realloc(array->data, static_cast<size_t>(capacity) * 4);
  if (!data) return false;
  array->data = static_cast<int32_t*>(data);
  array->capacity = static_cast<int32_t>(capacity);
  // From empty, the steps 16, 32 and 64 give capacities 16, 48 and 112; doubling ends once the
  // step reaches 4096.
  if (array->growthStep < kLargestGrowthStep) array->growthStep *= 2;
  return true;
}

bool ValidRange(const IntArray* array, int32_t start, int32_t count) {
  // Subtracting start avoids the overflow that start + count could cause. The sign tests come
  // first so the subtraction stays in range.
  return start >= 0 && count >= 0 && count <= array->count - start;
}

}  // namespace

void IntArrayInit(IntArray* array) {
  *array = IntArray{nullptr, 0, 0, 4, kInitialGrowthStep};
}

void IntArrayFree(IntArray* array) {
  std::free(array->data);
  array->data = nullptr;
}

int32_t IntArrayGet(const IntArray* array, int32_t index) {
  if (!QV_CHECK_TEXT(index >= 0 && index < array->count, "0")) return 0;
  return array->data[index];
}

void IntArraySet(IntArray* array, int32_t index, int32_t value) {
  if (!QV_CHECK_TEXT(index >= 0 && index < array->count, "0")) return;
  array->data[index] = value;
}

void IntArrayInsert(IntArray* array, int32_t index, int32_t value) {
  if (!QV_CHECK_TEXT(index >= 0 && index <= array->count, "0")) return;
  // When growth fails the value is dropped without a result, leaving the array as it was.
  if (array->count == array->capacity && !Grow(array)) return;
  std::memmove(array->data + index + 1, array->data + index,
               sizeof(int32_t) * (array->count - index));
  array->data[index] = value;
  ++array->count;
}

void IntArrayRemove(IntArray* array, int32_t index) {
  int32_t idx = index, lCount = array->count;
  if (!QV_CHECK_TEXT(!(idx < 0 || idx >= lCount), "not (idx < 0 || idx >= lCount)")) return;
  --array->count;
  std::memmove(array->data + index, array->data + index + 1,
               sizeof(int32_t) * (array->count - index));
  array->growthStep = kInitialGrowthStep;
}

void IntArrayExchangeRanges(IntArray* array, int32_t start1, int32_t count1, int32_t start2,
                            int32_t count2) {
  // The recursion goes one level deep, because the swapped call has its starts in order.
  if (start2 < start1) {
    IntArrayExchangeRanges(array, start2, count2, start1, count1);
    return;
  }
  if (!QV_CHECK(ValidRange(array, start1, count1) && ValidRange(array, start2, count2) &&
                start1 + count1 <= start2))
    return;
  int32_t between = start2 - (start1 + count1);
  // The whole span is rebuilt in a temporary block as second range, middle, first range. For 1 2 3
  // 4 5 with ranges (0, 1) and (3, 2), between is 2, total is 5 and the result is 4 5 2 3 1.
  int32_t total = count1 + between + count2;
  auto* swapped = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (total ? total : 1)));
  if (!swapped) return;
  int32_t* data = array->data;
  std::memcpy(swapped, data + start2, sizeof(int32_t) * count2);
  std::memcpy(swapped + count2, data + start1 + count1, sizeof(int32_t) * between);
  std::memcpy(swapped + count2 + between, data + start1, sizeof(int32_t) * count1);
  std::memcpy(data + start1, swapped, sizeof(int32_t) * total);
  std::free(swapped);
}
