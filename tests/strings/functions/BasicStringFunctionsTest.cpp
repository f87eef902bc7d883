/*
 * Calls string functions by their export names and checks the results on text in several
 * encodings. Tables drive the cuts, the counts and codes, and the one-character strings, with each
 * row naming the function it calls. Functions with DBCS in their name work in characters of the
 * string's encoding, the others in bytes. The arguments are lent as records by strings that stay
 * alive during the call, and each returned record is put under an owning string.
 */
#include "strings/functions/BasicStringFunctions.h"

#include <gtest/gtest.h>

#include <string>

#include "strings/StringTestSupport.h"
#include "support/CaseName.h"
#include "support/Framework.h"

namespace {

using namespace std::string_literals;
using CutFn = StringRecord* (*)(StringRecord*, int32_t);
using Cut3Fn = StringRecord* (*)(StringRecord*, int32_t, int32_t);
using CountFn = int32_t (*)(StringRecord*);
using ChrFn = StringRecord* (*)(int32_t);

constexpr TextEncodingCode kShiftJIS = kEncodingShiftJIS;
// The characters take one, two, three and four bytes, so a cut by characters ends at a different
// offset from a cut by bytes: three characters are six bytes.
const std::string kMixedUtf8 = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a é € 😀
// Six bytes make three 16-bit units, and the tests below count the surrogate pair as two.
const std::string kUtf16Pair = "A\0\x3D\xD8\x00\xDE"s;                     // A 😀
// The literal is split because a hex escape takes every hex digit that follows, and the letter a
// would become part of it.
const std::string kSjisThenA = "\x82\xA0" "a";                              // hiragana a, then a

struct CutCase {
  const char* name;
  const char* exportName;
  std::string text;
  TextEncodingCode encoding;
  // For the Mid forms a is the one-based start and b the length; for Left and Right a is the
  // count.
  int32_t a, b;  // b < 0: the two-argument form
  std::string expected;
};

class Cuts : public testing::TestWithParam<CutCase> {};

TEST_P(Cuts, CutByCharactersOrBytes) {
  const CutCase& c = GetParam();
  MORVstring s = Str(c.text, c.encoding);
  MORVstring result =
      c.b < 0 ? Owned(Framework::Export<CutFn>(c.exportName)(s.Record(), c.a))
              : Owned(Framework::Export<Cut3Fn>(c.exportName)(s.Record(), c.a, c.b));
  EXPECT_EQ(Bytes(result), c.expected);
  if (!result.IsEmpty()) EXPECT_EQ(result.Encoding(), c.encoding);
}

// A Mid start of 0 uses up one place of the length: start 0 and length 3 cover positions 0, 1 and
// 2, which leaves "ab". A length past the end is cut, so start 5 and length 10 in "abcdef" give
// "ef". Byte forms may divide a character, as when one byte from the left of C3 A9 gives C3. A
// UTF-16 cut may likewise take half of a surrogate pair, but a Shift-JIS pair counts as one
// character and stays whole.
INSTANTIATE_TEST_SUITE_P(
    Table, Cuts,
    testing::Values(
        CutCase{"AsciiMidFromZero", "StringDBCSMid3", "abcdef", kEncodingASCII, 0, 3, "ab"},
        CutCase{"AsciiMidPastEnd", "StringDBCSMid3", "abcdef", kEncodingASCII, 5, 10, "ef"},
        CutCase{"AsciiMidNoLength", "StringDBCSMid3", "abc", kEncodingASCII, 2, 0, ""},
        CutCase{"AsciiRightPastStart", "StringDBCSRight", "abc", kEncodingASCII, 5, -1, "abc"},
        CutCase{"AsciiLeftZero", "StringDBCSLeft", "abc", kEncodingASCII, 0, -1, ""},
        CutCase{"Utf8Mid", "StringDBCSMid3", kMixedUtf8, kEncodingUTF8, 2, 2, "\xC3\xA9\xE2\x82\xAC"},
        CutCase{"Utf8Left", "StringDBCSLeft", kMixedUtf8, kEncodingUTF8, 3, -1, "a\xC3\xA9\xE2\x82\xAC"},
        CutCase{"Utf8Right", "StringDBCSRight", kMixedUtf8, kEncodingUTF8, 1, -1, "\xF0\x9F\x98\x80"},
        CutCase{"Utf8MidFrom", "StringDBCSMid2", kMixedUtf8, kEncodingUTF8, 3, -1,
                "\xE2\x82\xAC\xF0\x9F\x98\x80"},
        CutCase{"Utf8TruncatedTail", "StringDBCSRight", "a\xF0\x9F", kEncodingUTF8, 1, -1, "\xF0\x9F"},
        CutCase{"Utf8ByteLeft", "StringLeft", "\xC3\xA9!", kEncodingUTF8, 1, -1, "\xC3"},
        CutCase{"Utf8ByteMid", "StringMid3", "\xC3\xA9!", kEncodingUTF8, 2, 2, "\xA9!"},
        CutCase{"Utf8ByteRight", "StringRight", "\xC3\xA9!", kEncodingUTF8, 2, -1, "\xA9!"},
        CutCase{"Utf8ByteMidFrom", "StringMid2", "\xC3\xA9!", kEncodingUTF8, 3, -1, "!"},
        CutCase{"Utf16MidTakesOneSurrogate", "StringDBCSMid3", kUtf16Pair, kEncodingUTF16, 2, 1,
                "\x3D\xD8"},
        CutCase{"Utf16RightTakesThePair", "StringDBCSRight", kUtf16Pair, kEncodingUTF16, 2, -1,
                "\x3D\xD8\x00\xDE"s},
        CutCase{"Utf16MidFrom", "StringDBCSMid2", kUtf16Pair, kEncodingUTF16LE, 3, -1, "\x00\xDE"s},
        CutCase{"Utf32Left", "StringDBCSLeft", "A\0\0\0B\0\0\0"s, kEncodingUTF32, 1, -1, "A\0\0\0"s},
        CutCase{"SjisLeftTakesThePair", "StringDBCSLeft", kSjisThenA, kShiftJIS, 1, -1, "\x82\xA0"},
        CutCase{"SjisRight", "StringDBCSRight", kSjisThenA, kShiftJIS, 1, -1, "a"},
        CutCase{"SjisMid", "StringDBCSMid3", kSjisThenA, kShiftJIS, 2, 1, "a"},
        CutCase{"SjisMidFrom", "StringDBCSMid2", kSjisThenA, kShiftJIS, 2, -1, "a"},
        CutCase{"SjisLeadAtEndStandsAlone", "StringDBCSRight", "a\x82", kShiftJIS, 1, -1, "\x82"},
        CutCase{"SjisLeadAtEndMid", "StringDBCSMid3", "a\x82", kShiftJIS, 2, 5, "\x82"}),
    CaseName());

struct CountCase {
  const char* name;
  const char* exportName;
  std::string text;
  TextEncodingCode encoding;
  int32_t expected;
};

class Counts : public testing::TestWithParam<CountCase> {};

TEST_P(Counts, LengthsAndCodes) {
  const CountCase& c = GetParam();
  MORVstring s = Str(c.text, c.encoding);
  EXPECT_EQ(Framework::Export<CountFn>(c.exportName)(s.Record()), c.expected);
}

// Bytes that do not fill a whole unit are not counted: three bytes of UTF-16 have length 1, and
// nine bytes of UTF-32 have length 2. A Shift-JIS lead byte at the end does count as a character.
// The code of a full pair is the lead times 256 plus the trail, so 82 A0 gives 0x82A0. With an
// undetermined encoding each byte is a character, so the same three bytes that measure 2 as
// Shift-JIS measure 3.
INSTANTIATE_TEST_SUITE_P(
    Table, Counts,
    testing::Values(
        CountCase{"Utf8Len", "StringDBCSLen", "\xC3\xA9!", kEncodingUTF8, 2},
        CountCase{"Utf8LenB", "StringLen", "\xC3\xA9!", kEncodingUTF8, 3},
        CountCase{"Utf8MixedLen", "StringDBCSLen", kMixedUtf8, kEncodingUTF8, 4},
        CountCase{"Utf8Asc", "StringDBCSAsc", "\xE2\x82\xAC", kEncodingUTF8, 0x20AC},
        CountCase{"Utf8TruncatedAsc", "StringDBCSAsc", "\xE2\x82", kEncodingUTF8, 0x82},
        CountCase{"Utf16PairIsTwo", "StringDBCSLen", kUtf16Pair, kEncodingUTF16, 3},
        CountCase{"Utf16OddLength", "StringDBCSLen", "A\0B"s, kEncodingUTF16, 1},
        CountCase{"Utf16Asc", "StringDBCSAsc", "\xAC\x20"s, kEncodingUTF16, 0x20AC},
        CountCase{"Utf16OneByteAsc", "StringDBCSAsc", "B", kEncodingUTF16, 'B'},
        CountCase{"Utf32Len", "StringDBCSLen", "A\0\0\0B\0\0\0C"s, kEncodingUTF32LE, 2},
        CountCase{"Utf32Asc", "StringDBCSAsc", "\x00\xF6\x01\x00"s, kEncodingUTF32, 0x1F600},
        CountCase{"SjisLen", "StringDBCSLen", kSjisThenA, kShiftJIS, 2},
        CountCase{"SjisAscIsLeadTimes256PlusTrail", "StringDBCSAsc", kSjisThenA, kShiftJIS, 0x82A0},
        CountCase{"SjisLoneLeadAsc", "StringDBCSAsc", "\x82", kShiftJIS, 0x82},
        CountCase{"SjisLeadAtEndLen", "StringDBCSLen", "a\x82", kShiftJIS, 2},
        CountCase{"UndeterminedLenCountsBytes", "StringDBCSLen", kSjisThenA, kEncodingUndetermined, 3},
        CountCase{"AscBIsUnsigned", "StringAsc", "\xE9", kEncodingUndetermined, 233}),
    CaseName());

// A null record is a valid argument and acts as the empty string: the cuts return null again, and
// the lengths and codes are 0.
TEST(BasicStringFunctions, EmptyArgumentsGiveEmptyResults) {
  EXPECT_EQ(Framework::Export<CutFn>("StringDBCSLeft")(nullptr, 3), nullptr);
  EXPECT_EQ(Framework::Export<Cut3Fn>("StringDBCSMid3")(nullptr, 1, 1), nullptr);
  EXPECT_EQ(Framework::Export<CountFn>("StringDBCSLen")(nullptr), 0);
  EXPECT_EQ(Framework::Export<CountFn>("StringDBCSAsc")(nullptr), 0);
  EXPECT_EQ(Framework::Export<CountFn>("StringAsc")(nullptr), 0);
}

TEST(BasicStringFunctions, WholeStringResultsShareTheRecord) {
  MORVstring s = Str("abc", kEncodingASCII);
  MORVstring mid = Owned(Framework::Export<Cut3Fn>("StringMid3")(s.Record(), 1, 3));
  // Asking for 9 characters of 3 gives the whole string, so the same record comes back as it does
  // for the Mid from 1 to 3.
  MORVstring right = Owned(Framework::Export<CutFn>("StringDBCSRight")(s.Record(), 9));
  EXPECT_EQ(mid.Record(), s.Record());
  EXPECT_EQ(right.Record(), s.Record());
  // The three references are those of s, mid and right. A result returned without its own
  // reference would leave the count too low, and the record would be released too early.
  EXPECT_EQ(s.Record()->usageCount, 3u);
}

struct ChrCase {
  const char* name;
  const char* exportName;
  int32_t value;
  std::string expected;
  TextEncodingCode encoding;
};

class Chrs : public testing::TestWithParam<ChrCase> {};

TEST_P(Chrs, OneCharacterStrings) {
  const ChrCase& c = GetParam();
  MORVstring s = Owned(Framework::Export<ChrFn>(c.exportName)(c.value));
  EXPECT_EQ(Bytes(s), c.expected);
  EXPECT_EQ(s.Encoding(), c.encoding);
}

// The character form picks the encoding by value: 65 stays ASCII, while 0xE9 is above 0x7F and
// becomes the two UTF-8 bytes C3 A9. The byte form leaves the encoding undetermined and keeps the
// low eight bits, so 0x141 becomes 0x41, the letter A. A negative code gives an empty string,
// whose encoding reads as ASCII.
INSTANTIATE_TEST_SUITE_P(
    Table, Chrs,
    testing::Values(ChrCase{"AsciiCode", "StringDBCSChr", 65, "A", kEncodingASCII},
                    ChrCase{"LatinCodeIsUtf8", "StringDBCSChr", 0xE9, "\xC3\xA9", kEncodingUTF8},
                    ChrCase{"Astral", "StringDBCSChr", 0x1F600, "\xF0\x9F\x98\x80", kEncodingUTF8},
                    ChrCase{"NegativeIsEmpty", "StringDBCSChr", -1, "", kEncodingASCII},
                    ChrCase{"ByteKeepsLowEightBits", "StringChr", 0x141, "A", kEncodingUndetermined},
                    ChrCase{"HighByte", "StringChr", 233, "\xE9", kEncodingUndetermined}),
    CaseName());

}  // namespace
