/*
 * Runs the operations reached through GetStringOps and checks the bytes, encodings, counts and
 * positions they return. Str builds the input handles, whose records are lent to a call through
 * Record(), while new strings that come back are wrapped in Owned. Iterators are plain heap
 * objects instead, so the caller deletes them, and Walk does this once it has drained one.
 * CharStart takes byte offsets from 0, but InStr, NthField and NewCharIterator count from 1.
 */
#include "strings/classic/StringOps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "strings/StringTestSupport.h"
#include "support/CaseName.h"

namespace {

using namespace std::string_literals;

StringOps* Ops() { return GetStringOps(); }

TEST(StringOps, NewString) {
  // A length of -1 measures the text up to its zero byte. A length of 0 gives a null record, since
  // that is how an empty string is represented.
  MORVstring abc = Owned(Ops()->NewString("abc", kEncodingASCII, -1));
  EXPECT_EQ(Bytes(abc), "abc");
  EXPECT_EQ(abc.Encoding(), kEncodingASCII);
  EXPECT_EQ(Ops()->NewString("abc", kEncodingASCII, 0), nullptr);
  EXPECT_EQ(Ops()->NewString(nullptr, kEncodingASCII, -1), nullptr);
  // Null text with a positive length still yields a string of that many bytes; only the length is
  // checked here, not the contents.
  MORVstring blank = Owned(Ops()->NewString(nullptr, kEncodingUTF8, 4));
  EXPECT_EQ(blank.ByteLength(), 4u);
}

struct CharStartCase {
  const char* name;
  std::string text;
  TextEncodingCode encoding;
  // Both are byte offsets from 0: the one asked about, and the first byte of the character that
  // holds it.
  int32_t offset, expected;
};

class CharStarts : public testing::TestWithParam<CharStartCase> {};

TEST_P(CharStarts, CharStart) {
  MORVstring s = Str(GetParam().text, GetParam().encoding);
  EXPECT_EQ(Ops()->CharStart(s.Record(), GetParam().offset), GetParam().expected);
}

// In a C3 A9, offset 2 is a continuation byte, so the answer steps back to 1; with no lead byte at
// all it stops at 0. An offset past the end comes back unchanged. The wide forms round down to a
// whole unit, 3 to 2 and 6 to 4. In Shift JIS, offset 1 is a trail byte after 82 but a lead byte
// after a, hence 0 and 1. The s suffix keeps the zero bytes inside the literals.
INSTANTIATE_TEST_SUITE_P(
    Table, CharStarts,
    testing::Values(CharStartCase{"Utf8InsideSequence", "a\xC3\xA9", kEncodingUTF8, 2, 1},
                    CharStartCase{"Utf8AllContinuation", "\x80\x80\x80", kEncodingUTF8, 2, 0},
                    CharStartCase{"Utf8PastEnd", "ab", kEncodingUTF8, 7, 7},
                    CharStartCase{"Utf16", "a\0b\0"s, kEncodingUTF16, 3, 2},
                    CharStartCase{"Utf32", "a\0\0\0b\0\0\0"s, kEncodingUTF32, 6, 4},
                    CharStartCase{"Ascii", "abc", kEncodingASCII, 2, 2},
                    CharStartCase{"SjisTrailByte", "\x82\xA0", kEncodingShiftJIS, 1, 0},
                    CharStartCase{"SjisSingleByte", "a\x82\xA0", kEncodingShiftJIS, 1, 1}),
    CaseName());

TEST(StringOps, CopyBytesCutsPadsAndMeasures) {
  MORVstring abc = Str("abc", kEncodingASCII);
  char small[2], large[8];
  // Filling with x first makes the zero padding visible in the later comparison.
  std::memset(large, 'x', sizeof large);
  EXPECT_EQ(Ops()->CopyBytes(abc.Record(), small, 2, 0xFFFF), 2);
  EXPECT_EQ(std::string(small, 2), "ab");
  // The result is the length of the text, 3, not the 8 bytes written with padding.
  EXPECT_EQ(Ops()->CopyBytes(abc.Record(), large, 8, 0xFFFF), 3);
  EXPECT_EQ(std::string(large, 8), "abc\0\0\0\0\0"s);
  // A null buffer of size 0 only measures. Three ASCII characters need 6 bytes once converted to
  // UTF-16.
  EXPECT_EQ(Ops()->CopyBytes(abc.Record(), nullptr, 0, 0xFFFF), 3);
  EXPECT_EQ(Ops()->CopyBytes(abc.Record(), nullptr, 0, kEncodingUTF16), 6);
  std::memset(large, 'x', sizeof large);
  // A null string still clears the whole buffer, so no old bytes stay behind.
  EXPECT_EQ(Ops()->CopyBytes(nullptr, large, 8, kEncodingUTF16), 0);
  EXPECT_EQ(std::string(large, 8), std::string(8, '\0'));
}

TEST(StringOps, DataIfEncoding) {
  MORVstring utf8 = Str("ab", kEncodingUTF8);
  // 99 is a marker that shows whether the call wrote the length: a mismatched encoding sets it to
  // 0, a null record leaves it alone.
  int32_t length = 99;
  EXPECT_EQ(Ops()->DataIfEncoding(utf8.Record(), kEncodingASCII, &length), nullptr);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(Ops()->DataIfEncoding(utf8.Record(), kEncodingUTF8, &length), utf8.DataPtr());
  EXPECT_EQ(length, 2);
  length = 99;
  EXPECT_EQ(Ops()->DataIfEncoding(nullptr, kEncodingASCII, &length), nullptr);
  EXPECT_EQ(length, 99);
}

TEST(StringOps, ChrConvertsToARequestedEncoding) {
  MORVstring e = Owned(Ops()->Chr(0xE9, kEncodingUTF16));
  EXPECT_EQ(Bytes(e), "\xE9\0"s);
  // Position 2 counts characters: it gives the whole é, 0xE9, where a byte position would land on
  // C3.
  EXPECT_EQ(Ops()->AscAt(Str("a\xC3\xA9", kEncodingUTF8).Record(), 2), 0xE9);
}

// Takes ownership of the iterator and deletes it, so a caller must not use it afterwards. The
// iterator must not be null.
std::vector<uint32_t> Walk(StringCharIterator* it) {
  std::vector<uint32_t> codes;
  while (!it->AtEnd()) codes.push_back(it->Next());
  delete it;
  return codes;
}

TEST(StringOps, CharIterator) {
  MORVstring ab = Str("ab", kEncodingASCII);
  EXPECT_EQ(Walk(Ops()->NewCharIterator(ab.Record(), 1, -1)), (std::vector<uint32_t>{97, 98}));
  EXPECT_EQ(Walk(Ops()->NewCharIterator(ab.Record(), 2, -1)), (std::vector<uint32_t>{98}));
  EXPECT_EQ(Walk(Ops()->NewCharIterator(ab.Record(), 1, 1)), (std::vector<uint32_t>{97}));
  // A null string or a start past the end still gives a real iterator, one that is already at its
  // end.
  EXPECT_TRUE(Walk(Ops()->NewCharIterator(nullptr, 1, -1)).empty());
  EXPECT_TRUE(Walk(Ops()->NewCharIterator(ab.Record(), 5, -1)).empty());

  MORVstring mixed = Str("\xC3\xA9\xF0\x9F", kEncodingUTF8);  // é, then a cut sequence
  // The cut sequence gives one code from the bits present: F0 adds 0 and 9F adds 0x1F, so the
  // result is 0x1F.
  EXPECT_EQ(Walk(Ops()->NewCharIterator(mixed.Record(), 1, -1)),
            (std::vector<uint32_t>{0xE9, 0x1F}));
  // The literal is split because a hex escape would otherwise take in the following a. A
  // double-byte character comes out as lead times 256 plus trail, 0x82A0, and a lone lead byte as
  // itself.
  MORVstring sjis = Str("\x82\xA0" "a\x82", kEncodingShiftJIS);
  EXPECT_EQ(Walk(Ops()->NewCharIterator(sjis.Record(), 1, -1)),
            (std::vector<uint32_t>{0x82A0, 'a', 0x82}));
  // Three bytes make one and a half units; the last byte is still delivered, as 'B'.
  MORVstring odd = Str("A\0B"s, kEncodingUTF16);
  EXPECT_EQ(Walk(Ops()->NewCharIterator(odd.Record(), 1, -1)), (std::vector<uint32_t>{'A', 'B'}));

  StringCharIterator* it = Ops()->NewCharIterator(ab.Record(), 1, -1);
  // Peek does not advance, so repeated calls and the following Next agree.
  EXPECT_EQ(it->Peek(), 97u);
  EXPECT_EQ(it->Peek(), 97u);
  EXPECT_EQ(it->Next(), 97u);
  delete it;
}

// Callback for Split and SplitB; context must point to the vector that collects the fields.
void CollectField(void* context, StringRecord* field) {
  static_cast<std::vector<std::string>*>(context)->push_back(Bytes(MORVstring(field)));
}

// The search, case, field and replacement slots reach their operations: the
// character forms ignore case, the B forms do not.
TEST(StringOps, TextSlotsReachTheirOperations) {
  MORVstring s = Str("aXbxc", kEncodingUTF8), x = Str("x", kEncodingASCII);
  EXPECT_EQ(Ops()->InStr(s.Record(), x.Record(), 1), 2);
  EXPECT_EQ(Ops()->InStrB(s.Record(), x.Record(), 1), 4);
  EXPECT_EQ(Ops()->CountFields(s.Record(), x.Record()), 3);
  EXPECT_EQ(Ops()->CountFieldsB(s.Record(), x.Record()), 2);
  EXPECT_EQ(Bytes(Owned(Ops()->NthField(s.Record(), x.Record(), 2))), "b");
  EXPECT_EQ(Bytes(Owned(Ops()->NthFieldB(s.Record(), x.Record(), 1))), "aXb");
  MORVstring dash = Str("-", kEncodingASCII);
  EXPECT_EQ(Bytes(Owned(Ops()->Replace(s.Record(), x.Record(), dash.Record()))), "a-bxc");
  EXPECT_EQ(Bytes(Owned(Ops()->ReplaceAll(s.Record(), x.Record(), dash.Record()))), "a-b-c");
  EXPECT_EQ(Bytes(Owned(Ops()->ReplaceB(s.Record(), x.Record(), dash.Record()))), "aXb-c");
  EXPECT_EQ(Bytes(Owned(Ops()->ReplaceAllB(s.Record(), x.Record(), dash.Record()))), "aXb-c");
  std::vector<std::string> fields, bytesFields;
  Ops()->Split(s.Record(), x.Record(), CollectField, &fields);
  Ops()->SplitB(s.Record(), x.Record(), CollectField, &bytesFields);
  EXPECT_EQ(fields, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(bytesFields, (std::vector<std::string>{"aXb", "c"}));
  // Here s is the separator between the two parts. The 1 is not the number of parts, as both are
  // joined.
  StringRecord* parts[] = {x.Record(), dash.Record()};
  EXPECT_EQ(Bytes(Owned(Ops()->Join(RecordArrayItem, parts, 1, s.Record()))), "xaXbxc-");
  EXPECT_EQ(Bytes(Owned(Ops()->Uppercase(s.Record()))), "AXBXC");
  EXPECT_EQ(Bytes(Owned(Ops()->Lowercase(s.Record()))), "axbxc");
  EXPECT_EQ(Bytes(Owned(Ops()->Titlecase(s.Record()))), "Axbxc");
  MORVstring padded = Str(" a ", kEncodingASCII);
  // With the flags true and false, the leading space goes and the trailing one stays.
  EXPECT_EQ(Bytes(Owned(Ops()->Trim(padded.Record(), true, false))), "a ");
  MORVstring lower = Str("axbxc", kEncodingASCII);
  EXPECT_EQ(Ops()->Compare(s.Record(), lower.Record(), true, false), 0);
  EXPECT_NE(Ops()->Compare(s.Record(), lower.Record(), false, false), 0);
  EXPECT_NE(Ops()->CompareB(s.Record(), lower.Record()), 0);
  EXPECT_EQ(Ops()->ToText(s.Record()), nullptr);
}

}  // namespace
