#include "strings/functions/StringCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <string>
#include <vector>

#include "strings/functions/SortByCallbacks.h"
#include "strings/StringTestSupport.h"

namespace {

using namespace std::string_literals;

TEST(StringCodes, ParseDecimalInt64) {
  EXPECT_EQ(ParseDecimalInt64("  -42x"), -42);
  EXPECT_EQ(ParseDecimalInt64("+"), 0);
  EXPECT_EQ(ParseDecimalInt64("\t5"), 0);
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
  EXPECT_EQ(Bytes(bytes), "BACDEF");
}

struct SortState {
  std::vector<int> items;
  int calls = 0;
};

int32_t CompareItems(int32_t i, int32_t j, void* context) {
  auto* s = static_cast<SortState*>(context);
  ++s->calls;
  return (s->items[i] > s->items[j]) - (s->items[i] < s->items[j]);
}

void SwapItems(int32_t i, int32_t j, void* context) {
  auto* s = static_cast<SortState*>(context);
  ++s->calls;
  std::swap(s->items[i], s->items[j]);
}

class Sorts : public testing::TestWithParam<std::vector<int>> {};

TEST_P(Sorts, SortByCallbacks) {
  SortState state{GetParam()};
  SortByCallbacks(static_cast<int32_t>(state.items.size()), CompareItems, SwapItems, &state);
  std::vector<int> expected = GetParam();
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(state.items, expected);
  if (expected.size() < 2) EXPECT_EQ(state.calls, 0);
}

std::vector<int> Scrambled(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back((i * 7919) % 101);
  return v;
}

INSTANTIATE_TEST_SUITE_P(Table, Sorts,
                         testing::Values(std::vector<int>{}, std::vector<int>{1},
                                         std::vector<int>{3, 1, 2}, std::vector<int>{2, 2, 1, 2},
                                         std::vector<int>{5, 4, 3, 2, 1}, Scrambled(500)),
                         [](const testing::TestParamInfo<std::vector<int>>& info) {
                           return "Items" + std::to_string(info.param.size());
                         });

}  // namespace
