/*
 * Checks the conversion of strings between encodings and the choice of one encoding for two
 * strings. ConvertStringEncoding takes the target first and returns a new handle, whose label may
 * differ from the one requested. CommonEncodingOf decides from the codes alone, while
 * MakeCommonEncoding takes handles and may replace their contents. Conversions share a cache, so
 * one test relabels a record to prove that a stale result is not returned.
 */
#include "strings/encodings/EncodingConversion.h"

#include <gtest/gtest.h>

#include <string>

#include "strings/StringTestSupport.h"
#include "support/CaseName.h"

namespace {

using namespace std::string_literals;

struct ConversionCase {
  const char* name;
  std::string text;
  TextEncodingCode from, to;
  std::string expected;
  // The label on the result. It can differ from the target: UTF-16LE made from UTF-8 carries plain
  // UTF-16.
  TextEncodingCode carried;
};

class Conversions : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, ConvertStringEncoding) {
  const ConversionCase& c = GetParam();
  MORVstring converted = ConvertStringEncoding(c.to, Str(c.text, c.from));
  EXPECT_EQ(Bytes(converted), c.expected);
  // An empty result has no record to hold a label, so the label is skipped and the 0 in such a row
  // is never compared.
  if (!converted.IsEmpty()) EXPECT_EQ(converted.Encoding(), c.carried);
}

constexpr TextEncodingCode kWindows1252 = 0x0500;
constexpr TextEncodingCode kDevanagari = 0x0009;

// The pair 3D D8 00 DE is D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, or 00 01 F6 00 in
// big-endian order. A UTF-32 mark is dropped, and a swapped one reverses the units after it.
// UTF-32 input loses surrogates and values above 0x10FFFF, but an unpaired UTF-16 surrogate turns
// into U+FFFD. JIS 24 22 plus 0x80 on each byte is EUC A4 A2, and JIS output ends with the escape
// back to ASCII. Half-width B1 takes the prefix 8E in EUC.
INSTANTIATE_TEST_SUITE_P(
    Table, Conversions,
    testing::Values(
        ConversionCase{"AsciiRelabelledAsWindows1252", "abc", kEncodingASCII, kWindows1252, "abc",
                       kWindows1252},
        ConversionCase{"AsciiToUtf16", "abc", kEncodingASCII, kEncodingUTF16, "a\0b\0c\0"s,
                       kEncodingUTF16},
        ConversionCase{"Utf8ToUtf16LECarriesHostUtf16", "\xC3\xA9", kEncodingUTF8, kEncodingUTF16LE,
                       "\xE9\0"s, kEncodingUTF16},
        ConversionCase{"Utf16BEToLESwapsPairs", "\0A\x20\xAC"s, kEncodingUTF16BE, kEncodingUTF16LE,
                       "A\0\xAC\x20"s, kEncodingUTF16LE},
        ConversionCase{"Utf16ToBigEndian", "A\0"s, kEncodingUTF16, kEncodingUTF16BE, "\0A"s,
                       kEncodingUTF16BE},
        ConversionCase{"Utf32MarkSkipped", "\xFF\xFE\0\0A\0\0\0"s, kEncodingUTF32, kEncodingUTF16,
                       "A\0"s, kEncodingUTF16},
        ConversionCase{"Utf32SwappedMarkSwapsTheRest", "\0\0\xFE\xFF\0\0\0A"s, kEncodingUTF32,
                       kEncodingUTF16, "A\0"s, kEncodingUTF16},
        ConversionCase{"Utf32BEToUtf8", "\0\x01\xF6\0"s, kEncodingUTF32BE, kEncodingUTF8,
                       "\xF0\x9F\x98\x80", kEncodingUTF8},
        ConversionCase{"Utf32DropsSurrogatesAndOutOfRange",
                       "\0\xD8\0\0A\0\0\0\0\0\x11\0"s, kEncodingUTF32LE, kEncodingUTF16, "A\0"s,
                       kEncodingUTF16},
        ConversionCase{"Utf32PartialUnitIgnored", "A\0\0\0B"s, kEncodingUTF32LE, kEncodingUTF16,
                       "A\0"s, kEncodingUTF16},
        ConversionCase{"UnpairedSurrogateBecomesReplacement", "\0\xD8"s "A\0"s, kEncodingUTF16,
                       kEncodingUTF32LE, "\xFD\xFF\0\0A\0\0\0"s, kEncodingUTF32LE},
        ConversionCase{"PairToUtf32BE", "\x3D\xD8\x00\xDE"s, kEncodingUTF16, kEncodingUTF32BE,
                       "\0\x01\xF6\0"s, kEncodingUTF32BE},
        ConversionCase{"Utf16OddByteIgnored", "A\0B"s, kEncodingUTF16, kEncodingUTF8, "A",
                       kEncodingUTF8},
        ConversionCase{"Windows1252ToUtf8", "caf\xE9", kWindows1252, kEncodingUTF8,
                       "caf\xC3\xA9", kEncodingUTF8},
        ConversionCase{"Utf8ToShiftJis", "\xE3\x81\x82", kEncodingUTF8, kEncodingShiftJIS,
                       "\x82\xA0", kEncodingShiftJIS},
        ConversionCase{"ShiftJisToJis", "\x82\xA0", kEncodingShiftJIS, kEncodingIso2022Jp,
                       "\x1B$B\x24\x22\x1B(J", kEncodingIso2022Jp},
        ConversionCase{"ShiftJisToEuc", "\x82\xA0", kEncodingShiftJIS, kEncodingEucJp, "\xA4\xA2",
                       kEncodingEucJp},
        ConversionCase{"EucToShiftJis", "\xA4\xA2", kEncodingEucJp, kEncodingShiftJIS, "\x82\xA0",
                       kEncodingShiftJIS},
        ConversionCase{"HalfWidthKatakanaToEuc", "\xB1", kEncodingShiftJIS, kEncodingEucJp,
                       "\x8E\xB1", kEncodingEucJp},
        ConversionCase{"HalfWidthKatakanaToJis", "\xB1", kEncodingShiftJIS, kEncodingIso2022Jp,
                       "\x1B(I\x31\x1B(J", kEncodingIso2022Jp},
        ConversionCase{"Utf8ToEucThroughShiftJis", "\xE3\x81\x82", kEncodingUTF8, kEncodingEucJp,
                       "\xA4\xA2", kEncodingEucJp},
        ConversionCase{"JisToUtf8", "\x1B$B\x24\x22\x1B(Ja", kEncodingIso2022Jp, kEncodingUTF8,
                       "\xE3\x81\x82" "a", kEncodingUTF8},
        ConversionCase{"NoCodePageGivesEmpty", "abc", kDevanagari, kEncodingUTF8, "", 0},
        ConversionCase{"ToUndeterminedIsTheSource", "\xE9", kWindows1252, kEncodingUndetermined,
                       "\xE9", kWindows1252},
        ConversionCase{"FromUndeterminedIsTheSource", "\xE9", kEncodingUndetermined, kEncodingUTF8,
                       "\xE9", kEncodingUndetermined}),
    CaseName());

TEST(ConversionCache, ARecordRelabelledInPlaceIsConvertedAgain) {
  MORVstring s = Str("\xE9", kWindows1252);
  EXPECT_EQ(Bytes(ConvertStringEncoding(kEncodingUTF8, s)), "\xC3\xA9");
  MORVstring again = ConvertStringEncoding(kEncodingUTF8, s);
  MORVstring twice = ConvertStringEncoding(kEncodingUTF8, s);
  // Equal record pointers show that the stored result itself is handed out, not a fresh copy.
  EXPECT_EQ(again.Record(), twice.Record());  // the second conversion came from the cache
  // The record's address and bytes stay the same and only its label changes, so a cache keyed on
  // the address alone would return é. Byte E9 now means U+0439, which is D0 B9 in UTF-8.
  s.Record()->mEncoding = 0x0502;             // windows-1251: U+0439
  EXPECT_EQ(Bytes(ConvertStringEncoding(kEncodingUTF8, s)), "\xD0\xB9");
}

struct CommonCase {
  const char* name;
  TextEncodingCode a, b;
  // Lets two different encodings meet in a Unicode one that neither has. When false, UTF-8 can
  // still result if one side already has it.
  bool allowUnicode;
  TextEncodingCode expected;
};

class CommonEncodings : public testing::TestWithParam<CommonCase> {};

TEST_P(CommonEncodings, CommonEncodingOf) {
  const CommonCase& c = GetParam();
  EXPECT_EQ(CommonEncodingOf(c.a, c.b, c.allowUnicode), c.expected);
}

// ASCII gives way to Shift JIS or UTF-8 because its bytes mean the same there, but not to UTF-16,
// whose units are two bytes wide. Two code pages can meet only in UTF-8, and only if allowed.
// UTF-16 wins over a code page but yields to UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Table, CommonEncodings,
    testing::Values(
        CommonCase{"AsciiJoinsShiftJis", kEncodingASCII, kEncodingShiftJIS, false,
                   kEncodingShiftJIS},
        CommonCase{"AsciiAndUtf16BigEndianWithoutUnicode", kEncodingASCII, kEncodingUTF16BE, false,
                   kEncodingUndetermined},
        CommonCase{"TwoCodePagesWithoutUnicode", kWindows1252, kEncodingShiftJIS, false,
                   kEncodingUndetermined},
        CommonCase{"TwoCodePagesGiveUtf8", kWindows1252, kEncodingShiftJIS, true, kEncodingUTF8},
        CommonCase{"Utf16KeepsItsForm", kEncodingUTF16, kWindows1252, true, kEncodingUTF16},
        CommonCase{"Utf16AndUtf8GiveUtf8", kEncodingUTF16, kEncodingUTF8, true, kEncodingUTF8},
        CommonCase{"AsciiJoinsUtf8", kEncodingASCII, kEncodingUTF8, false, kEncodingUTF8}),
    CaseName());

TEST(MakeCommonEncoding, ConvertsOnlyWhatItMust) {
  MORVstring ascii = Str("ab", kEncodingASCII), roman = Str("\xE9", kWindows1252);
  // The common encoding is returned, yet the ASCII string keeps its own label, as its bytes
  // already fit.
  EXPECT_EQ(MakeCommonEncoding(ascii, roman), kWindows1252);
  EXPECT_EQ(ascii.Encoding(), kEncodingASCII);  // joinable without conversion

  MORVstring utf16 = Str("A\0"s, kEncodingUTF16), roman2 = Str("\xE9", kWindows1252);
  EXPECT_EQ(MakeCommonEncoding(utf16, roman2), kEncodingUTF16);
  // The handle passed in now holds the converted text: E9 has become the UTF-16 unit E9 00.
  EXPECT_EQ(Bytes(roman2), "\xE9\0"s);

  MORVstring raw = Str("\xE9", kEncodingUndetermined), utf8 = Str("a", kEncodingUTF8);
  // Bytes of undetermined encoding cannot be converted, so there is no common encoding even though
  // the other side is UTF-8.
  EXPECT_EQ(MakeCommonEncoding(raw, utf8), kEncodingUndetermined);

  MORVstring devanagari = Str("x", kDevanagari), utf8b = Str("a", kEncodingUTF8);
  // The same answer results when one side has a known code but no code page to convert it with, as
  // in the NoCodePageGivesEmpty row.
  EXPECT_EQ(MakeCommonEncoding(devanagari, utf8b), kEncodingUndetermined);
}

TEST(SystemEncoding, IsTheAnsiCodePagesEncoding) {
  // The value depends on the machine's settings, so the test asks only that it is determined. An
  // empty font name falls back to it.
  EXPECT_NE(SystemTextEncoding(), kEncodingUndetermined);
  EXPECT_EQ(FontTextEncoding(MORVstring()), SystemTextEncoding());
}

}  // namespace
