/*
 * Checks number and code conversions against fixed texts, then runs SortByCallbacks over a table
 * of arrays. The sort is given only a count and positions; the callbacks reach the items through
 * the context pointer, so the vector in the context is what gets sorted. One context counts
 * callbacks, the other records what each comparison saw, which lets the swapping and the rotating
 * form be compared step by step.
 */
#include "strings/functions/StringCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <utility>

#include <string>
#include <vector>

#include "strings/functions/SortByCallbacks.h"
#include "strings/StringTestSupport.h"

namespace {

using namespace std::string_literals;

TEST(StringCodes, ParseDecimalInt64) {
  // Leading spaces are skipped and reading stops at the first character that is no digit. A sign
  // alone gives 0, and a tab is not skipped as a space is.
  EXPECT_EQ(ParseDecimalInt64("  -42x"), -42);
  EXPECT_EQ(ParseDecimalInt64("+"), 0);
  EXPECT_EQ(ParseDecimalInt64("\t5"), 0);
  // This is 2^63, one more than INT64_MAX, and it wraps round to INT64_MIN.
  EXPECT_EQ(ParseDecimalInt64("9223372036854775808"), INT64_MIN);
}

TEST(StringCodes, NumberTexts) {
  EXPECT_EQ(Bytes(StringFromInt32(-7)), "-7");
  EXPECT_EQ(StringFromInt32(-7).Encoding(), kEncodingASCII);
  EXPECT_EQ(Bytes(StringFromInt64(INT64_MIN)), "-9223372036854775808");
  EXPECT_EQ(Bytes(StringFromUInt64(UINT64_MAX)), "18446744073709551615");
  EXPECT_EQ(Bytes(StringFromHex32(255)), "000000FF");
}

TEST(StringCodes, FourCharacterCodesAndCodeBytes) {
  MORVstring text = FourCharCodeToString(0x54455854);
  EXPECT_EQ(Bytes(text), "TEXT");
  EXPECT_EQ(text.Encoding(), kEncodingMacRoman);
  MORVstring bytes;
  AppendCode16Bytes(bytes, 0x4142);
  AppendCode32Bytes(bytes, 0x43444546);
  // The two helpers use opposite orders: 0x4142 goes out low byte first as "BA", 0x43444546 high
  // byte first as "CDEF".
  EXPECT_EQ(Bytes(bytes), "BACDEF");
}

struct SortState {
  std::vector<int> items;
  // Counts comparisons and swaps together, so zero means that no callback ran at all.
  int calls = 0;
};

int32_t CompareItems(int32_t i, int32_t j, void* context) {
  auto* s = static_cast<SortState*>(context);
  ++s->calls;
  // Gives -1, 0 or 1 without subtracting the items, which could overflow for large values.
  return (s->items[i] > s->items[j]) - (s->items[i] < s->items[j]);
}

void SwapItems(int32_t i, int32_t j, void* context) {
  auto* s = static_cast<SortState*>(context);
  ++s->calls;
  std::swap(s->items[i], s->items[j]);
}

// What each comparison saw: the positions and the items lying there.
using CompareTrace = std::vector<std::array<int, 4>>;

struct TracedSort {
  std::vector<int> items;
  CompareTrace compares;
  // A rotation adds to both counters, a swap only to moves.
  int moves = 0, rotations = 0;
};

int32_t TraceCompare(int32_t i, int32_t j, void* context) {
  auto* s = static_cast<TracedSort*>(context);
  s->compares.push_back({i, j, s->items[i], s->items[j]});
  return (s->items[i] > s->items[j]) - (s->items[i] < s->items[j]);
}

void TraceSwap(int32_t i, int32_t j, void* context) {
  auto* s = static_cast<TracedSort*>(context);
  ++s->moves;
  std::swap(s->items[i], s->items[j]);
}

// Takes the item at from to position to and shifts those between by one place. With {1,2,3,4}, 0
// to 2 gives {2,3,1,4} and 2 to 0 gives {3,1,2,4}.
void TraceRotate(int32_t from, int32_t to, void* context) {
  auto* s = static_cast<TracedSort*>(context);
  ++s->moves, ++s->rotations;
  auto at = s->items.begin();
  if (from < to)
    std::rotate(at + from, at + from + 1, at + to + 1);
  else
    std::rotate(at + to, at + from, at + from + 1);
}

struct SortCase {
  const char* name;
  std::vector<int> items;
  // Checked both ways by the rotating test: true demands at least one rotation, false demands
  // none, so a new case must set it correctly.
  bool shifts = false;  // the partition moves items across a range
};

class Sorts : public testing::TestWithParam<SortCase> {};

TEST_P(Sorts, SortByCallbacks) {
  SortState state{GetParam().items};
  SortByCallbacks(static_cast<int32_t>(state.items.size()), CompareItems, SwapItems, &state);
  std::vector<int> expected = GetParam().items;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(state.items, expected);
  if (expected.size() < 2) EXPECT_EQ(state.calls, 0);
}

TEST_P(Sorts, RotatingComparesAndOrdersAsSwapping) {
  TracedSort swapped{GetParam().items}, rotated{GetParam().items};
  auto n = static_cast<int32_t>(swapped.items.size());
  SortByCallbacks(n, TraceCompare, TraceSwap, &swapped);
  SortByCallbacks(n, TraceCompare, TraceSwap, TraceRotate, &rotated);
  // Equal traces show that each rotation leaves the items as the swaps it stands for would, since
  // every later comparison sees the same values at the same positions.
  EXPECT_EQ(rotated.compares, swapped.compares);
  EXPECT_EQ(rotated.items, swapped.items);
  EXPECT_LE(rotated.moves, swapped.moves);
  EXPECT_EQ(rotated.rotations > 0, GetParam().shifts);
}

std::vector<int> Scrambled(int n) {
  std::vector<int> v;
  // 101 is prime and does not divide 7919, so the values repeat only after 101 items; 500 items
  // hold each value four or five times.
  for (int i = 0; i < n; ++i) v.push_back((i * 7919) % 101);
  return v;
}

std::vector<int> Random(int n, int range) {
  // The fixed seed gives the same items on each run. Plain modulo is used because the standard
  // fixes the generator's output but not that of its distributions.
  std::mt19937 generator(20261229);
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(static_cast<int>(generator() % static_cast<unsigned>(range)));
  return v;
}

std::vector<int> Ascending(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(i);
  return v;
}

std::vector<int> Descending(int n) {
  std::vector<int> v = Ascending(n);
  std::reverse(v.begin(), v.end());
  return v;
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Sorts,
    testing::Values(SortCase{"Empty", {}}, SortCase{"One", {1}}, SortCase{"TwoOrdered", {1, 2}},
                    SortCase{"TwoReversed", {2, 1}, true}, SortCase{"Three", {3, 1, 2}, true},
                    SortCase{"Ties", {2, 2, 1, 2}, true}, SortCase{"FiveReversed", {5, 4, 3, 2, 1}, true}, SortCase{"Scrambled", Scrambled(500), true},
                    SortCase{"Random", Random(400, 1 << 30), true},
                    SortCase{"RandomDuplicates", Random(300, 7), true},
                    SortCase{"Ascending", Ascending(300)}, SortCase{"Descending", Descending(300), true},
                    SortCase{"AllEqual", std::vector<int>(200, 4)}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

}  // namespace
