/*
 * Supplies the parts of the sorting engine that use the heap: the stack of pending ranges and the
 * step that moves elements into sorted order. Both answer a failed allocation with false and leave
 * their data as it was, so the caller decides how to go on.
 */
#include "values/sorting/ArraySortEngine.h"

#include <cstring>

SortRangeStack::~SortRangeStack() {
  if (ranges_ != inline_) free(ranges_);
}

bool SortRangeStack::Push(int32_t low, int32_t high) {
  if (count_ == capacity_) {
    int32_t capacity = capacity_ * 2;
    // The inline array is no heap block, so the first growth needs malloc and a copy, and only
    // later ones can use realloc. A failed realloc keeps the old block, so the ranges already
    // pushed survive.
    void* grown = ranges_ == inline_ ? malloc(sizeof(Range) * size_t(capacity))
                                     : realloc(ranges_, sizeof(Range) * size_t(capacity));
    if (!grown) return false;
    if (ranges_ == inline_) memcpy(grown, inline_, sizeof(inline_));
    ranges_ = static_cast<Range*>(grown);
    capacity_ = capacity;
  }
  ranges_[count_++] = Range{low, high};
  return true;
}

bool SortRangeStack::Pop(int32_t& low, int32_t& high) {
  if (count_ == 0) return false;
  --count_;
  low = ranges_[count_].low;
  high = ranges_[count_].high;
  return true;
}

namespace {

// Walks the cycles of the permutation, keeping the first element of each aside
// and marking every settled position.
template <typename T>
bool ApplyPermutationOf(T* data, const int32_t* index, int32_t count) {
  uint8_t* settled = static_cast<uint8_t*>(calloc(size_t(count), 1));
  if (!settled) return false;
  for (int32_t start = 0; start < count; ++start) {
    if (settled[start]) continue;
    // With index {2, 0, 1} and data {a, b, c}, the walk from 0 puts c at 0, b at 2 and the saved a
    // at 1, giving {c, a, b}. The index must be a true permutation, or the walk may never return
    // to start.
    T first = data[start];
    int32_t k = start;
    for (int32_t from = index[k]; from != start; k = from, from = index[k]) {
      data[k] = data[from];
      settled[k] = 1;
    }
    data[k] = first;
    settled[k] = 1;
  }
  free(settled);
  return true;
}

}  // namespace

bool ApplyPermutation(void* data, int32_t width, const int32_t* index, int32_t count) {
  switch (width) {
    case 1: return ApplyPermutationOf(static_cast<uint8_t*>(data), index, count);
    case 2: return ApplyPermutationOf(static_cast<uint16_t*>(data), index, count);
    case 4: return ApplyPermutationOf(static_cast<uint32_t*>(data), index, count);
    case 8: return ApplyPermutationOf(static_cast<uint64_t*>(data), index, count);
  }
  return false;
}
