#pragma once
#include <cstdint>
#include <cstdlib>
#include <utility>

// The non-recursive sorting engine behind Sort and SortWith: a quicksort with
// a median-of-three pivot and a three-way partition over an explicit stack of
// ranges, finishing ranges of at most 16 elements by insertion sort. One
// instance per element width and order; `Order::Greater` compares elements.

// Orders over stored elements: numbers compare as T (a NaN is never greater
// nor smaller); references by a three-way function on their words.
template <typename T>
struct NumericOrder {
  static constexpr bool kThreeWay = false;
  template <typename S>
  static bool Greater(S a, S b) {
    return static_cast<T>(a) > static_cast<T>(b);
  }
};

template <int32_t (*Compare)(uint32_t, uint32_t)>
struct ThreeWayOrder {
  static constexpr bool kThreeWay = true;
  static bool Greater(uint32_t a, uint32_t b) { return Compare(a, b) > 0; }
};

// Pending (low, high) ranges; grows on the heap past its inline room.
class SortRangeStack {
 public:
  SortRangeStack() = default;
  ~SortRangeStack();
  SortRangeStack(const SortRangeStack&) = delete;
  SortRangeStack& operator=(const SortRangeStack&) = delete;

  // False when no room could be had; the range is then not kept.
  bool Push(int32_t low, int32_t high);
  bool Pop(int32_t& low, int32_t& high);

 private:
  struct Range {
    int32_t low, high;
  };
  static constexpr int32_t kInline = 64;
  Range inline_[kInline];
  Range* ranges_ = inline_;
  int32_t count_ = 0;
  int32_t capacity_ = kInline;
};

// Sorts the values themselves.
template <typename S, typename Order>
struct ValueSortView {
  S* data;
  using Item = S;
  S KeyAt(int32_t k) const { return data[k]; }
  static S KeyOf(S item) { return item; }
  S At(int32_t k) const { return data[k]; }
  void Put(int32_t k, S item) { data[k] = item; }
  void Swap(int32_t a, int32_t b) { std::swap(data[a], data[b]); }
  static bool Greater(S a, S b) { return Order::Greater(a, b); }
};

// Sorts a permutation so that the values it refers to ascend.
template <typename S, typename Order>
struct IndexSortView {
  const S* data;
  int32_t* index;
  using Item = int32_t;
  S KeyAt(int32_t k) const { return data[index[k]]; }
  S KeyOf(int32_t item) const { return data[item]; }
  int32_t At(int32_t k) const { return index[k]; }
  void Put(int32_t k, int32_t item) { index[k] = item; }
  void Swap(int32_t a, int32_t b) { std::swap(index[a], index[b]); }
  static bool Greater(S a, S b) { return Order::Greater(a, b); }
};

constexpr int32_t kInsertionSortSpan = 16;

// Stable insertion sort of positions low..high.
template <typename View>
void InsertionSortRange(View& v, int32_t low, int32_t high) {
  for (int32_t k = low + 1; k <= high; ++k) {
    typename View::Item item = v.At(k);
    auto key = v.KeyOf(item);
    int32_t m = k;
    for (; m > low && View::Greater(v.KeyAt(m - 1), key); --m) v.Put(m, v.At(m - 1));
    v.Put(m, item);
  }
}

template <typename View>
int32_t MedianOfThree(View& v, int32_t low, int32_t high) {
  int32_t mid = (low + high) / 2;
  int32_t small = low, big = mid;
  if (View::Greater(v.KeyAt(low), v.KeyAt(mid))) std::swap(small, big);
  int32_t third = View::Greater(v.KeyAt(small), v.KeyAt(high)) ? small : high;
  return View::Greater(v.KeyAt(big), v.KeyAt(third)) ? third : big;
}

// Keeps a range for later; a range that finds no room is finished at once.
template <typename View>
void DeferRange(View& v, SortRangeStack& stack, int32_t low, int32_t high) {
  if (low < high && !stack.Push(low, high)) InsertionSortRange(v, low, high);
}

template <typename View>
void QuickSortRange(View& v, int32_t low, int32_t high) {
  SortRangeStack stack;
  DeferRange(v, stack, low, high);
  int32_t lo, hi;
  while (stack.Pop(lo, hi)) {
    if (hi - lo < kInsertionSortSpan) {
      InsertionSortRange(v, lo, hi);
      continue;
    }
    auto pivot = v.KeyAt(MedianOfThree(v, lo, hi));
    int32_t lt = lo, i = lo, j = hi;
    while (i <= j) {
      if (View::Greater(v.KeyAt(j), pivot)) {
        --j;
        continue;
      }
      v.Swap(i, j);
      if (View::Greater(pivot, v.KeyAt(i))) v.Swap(lt++, i);
      ++i;
    }
    // Below the pivot at lo..lt-1, equal at lt..j, above at j+1..hi; the
    // lower part is pushed last and so sorted first.
    DeferRange(v, stack, j + 1, hi);
    DeferRange(v, stack, lo, lt - 1);
  }
}

template <typename S, typename Order>
void SortValues(S* data, int32_t count) {
  ValueSortView<S, Order> view{data};
  QuickSortRange(view, 0, count - 1);
}

template <typename S, typename Order>
void SortIndexes(const S* data, int32_t* index, int32_t count) {
  IndexSortView<S, Order> view{data, index};
  QuickSortRange(view, 0, count - 1);
}

// Reorders `count` elements of `width` bytes in place so that element k
// becomes the one that stood at index[k]; false when no memory could be had.
bool ApplyPermutation(void* data, int32_t width, const int32_t* index, int32_t count);
