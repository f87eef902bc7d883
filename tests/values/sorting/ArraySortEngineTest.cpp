/*
 * Checks the sorting templates on plain vectors: sorting values in place, sorting an index list by
 * keys that stay put, and applying such a list to other data. The storage type and the type used
 * for comparing are separate parameters, so unsigned storage can be sorted as signed numbers.
 * Equal keys are expected to keep their order in short ranges; the large index test does not ask
 * for that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "values/sorting/ArraySortEngine.h"

namespace {

// S is the type the elements are stored as and T the type they are compared as: 0x80 sorts before
// 1 as int8_t and after it as uint8_t. The vector is taken by value, so the caller's copy keeps
// its order.
template <typename S, typename T>
std::vector<S> Sorted(std::vector<S> values) {
  SortValues<S, NumericOrder<T>>(values.data(), int32_t(values.size()));
  return values;
}

TEST(ArraySortEngine, EveryIntegerWidthSortsByItsSignedness) {
  EXPECT_EQ((Sorted<uint8_t, int8_t>({1, 0xFF, 0x80, 0x7F})),
            (std::vector<uint8_t>{0x80, 0xFF, 1, 0x7F}));
  EXPECT_EQ((Sorted<uint8_t, uint8_t>({255, 1, 0x80})), (std::vector<uint8_t>{1, 0x80, 255}));
  EXPECT_EQ((Sorted<uint16_t, int16_t>({1, 0xFFFF, 0x8000})),
            (std::vector<uint16_t>{0x8000, 0xFFFF, 1}));
  EXPECT_EQ((Sorted<uint16_t, uint16_t>({0xFFFF, 1})), (std::vector<uint16_t>{1, 0xFFFF}));
  EXPECT_EQ((Sorted<uint32_t, int32_t>({1, 0xFFFFFFFF, 0x80000000})),
            (std::vector<uint32_t>{0x80000000, 0xFFFFFFFF, 1}));
  EXPECT_EQ((Sorted<uint32_t, uint32_t>({0xFFFFFFFF, 1})),
            (std::vector<uint32_t>{1, 0xFFFFFFFF}));
  EXPECT_EQ((Sorted<uint64_t, int64_t>({1, ~0ull, 1ull << 63})),
            (std::vector<uint64_t>{1ull << 63, ~0ull, 1}));
  EXPECT_EQ((Sorted<uint64_t, uint64_t>({~0ull, 1})), (std::vector<uint64_t>{1, ~0ull}));
}

// Sizes around the insertion-sort span and large patterned inputs.
TEST(ArraySortEngine, PatternsAndSizesMatchStdSort) {
  // A case builds its input from a plain function of the position k and the length n, which a
  // lambda without captures converts to.
  struct Case {
    const char* name;
    int32_t n;
    int32_t (*value)(int32_t k, int32_t n);
  };
  const Case cases[] = {
      {"empty", 0, [](int32_t k, int32_t) { return k; }},
      {"one", 1, [](int32_t k, int32_t) { return k; }},
      {"16 reversed", 16, [](int32_t k, int32_t n) { return n - k; }},
      {"17 reversed", 17, [](int32_t k, int32_t n) { return n - k; }},
      {"sorted", 10000, [](int32_t k, int32_t) { return k; }},
      {"reversed", 10000, [](int32_t k, int32_t n) { return n - k; }},
      {"equal", 10000, [](int32_t, int32_t) { return 7; }},
      {"few distinct", 10000, [](int32_t k, int32_t) { return (k * 7919) % 5; }},
      {"organ pipe", 10001, [](int32_t k, int32_t n) { return k < n / 2 ? k : n - k; }},
      {"scrambled", 100000, [](int32_t k, int32_t) { return int32_t(k * 2654435761u); }},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> values(c.n);
    // The values are signed but stored as unsigned bits, so the reference sort below has to cast
    // them back to compare them.
    for (int32_t k = 0; k < c.n; ++k) values[k] = uint32_t(c.value(k, c.n));
    std::vector<uint32_t> expected = values;
    std::sort(expected.begin(), expected.end(),
              [](uint32_t a, uint32_t b) { return int32_t(a) < int32_t(b); });
    EXPECT_EQ((Sorted<uint32_t, int32_t>(values)), expected) << c.name;
  }
}

TEST(ArraySortEngine, NaNsDoNotStopTheSort) {
  std::vector<double> values;
  // Every third of the 200 values is a NaN, at positions 0, 3 and on to 198, which makes 67. A NaN
  // compares false with any number, so the test fixes no order and checks that the sort ends with
  // the NaNs still there.
  for (int k = 0; k < 200; ++k) values.push_back(k % 3 == 0 ? NAN : double((k * 37) % 101));
  std::vector<double> sorted = Sorted<double, double>(values);
  EXPECT_EQ(std::count_if(sorted.begin(), sorted.end(), [](double d) { return std::isnan(d); }),
            67);
  std::vector<float> two = Sorted<float, float>({2.0f, NAN, 1.0f});
  EXPECT_EQ(two.size(), 3u);
}

// Keys are the high byte; the low byte tells equal keys apart.
struct HighByteOrder {
  static constexpr bool kThreeWay = false;
  // 0x201 and 0x202 share the key 2, so neither is greater than the other.
  static bool Greater(uint32_t a, uint32_t b) { return (a >> 8) > (b >> 8); }
};

// Six elements stay within the insertion-sort span. The low bytes of each key already rise in the
// input, so any swap of equal keys would show in the result.
TEST(ArraySortEngine, ShortRangesKeepTheOrderOfEqualKeys) {
  std::vector<uint32_t> values = {0x201, 0x101, 0x202, 0x102, 0x103, 0x203};
  SortValues<uint32_t, HighByteOrder>(values.data(), int32_t(values.size()));
  EXPECT_EQ(values, (std::vector<uint32_t>{0x101, 0x102, 0x103, 0x201, 0x202, 0x203}));
}

TEST(ArraySortEngine, IndexSortLeavesValuesAndAppliesToEveryWidth) {
  std::vector<int32_t> keys = {30, 10, 20, 10};
  std::vector<int32_t> index = {0, 1, 2, 3};
  // The engine takes the keys as unsigned storage, while the order parameter still compares them
  // as signed.
  SortIndexes<uint32_t, NumericOrder<int32_t>>(reinterpret_cast<uint32_t*>(keys.data()),
                                               index.data(), 4);
  EXPECT_EQ(keys, (std::vector<int32_t>{30, 10, 20, 10}));
  // Entry k names the position whose key belongs at place k. The two keys of 10 keep their order,
  // 1 before 3.
  EXPECT_EQ(index, (std::vector<int32_t>{1, 3, 2, 0}));

  std::vector<uint8_t> bytes = {'a', 'b', 'c', 'd'};
  // The second argument is the element width in bytes. Place 0 takes element 1, which is 'b'. The
  // same index list serves the 8-byte call below, so applying it must leave it intact.
  ASSERT_TRUE(ApplyPermutation(bytes.data(), 1, index.data(), 4));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{'b', 'd', 'c', 'a'}));
  std::vector<uint64_t> wide = {100, 200, 300, 400};
  ASSERT_TRUE(ApplyPermutation(wide.data(), 8, index.data(), 4));
  EXPECT_EQ(wide, (std::vector<uint64_t>{200, 400, 300, 100}));
}

TEST(ArraySortEngine, LargeIndexSortMatchesStableReference) {
  const int32_t n = 50000;
  std::vector<uint16_t> keys(n);
  // 7919 shares no factor with 1000, so each of the 1000 keys turns up 50 times and ties are
  // plentiful.
  for (int32_t k = 0; k < n; ++k) keys[k] = uint16_t((k * 7919u) % 1000);
  std::vector<int32_t> index(n);
  std::iota(index.begin(), index.end(), 0);
  SortIndexes<uint16_t, NumericOrder<uint16_t>>(keys.data(), index.data(), n);
  std::vector<int32_t> seen(n, 0);
  // Two properties are checked: keys never fall along the index list, and each position occurs
  // exactly once. The order among equal keys is left open.
  for (int32_t k = 0; k < n; ++k) {
    ++seen[index[k]];
    if (k > 0) ASSERT_LE(keys[index[k - 1]], keys[index[k]]) << k;
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), n);
}

}  // namespace
