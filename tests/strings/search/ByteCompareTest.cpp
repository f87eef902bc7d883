#include "strings/search/ByteCompare.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace {

using namespace std::string_literals;

struct ByteCase {
  const char* name;
  std::string a, b;
  int exact, noCase;  // signs
};

class ByteOrders : public testing::TestWithParam<ByteCase> {};

int Sign(int32_t v) { return (v > 0) - (v < 0); }
const uint8_t* U8(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

TEST_P(ByteOrders, ExactAndNoCase) {
  const ByteCase& c = GetParam();
  EXPECT_EQ(Sign(BytesCompare(U8(c.a), c.a.size(), U8(c.b), c.b.size())), c.exact);
  EXPECT_EQ(Sign(BytesCompareNoCase(U8(c.a), c.a.size(), U8(c.b), c.b.size())), c.noCase);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ByteOrders,
    testing::Values(ByteCase{"EmbeddedZeros", "a\0b"s, "a\0c"s, -1, -1},
                    ByteCase{"EqualLengthsUnsigned", "\x80", "\x41", 1, 1},
                    ByteCase{"DifferentLengthsSigned", "\x80", "A\0"s, -1, -1},
                    ByteCase{"EmptyFirst", "", "\0"s, -1, -1},
                    ByteCase{"AsciiCase", "abc", "ABC", 1, 0},
                    ByteCase{"RomanLettersFoldThenShorterFirst", "\x8E\x41", "\x83\x61\x62", 1, -1},
                    ByteCase{"Equal", "same", "same", 0, 0}),
    CaseName());

TEST(ByteCompare, CStringsNoCaseWithNulls) {
  EXPECT_EQ(CStringCompareNoCase("Hello", "hELLO"), 0);
  EXPECT_LT(CStringCompareNoCase(nullptr, "a"), 0);
  EXPECT_GT(CStringCompareNoCase("a", nullptr), 0);
  EXPECT_EQ(CStringCompareNoCase(nullptr, nullptr), 0);
  EXPECT_LT(CStringCompareNoCase("_", "A"), 0);  // letters fold to lower case
}

}  // namespace
