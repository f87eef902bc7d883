#include "strings/functions/SortByCallbacks.h"

#include <new>

namespace {

struct PendingRange {
  PendingRange* next;
  int32_t lo, hi;
};

struct Sorter {
  SortCompare compare;
  SortSwap swap;
  SortRotate rotate;
  void* context;

  // Moves the item at from to to, the items between one place towards from.
  void Shift(int32_t from, int32_t to) const {
    if (rotate) {
      if (from != to) rotate(from, to, context);
    } else if (from < to) {
      for (int32_t k = from; k < to; ++k) swap(k, k + 1, context);
    } else {
      for (int32_t k = from; k > to; --k) swap(k, k - 1, context);
    }
  }

  // Partitions [lo, hi) around the item at its middle and returns where that
  // pivot ends up.
  int32_t Partition(int32_t lo, int32_t hi) const {
    int32_t m = lo + (hi - lo) / 2, i = lo, r = m + 1;
    for (;;) {
      while (i < m && compare(i, m, context) <= 0) ++i;
      while (r < hi && compare(r, m, context) >= 0) ++r;
      if (i < m && r < hi) {
        swap(i++, r++, context);
      } else if (i < m) {
        Shift(i, hi - 1);
        --m;
      } else if (r < hi) {
        Shift(r, m);
        ++m;
        ++r;
      } else {
        return m;
      }
    }
  }
};

void SortRange(const Sorter& sorter, int32_t lo, int32_t hi) {
  PendingRange* pending = nullptr;
  for (;;) {
    while (hi - lo < 2) {
      if (!pending) return;
      PendingRange* next = pending->next;
      lo = pending->lo, hi = pending->hi;
      delete pending;
      pending = next;
    }
    int32_t m = sorter.Partition(lo, hi);
    if (hi - (m + 1) >= 2) {
      auto* range = new (std::nothrow) PendingRange{pending, m + 1, hi};
      if (range)
        pending = range;
      else
        SortRange(sorter, m + 1, hi);  // no memory for the stack: sort it now
    }
    hi = m;
  }
}

}  // namespace

void SortByCallbacks(int32_t n, SortCompare compare, SortSwap swap, void* context) {
  SortByCallbacks(n, compare, swap, nullptr, context);
}

void SortByCallbacks(int32_t n, SortCompare compare, SortSwap swap, SortRotate rotate, void* context) {
  SortRange(Sorter{compare, swap, rotate, context}, 0, n);
}
