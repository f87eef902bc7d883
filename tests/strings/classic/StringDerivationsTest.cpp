/*
 * Checks how strings are cut, joined, appended to and converted, comparing the resulting bytes and
 * encoding with expected ones. Two tables of cases fix which encoding a join or an added byte
 * leads to. Many checks compare Record() pointers, because handing back the same record instead of
 * a copy, and null instead of an empty record, is part of what callers get. The append tests watch
 * gStringRoomyRecord, which names the record with spare room and the size of its block, to see
 * when a string grows.
 */
#include "strings/classic/StringDerivations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "strings/encodings/EncodingConversion.h"
#include "strings/StringTestSupport.h"
#include "support/CaseName.h"
#include "support/Framework.h"

namespace {

using namespace std::string_literals;
// The cases rely on the single byte E9 being the same character here as C3 A9 in UTF-8.
constexpr TextEncodingCode kWindows1252 = 0x0500;

TEST(StringDerivations, ByteCuts) {
  MORVstring s = Str("abcdef", kEncodingUTF8);
  // The part of the range before the string is lost, not shifted: 5 bytes from -2 cover offsets -2
  // to 2, of which 0 to 2 exist.
  EXPECT_EQ(Bytes(StringMidBytes(s, -2, 5)), "abc");
  // A cut that leaves nothing gives a null record, and a cut that covers the whole string gives
  // the record itself with no copy.
  EXPECT_EQ(StringMidBytes(s, 6, 1).Record(), nullptr);
  EXPECT_EQ(StringMidBytes(s, 0, 6).Record(), s.Record());
  EXPECT_EQ(Bytes(StringRightBytes(s, 2)), "ef");
  EXPECT_EQ(StringRightBytes(s, 0).Record(), nullptr);
  EXPECT_EQ(Bytes(StringFromByteOffset(s, 4)), "ef");
  EXPECT_EQ(StringFromByteOffset(s, 0).Record(), s.Record());
  EXPECT_EQ(StringFromByteOffset(s, 6).Record(), nullptr);
  EXPECT_EQ(StringMidBytes(s, 1, 2).Encoding(), kEncodingUTF8);
}

TEST(StringDerivations, LeftBytesByValueHandsTheSameRecordBack) {
  MORVstring s = Str("abc", kEncodingASCII);
  StringRecord* record = s.Record();
  // The reference is moved in and moved out again. Asking for 5 of 3 bytes keeps the whole string,
  // so the record is the same and its count is still 1; an extra reference on the way would show
  // as 2.
  MORVstring left = StringLeftBytes(std::move(s), 5);
  EXPECT_EQ(left.Record(), record);
  EXPECT_EQ(record->usageCount, 1u);
  EXPECT_EQ(Bytes(StringLeftBytes(left, 2)), "ab");
}

struct ConcatCase {
  const char* name;
  // Held as std::string because the UTF-16 texts contain zero bytes, which a plain C string would
  // end at.
  std::string a;
  TextEncodingCode ea;
  std::string b;
  TextEncodingCode eb;
  std::string expected;
  TextEncodingCode encoding;
};

class Concat : public testing::TestWithParam<ConcatCase> {};

TEST_P(Concat, JoinsInTheCommonEncoding) {
  const ConcatCase& c = GetParam();
  MORVstring a = Str(c.a, c.ea), b = Str(c.b, c.eb);
  MORVstring joined = StringConcat(a, b);
  EXPECT_EQ(Bytes(joined), c.expected);
  EXPECT_EQ(joined.Encoding(), c.encoding);
  EXPECT_EQ(a.Encoding(), c.ea);  // the arguments are left alone
  EXPECT_EQ(Bytes(b), c.b);
}

// ASCII gives way to the other side's encoding without changing bytes. UTF-8 wins over UTF-16, so
// E9 00 becomes C3 A9, while UTF-16 wins over a code page, so E9 becomes E9 00. Two different code
// pages meet in UTF-8: E9 turns into C3 A9 and 82 A0 into E3 81 82. An undetermined side stops any
// conversion, and an empty side has no say in the encoding.
INSTANTIATE_TEST_SUITE_P(
    Table, Concat,
    testing::Values(
        ConcatCase{"AsciiAndUtf8IsUtf8", "ab", kEncodingASCII, "cd", kEncodingUTF8, "abcd",
                   kEncodingUTF8},
        ConcatCase{"AsciiAndCodePageKeepsBytes", "ab", kEncodingASCII, "\xE9", kWindows1252,
                   "ab\xE9", kWindows1252},
        ConcatCase{"Utf8AndUtf16IsUtf8", "a", kEncodingUTF8, "\xE9\0"s, kEncodingUTF16,
                   "a\xC3\xA9", kEncodingUTF8},
        ConcatCase{"Utf16AndCodePageIsUtf16", "A\0"s, kEncodingUTF16, "\xE9", kWindows1252,
                   "A\0\xE9\0"s, kEncodingUTF16},
        ConcatCase{"TwoCodePagesMeetInUtf8", "\xE9", kWindows1252, "\x82\xA0", kEncodingShiftJIS,
                   "\xC3\xA9\xE3\x81\x82", kEncodingUTF8},
        ConcatCase{"UndeterminedJoinsRawBytes", "\xE9", kEncodingUndetermined, "\xC3\xA9",
                   kEncodingUTF8, "\xE9\xC3\xA9", kEncodingUndetermined},
        ConcatCase{"EmptySideGivesTheOther", "", kEncodingASCII, "\xE9", kWindows1252, "\xE9",
                   kWindows1252}),
    CaseName());

TEST(StringDerivations, RuntimeAddStringGivesTheCallerAReference) {
  using AddFn = StringRecord* (*)(StringRecord*, StringRecord*);
  MORVstring a = Str("ab", kEncodingASCII), b = Str("cd", kEncodingUTF8);
  MORVstring joined = Owned(Framework::Export<AddFn>("RuntimeAddString")(a.Record(), b.Record()));
  EXPECT_EQ(Bytes(joined), "abcd");
  EXPECT_EQ(a.Record()->usageCount, 1u);
  // With one side null the other record itself comes back, counted once more for the caller: b and
  // alone make 2.
  MORVstring alone = Owned(Framework::Export<AddFn>("RuntimeAddString")(nullptr, b.Record()));
  EXPECT_EQ(alone.Record(), b.Record());
  EXPECT_EQ(b.Record()->usageCount, 2u);
}

struct PlusByteCase {
  const char* name;
  std::string s;
  TextEncodingCode encoding;
  uint8_t byte;
  TextEncodingCode expected;
};

class PlusByte : public testing::TestWithParam<PlusByteCase> {};

TEST_P(PlusByte, EncodingOfTheResult) {
  const PlusByteCase& c = GetParam();
  MORVstring s = StringPlusByte(Str(c.s, c.encoding), c.byte);
  // The byte is added as it is, whatever the encoding; only the label of the result depends on the
  // case.
  EXPECT_EQ(Bytes(s), c.s + char(c.byte));
  EXPECT_EQ(s.Encoding(), c.expected);
}

// An empty string takes its encoding from the byte, so UTF-8 is forgotten and 'a' gives ASCII. A
// high byte after ASCII could belong to any code page, and a single byte after UTF-16 leaves 3
// bytes, which are no whole units; both results are undetermined.
INSTANTIATE_TEST_SUITE_P(
    Table, PlusByte,
    testing::Values(PlusByteCase{"EmptyPlusAsciiIsAscii", "", kEncodingUTF8, 'a', kEncodingASCII},
                    PlusByteCase{"AsciiPlusHighByteIsUndetermined", "a", kEncodingASCII, 0xE9,
                                 kEncodingUndetermined},
                    PlusByteCase{"Utf8PlusAsciiStaysUtf8", "a", kEncodingUTF8, 'b', kEncodingUTF8},
                    PlusByteCase{"Utf16PlusByteIsUndetermined", "a\0"s, kEncodingUTF16, 'b',
                                 kEncodingUndetermined},
                    PlusByteCase{"CodePageKeepsItsEncoding", "\xE9", kWindows1252, 'b',
                                 kWindows1252}),
    CaseName());

TEST(StringDerivations, AppendGrowsAnUnsharedStringAndCopiesASharedOne) {
  MORVstring s = Str("a", kEncodingUTF8);
  for (int i = 0; i < 1000; ++i) StringAppend(s, Str("b", kEncodingUTF8));
  EXPECT_EQ(s.ByteLength(), 1001u);
  // The length byte in front of the text stops at 255; the true length of 1001 is in the record.
  EXPECT_EQ(s.Record()->buffer[0], 255);
  EXPECT_EQ(s.DataPtr()[1001], 0);
  // The text must start on an even address so that it can be read as 16-bit units.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(s.DataPtr()) % 2, 0u);
  // A second holder forbids growing in place, as that would change the text under it: the append
  // must give s a new record and leave this one at 1001 bytes.
  MORVstring shared = s;
  StringAppend(s, Str("c", kEncodingUTF8));
  EXPECT_EQ(shared.ByteLength(), 1001u);
  EXPECT_EQ(s.ByteLength(), 1002u);
  EXPECT_NE(s.Record(), shared.Record());
}

// One-byte appends are written inline; each step must leave the record as a
// joined copy would: the bytes, the saturated length byte and four zeros.
TEST(StringDerivations, OneByteAppendsLeaveTheRecordAsAJoinedCopy) {
  MORVstring s = Str("a", kEncodingUTF8);
  std::string expected = "a";
  // 600 steps carry the length past 255, where the length byte stops following it.
  for (int i = 0; i < 600; ++i) {
    std::string byte(1, char('b' + i % 20));
    StringAppend(s, Str(byte, kEncodingUTF8));
    expected += byte;
    const StringRecord* record = s.Record();
    ASSERT_EQ(Bytes(s), expected);
    ASSERT_EQ(record->buffer[0], std::min<size_t>(expected.size(), 255)) << i;
    for (size_t z = 0; z < 4; ++z) ASSERT_EQ(record->Text()[expected.size() + z], 0) << i;
    ASSERT_EQ(s.Encoding(), kEncodingUTF8);
  }
  // A byte of another encoding is joined in a common one.
  StringAppend(s, Str("\xE9", kWindows1252));
  EXPECT_EQ(Bytes(s), expected + "\xC3\xA9");
}

// A run of appends grows the block many times, in place where the heap allows
// and by a move otherwise; after every growth the record must hold the whole
// text, its zeros and its fields.
TEST(StringDerivations, AppendsKeepTheTextAcrossEveryGrowth) {
  MORVstring s = Str("a", kEncodingUTF8);
  std::string expected = "a";
  // The variable is global and may still describe an earlier string, so the loop looks for changes
  // of the size and not for a given start value.
  size_t growths = 0, room = gStringRoomyRecord.blockSize;
  for (int i = 0; expected.size() < 300000; ++i) {
    // Pieces of 1, 3 and 11 bytes take turns, so the block fills up at uneven places and both
    // one-byte and longer appends meet a growth.
    std::string piece(i % 3 == 0 ? 1 : i % 3 == 1 ? 3 : 11, char('c' + i % 17));
    StringAppend(s, Str(piece, kEncodingUTF8));
    expected += piece;
    // The full comparison runs just after a growth; three steps add 15 bytes, so there are about
    // 60,000 steps, too many to compare the whole text each time.
    if (gStringRoomyRecord.blockSize == room) continue;
    room = gStringRoomyRecord.blockSize, ++growths;
    const StringRecord* record = s.Record();
    ASSERT_EQ(gStringRoomyRecord.record, record);
    ASSERT_EQ(Bytes(s), expected) << growths;
    ASSERT_EQ(record->usageCount, 1u);
    ASSERT_EQ(record->variantBox, nullptr);
    // The buffer pointer leads into the record's own block, so a block that moves needs it set
    // anew; a stale one would still point into the old block.
    ASSERT_EQ(record->buffer, reinterpret_cast<const uint8_t*>(record) + kStringTextOffset - 1);
    for (size_t z = 0; z < 4; ++z) ASSERT_EQ(record->Text()[expected.size() + z], 0);
  }
  EXPECT_GT(growths, 20u);
  EXPECT_EQ(Bytes(s), expected);
  EXPECT_EQ(s.Record()->buffer[0], 255);
  EXPECT_EQ(s.Encoding(), kEncodingUTF8);
}

TEST(StringDerivations, AppendNeverGrowsARecordItDidNotMake) {
  // Laid out as compiled code keeps a constant: outside the heap.
  alignas(4) static uint8_t constant[sizeof(StringRecord) + 8] = {};
  auto* record = reinterpret_cast<StringRecord*>(constant);
  // One count is for s and one stays with the constant. When the append lets go of the record the
  // count drops to 1, not to 0, so static memory is never handed to the heap.
  record->usageCount = 2;
  record->buffer = constant + sizeof(StringRecord);
  record->length = 2;
  record->mEncoding = kEncodingASCII;
  std::memcpy(record->Text(), "ab", 2);
  MORVstring s = MORVstring::Adopt(record);
  StringAppendCString(s, "c");
  EXPECT_EQ(Bytes(s), "abc");
  EXPECT_NE(s.Record(), record);
  EXPECT_EQ(record->length, 2u);
  EXPECT_EQ(record->usageCount, 1u);
}

TEST(StringDerivations, AppendOfItsOwnText) {
  MORVstring s = Str("ab", kEncodingASCII);
  StringAppendCString(s, "c");  // now the roomy record
  // The source lies in the buffer being appended to. Its length has to be settled before its
  // closing zero is overwritten, and the text must still be readable if the block moves: 3 bytes
  // become 6.
  StringAppendCString(s, reinterpret_cast<const char*>(s.DataPtr()));
  EXPECT_EQ(Bytes(s), "abcabc");
}

TEST(StringDerivations, AppendAcrossEncodingsAndCStrings) {
  MORVstring s;
  // An empty string takes over the encoding of what is appended.
  StringAppend(s, Str("\xE9\0"s, kEncodingUTF16));
  EXPECT_EQ(s.Encoding(), kEncodingUTF16);
  StringAppend(s, Str("!", kEncodingUTF8));
  EXPECT_EQ(Bytes(s), "\xC3\xA9!");
  EXPECT_EQ(s.Encoding(), kEncodingUTF8);
  StringAppendCString(s, "?");
  EXPECT_EQ(Bytes(s), "\xC3\xA9!?");
  EXPECT_EQ(s.Encoding(), kEncodingUTF8);
  MORVstring raw;
  // A C string has no encoding of its own: UTF-8 text above keeps its label, but with nothing
  // before it the result is undetermined.
  StringAppendCString(raw, "xy");
  EXPECT_EQ(raw.Encoding(), kEncodingUndetermined);
}

TEST(StringDerivations, Utf16OfUndeterminedBytesReadsThemAsTheSystemEncoding) {
  MORVstring raw = Str("abc", kEncodingUndetermined);
  MORVstring wide = StringToUtf16(raw);
  EXPECT_EQ(Bytes(wide), "a\0b\0c\0"s);
  EXPECT_EQ(raw.Encoding(), kEncodingUndetermined);
  // Unlike the conversion to UTF-16, this one hands undetermined bytes back as they are, in the
  // same record.
  EXPECT_EQ(StringToUtf8(raw).Record(), raw.Record());
  MORVstring utf8 = Str("\xC3\xA9", kEncodingUTF8);
  EXPECT_EQ(StringToUtf8(utf8).Record(), utf8.Record());
  EXPECT_EQ(Bytes(StringToUtf16(utf8)), "\xE9\0"s);
}

TEST(StringDerivations, TrimDupAndCodePoints) {
  EXPECT_EQ(Bytes(StringTrimBlanks(Str(" \tab c\t ", kEncodingASCII))), "ab c");
  // Blanks inside the text stay, and a text of blanks alone becomes the null record.
  EXPECT_EQ(StringTrimBlanks(Str(" \t ", kEncodingASCII)).Record(), nullptr);
  char* copy = StringDupBytes(Str("abc", kEncodingASCII));
  EXPECT_STREQ(copy, "abc");
  // The copy comes from an array new and belongs to the caller. An empty string gives null, not an
  // empty copy.
  delete[] copy;
  EXPECT_EQ(StringDupBytes(MORVstring()), nullptr);
  MORVstring e = StringFromCodePoint(0xE9);
  EXPECT_EQ(Bytes(e), "\xC3\xA9");
  EXPECT_EQ(e.Encoding(), kEncodingUTF8);
  // Beyond 0x10FFFF, the last Unicode code point, so there is nothing to encode.
  EXPECT_EQ(StringFromCodePoint(0x200000).Record(), nullptr);
}

}  // namespace
