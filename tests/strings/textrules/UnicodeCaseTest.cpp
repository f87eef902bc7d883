/*
 * Checks case mapping at three levels: single code points, whole UTF-8 and UTF-16 texts, and
 * comparisons that may ignore case. The first two run mostly as parameter tables, where a new case
 * is a new row. The mapping functions return arrays made with new[], which the tests must delete.
 */
#include "strings/textrules/UnicodeCase.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace {

struct MapCase {
  const char* name;
  uint32_t code, upper, lower;
};

class CaseOfCode : public testing::TestWithParam<MapCase> {};

// Both directions are checked for each code because they need not be inverses: the Kelvin sign
// lowers to k, yet k uppers to plain K.
TEST_P(CaseOfCode, UpperAndLower) {
  EXPECT_EQ(UnicodeUpperOf(GetParam().code), GetParam().upper);
  EXPECT_EQ(UnicodeLowerOf(GetParam().code), GetParam().lower);
}

// One code maps to one code, so sharp s stays itself instead of becoming SS.
INSTANTIATE_TEST_SUITE_P(
    Table, CaseOfCode,
    testing::Values(MapCase{"SharpSStaysSharpS", 0xDF, 0xDF, 0xDF},
                    MapCase{"KIsNotKelvin", 'k', 'K', 'k'},
                    MapCase{"KelvinLowersToK", 0x212A, 0x212A, 'k'},
                    MapCase{"LongSLowersToS", 0x17F, 0x17F, 's'},
                    MapCase{"MuUppersToCapitalMuNotMicro", 0x3BC, 0x39C, 0x3BC},
                    MapCase{"IotaUppersToCapitalIota", 0x3B9, 0x399, 0x3B9},
                    MapCase{"Cyrillic", 0x416, 0x416, 0x436},
                    MapCase{"Unicode15Letter", 0x2C2F, 0x2C2F, 0x2C5F},
                    MapCase{"AstralUnchanged", 0x10428, 0x10428, 0x10428}),
    CaseName());

enum class Kind { Upper, Lower, Title };

std::string MapText(Kind kind, const std::string& in) {
  auto* bytes = reinterpret_cast<const uint8_t*>(in.data());
  uint8_t* out = nullptr;
  size_t length = 0;
  bool made = kind == Kind::Upper   ? Utf8ToUpper(bytes, in.size(), &out, &length)
              : kind == Kind::Lower ? Utf8ToLower(bytes, in.size(), &out, &length)
                                    : Utf8ToTitle(bytes, in.size(), &out, &length);
  EXPECT_TRUE(made);
  // Copied by length before the array is deleted; the zero that follows the text is not part of
  // the length.
  std::string text(reinterpret_cast<char*>(out), length);
  EXPECT_EQ(out[length], 0);
  delete[] out;
  return text;
}

struct TextCase {
  const char* name;
  Kind kind;
  std::string in, out;
};

class CaseOfText : public testing::TestWithParam<TextCase> {};

TEST_P(CaseOfText, Utf8) { EXPECT_EQ(MapText(GetParam().kind, GetParam().in), GetParam().out); }

// Literals are split after some bytes because a hex escape would otherwise take in a following
// letter such as e. In the truncated row the two bytes left of a three-byte sequence come out as
// U+0082, the number their payload bits form: 2 * 64 + 2 = 130.
INSTANTIATE_TEST_SUITE_P(
    Table, CaseOfText,
    testing::Values(
        TextCase{"TitleWords", Kind::Title, "hELLO wORLD", "Hello World"},
        TextCase{"TitleOnlyAfterWhiteSpace", Kind::Title, "a-b", "A-b"},
        TextCase{"UpperLatin", Kind::Upper, "stra\xC3\x9F" "e", "STRA\xC3\x9F" "E"},
        // ɐ (2 bytes) upper-cases to Ɐ (3 bytes): every character is kept.
        TextCase{"UpperGrowsEveryCharacterKept", Kind::Upper, "\xC9\x90\xC9\x90\xC9\x90",
                 "\xE2\xB1\xAF\xE2\xB1\xAF\xE2\xB1\xAF"},
        TextCase{"LowerGreek", Kind::Lower, "\xCE\xA3\xCE\x91", "\xCF\x83\xCE\xB1"},
        TextCase{"TruncatedSequenceKeptInBounds", Kind::Upper, "a\xE2\x82", "A\xC2\x82"}),
    CaseName());

TEST(UnicodeCase, Utf16MapsEachUnit) {
  const uint16_t units[] = {'h', 'E', ' ', 0x3C3, 0xD83D};
  // The size is in bytes, 10 for five units, and the result has a sixth unit, the closing zero.
  // The lone surrogate passes through unchanged.
  uint16_t* title = Utf16ToTitle(units, sizeof units);
  EXPECT_EQ(title[0], 'H');
  EXPECT_EQ(title[1], 'e');
  EXPECT_EQ(title[3], 0x3A3);
  EXPECT_EQ(title[4], 0xD83D);
  EXPECT_EQ(title[5], 0);
  delete[] title;
}

// The last argument chooses whether case is ignored. With case respected, a (0x61) sorts after A
// (0x41), and a text that is the beginning of another sorts first.
TEST(UnicodeCase, CompareText) {
  auto u8 = [](const char* s) { return reinterpret_cast<const uint8_t*>(s); };
  EXPECT_EQ(Utf8CompareText(u8("abc"), 3, u8("ABD"), 3, true), -1);
  EXPECT_EQ(Utf8CompareText(u8("abc"), 3, u8("ABC"), 3, true), 0);
  EXPECT_EQ(Utf8CompareText(u8("abc"), 3, u8("ABC"), 3, false), 1);
  EXPECT_EQ(Utf8CompareText(u8("abc"), 3, u8("abcd"), 4, false), -1);
  EXPECT_EQ(Utf8CompareText(u8("\xC3\xA9"), 2, u8("\xC3\x89"), 2, true), 0);
  const uint16_t a[] = {'x', 0x3C3}, b[] = {'X', 0x3A3, 'z'};
  EXPECT_EQ(Utf16CompareText(a, 4, b, 4, true), 0);
  // Lengths are bytes: 4 covers two units of b and 6 also takes in the z, which makes a the
  // shorter text.
  EXPECT_EQ(Utf16CompareText(a, 4, b, 6, true), -1);
  EXPECT_EQ(Utf16CompareText(a, 4, b, 4, false), 1);
}

// A single letter among other characters is enough to make the answer false.
TEST(UnicodeCase, Caseless) {
  EXPECT_TRUE(Utf8IsCaseless(reinterpret_cast<const uint8_t*>("12 + 3"), 6));
  EXPECT_FALSE(Utf8IsCaseless(reinterpret_cast<const uint8_t*>("12a"), 3));
}

}  // namespace
