/*
 * Checks how a StringRecord lies in memory, how its holders are counted, and how the MORVstring
 * handle shares, copies and compares records. An empty string has no record at all, so the null
 * pointer is a normal value throughout. Copied handles share one record and raise usageCount, and
 * a write through CharRefAt splits a shared record first. Misuse is reported rather than fatal: an
 * AssertionWatcher has to exist before the faulty call in order to collect its report.
 */
#include "strings/classic/StringRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "support/AssertionWatcher.h"
#include "support/CaseName.h"
#include "support/Framework.h"

namespace {

using LockFn = void (*)(StringRecord*);

struct LayoutCase {
  uint32_t length;
  // The length limited to 255, so 300 is stored as 255 and the byte alone cannot tell the two
  // apart.
  uint8_t lengthByte;
};

// GoogleTest finds this by argument-dependent lookup and prints the length instead of the struct's
// raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "length " << c.length; }

class RecordLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(RecordLayout, EvenTextSaturatedLengthByteAndFourZeroBytes) {
  std::string text(GetParam().length, 'x');
  MORVstring s = MORVstring::FromBytes(text.data(), GetParam().length, kEncodingASCII);
  StringRecord* r = s.Record();
  // Stops the test here, as the following lines read through r.
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->usageCount, 1u);
  EXPECT_EQ(r->variantBox, nullptr);
  EXPECT_EQ(r->reserved, 0u);
  // The text starts at an even address and the length byte sits directly before it, so buffer
  // itself is odd.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(r->Text()) % 2, 0u);
  EXPECT_EQ(r->buffer, r->Text() - 1);
  EXPECT_EQ(r->buffer[0], GetParam().lengthByte);
  EXPECT_EQ(0, std::memcmp(r->Text(), text.data(), text.size()));
  // Four zero bytes follow the text, enough to end it even when it is read in 4-byte units.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r->Text()[GetParam().length + i], 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Lengths, RecordLayout,
                         testing::Values(LayoutCase{1, 1}, LayoutCase{200, 200},
                                         LayoutCase{255, 255}, LayoutCase{300, 255}),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                           return "Length" + std::to_string(info.param.length);
                         });

TEST(StringRecord, NullIsTheEmptyAsciiString) {
  MORVstring empty;
  EXPECT_EQ(empty.ByteLength(), 0u);
  EXPECT_EQ(empty.Encoding(), kEncodingASCII);
  // The data pointer of an empty string is still readable and points to a zero byte, so callers
  // need no null check.
  EXPECT_EQ(empty.DataPtr()[0], 0);
  EXPECT_EQ(MORVstring("", kEncodingUTF8).Record(), nullptr);
  // A zero length wins over the text, and the requested encoding is lost because no record exists
  // to hold it.
  EXPECT_EQ(MORVstring::FromBytes("abc", 0, kEncodingUTF8).Record(), nullptr);
}

TEST(StringRecord, ExportedLockAndUnlockCountHolders) {
  auto lock = Framework::Export<LockFn>("RuntimeLockString");
  auto unlock = Framework::Export<LockFn>("RuntimeUnlockString");
  // Guards the calls below against a null function pointer if an export is not found.
  ASSERT_TRUE(lock && unlock);
  MORVstring s("abc", kEncodingASCII);
  lock(s.Record());
  EXPECT_EQ(s.Record()->usageCount, 2u);
  unlock(s.Record());
  EXPECT_EQ(s.Record()->usageCount, 1u);
  // Both exports have to accept null, because null is the empty string.
  lock(nullptr);
  unlock(nullptr);
}

TEST(StringRecord, OverReleaseIsReportedAndKeepsTheBlock) {
  StringRecord* r = StringRecordAlloc(3);
  // Forces the state of a record released once too often.
  r->usageCount = 0;
  AssertionWatcher watcher;
  StringRelease(r);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("usageCount"), std::string::npos);
  // The refused release left the block allocated, so it can still be written. Restoring one holder
  // lets the last release free it properly.
  r->usageCount = 1;
  StringRelease(r);
}

TEST(MORVstringHandle, CopiesShareAndMovesTransfer) {
  MORVstring a("abc", kEncodingUTF8);
  MORVstring b = a;
  EXPECT_EQ(a.Record(), b.Record());
  EXPECT_EQ(a.Record()->usageCount, 2u);
  // A move hands over the hold: the count stays 2 and the source becomes empty.
  MORVstring c = std::move(b);
  EXPECT_EQ(b.Record(), nullptr);
  EXPECT_EQ(a.Record()->usageCount, 2u);
  // Assigning an empty handle drops the old hold, taking the count from 2 to 1.
  c = MORVstring();
  EXPECT_EQ(a.Record()->usageCount, 1u);
}

TEST(MORVstringHandle, FromByteIsAsciiEvenForHighBytes) {
  MORVstring s = MORVstring::FromByte(0xE9);
  EXPECT_EQ(s.Encoding(), kEncodingASCII);
  // ByteAt returns a signed byte, so 0xE9 reads as -23 and the expected value needs the cast.
  EXPECT_EQ(s.ByteAt(0), static_cast<int8_t>(0xE9));
}

TEST(MORVstringHandle, WritingASharedRecordMakesAPrivateUndeterminedCopy) {
  MORVstring a("abc", kEncodingUTF8);
  MORVstring b = a;
  // Two handles hold the record, so the write goes to a new copy. That copy loses its encoding
  // label, while a keeps both its bytes and its label.
  b.CharRefAt(1) = 'X';
  EXPECT_STREQ(reinterpret_cast<const char*>(a.DataPtr()), "abc");
  EXPECT_STREQ(reinterpret_cast<const char*>(b.DataPtr()), "aXc");
  EXPECT_EQ(b.Encoding(), kEncodingUndetermined);
  a.CharRefAt(0) = 'Z';  // now unique: written in place, encoding kept
  EXPECT_EQ(a.Encoding(), kEncodingUTF8);
  EXPECT_EQ(a.ByteAt(0), 'Z');
}

TEST(MORVstringHandle, OutOfRangeWritesAreReportedAndTouchNoString) {
  AssertionWatcher watcher;
  MORVstring s("ab", kEncodingASCII);
  // Index 2 is one past "ab", where the terminating zero lies. Had the write reached it, the text
  // would no longer read as "ab".
  s.CharRefAt(2) = 'X';
  MORVstring empty;
  empty.CharRefAt(1) = 'X';
  EXPECT_EQ(watcher.Reports().size(), 2u);
  EXPECT_STREQ(reinterpret_cast<const char*>(s.DataPtr()), "ab");
  EXPECT_EQ(empty.Record(), nullptr);
}

TEST(MORVstringHandle, Utf16PointerOnlyForUtf16Text) {
  const uint16_t units[] = {'h', 'i'};
  MORVstring s;
  // The count is in 16-bit units, not bytes.
  s.AssignUtf16(units, 2);
  EXPECT_EQ(s.Encoding(), kEncodingUTF16);
  EXPECT_EQ(s.Utf16Ptr()[1], 'i');
  EXPECT_EQ(s.Utf16Ptr()[2], 0);
  AssertionWatcher watcher;
  // On other encodings the call reports, but still returns a pointer to a zero unit rather than
  // null.
  EXPECT_EQ(MORVstring("hi", kEncodingUTF8).Utf16Ptr()[0], 0);
  EXPECT_EQ(watcher.Reports().size(), 1u);
}

TEST(MORVstringHandle, SevenBitTest) {
  EXPECT_TRUE(MORVstring().IsSevenBit());
  EXPECT_TRUE(MORVstring("abc", kEncodingUTF8).IsSevenBit());
  EXPECT_FALSE(MORVstring("ab\xC3\xA9", kEncodingUTF8).IsSevenBit());
  // UTF-16 text fails whatever its bytes are: here both are below 0x80.
  EXPECT_FALSE(MORVstring("ab", kEncodingUTF16).IsSevenBit());
}

struct CompareCase {
  const char* name;
  const char* a;
  TextEncodingCode ea;
  const char* b;
  TextEncodingCode eb;
  int exactSign;
  int noCaseSign;
};

class HandleCompare : public testing::TestWithParam<CompareCase> {};

TEST_P(HandleCompare, SignOfExactAndCaseInsensitiveOrder) {
  const CompareCase& c = GetParam();
  MORVstring a(c.a, c.ea), b(c.b, c.eb);
  // Reduces each result to -1, 0 or 1, so the test relies on the sign and not on the size of the
  // difference.
  auto sign = [](int32_t v) { return (v > 0) - (v < 0); };
  EXPECT_EQ(sign(a.CompareExact(b)), c.exactSign);
  EXPECT_EQ(sign(a.CompareNoCase(b)), c.noCaseSign);
}

// In CaseOnly, 'a' is 0x61 and 'A' is 0x41, so the exact order is positive while the folded one is
// 0. In the last row both sides are é in different encodings, so they are equal only after
// conversion to a common one.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandleCompare,
    testing::Values(
        CompareCase{"EqualTexts", "abc", kEncodingASCII, "abc", kEncodingASCII, 0, 0},
        CompareCase{"Ordered", "abc", kEncodingASCII, "abd", kEncodingASCII, -1, -1},
        CompareCase{"CaseOnly", "abc", kEncodingASCII, "ABC", kEncodingASCII, 1, 0},
        CompareCase{"BothEmpty", "", kEncodingASCII, "", kEncodingUTF8, 0, 0},
        CompareCase{"UnifiedBeforeComparing", "\xE9", 0x0500, "\xC3\xA9", kEncodingUTF8, 0, 0}),
    CaseName());


struct NotEqualCase {
  const char* name;
  const char* string;  // nil: the nil String
  uint32_t length;     // the String's bytes, which may hold a zero byte
  const char* text;    // nil: a nil byte string
  bool differs;
};

class StringNotEqual : public testing::TestWithParam<NotEqualCase> {};

TEST_P(StringNotEqual, ComparesAsciiLettersFoldedAndEveryOtherByteExactly) {
  const NotEqualCase& c = GetParam();
  MORVstring string = c.string ? MORVstring::FromBytes(c.string, c.length, kEncodingUTF8) : MORVstring();
  EXPECT_EQ(StringNotEqualNoCase(string, c.text), c.differs);
}

// Null bytes differ from every string here, even the nil one, whereas empty bytes equal the nil
// string. "Ed\0it" counts as "Ed" despite its length of 5. '[' is 0x5B and '{' is 0x7B: they lie
// 0x20 apart just like the two cases of a letter, so folding has to test for letters first. The
// same distance separates A9 from 89.
INSTANTIATE_TEST_SUITE_P(
    Table, StringNotEqual,
    testing::Values(NotEqualCase{"letters in another case", "Edit", 4, "EDIT", false},
                    NotEqualCase{"nil string against empty bytes", nullptr, 0, "", false},
                    NotEqualCase{"nil string against nil bytes", nullptr, 0, nullptr, true},
                    NotEqualCase{"empty string against nil bytes", "", 0, nullptr, true},
                    NotEqualCase{"text against nil bytes", "Edit", 4, nullptr, true},
                    NotEqualCase{"a longer string", "Edits", 5, "edit", true},
                    NotEqualCase{"an inner zero ends the string", "Ed\0it", 5, "ED", false},
                    NotEqualCase{"a string cut at its zero byte is shorter", "Ed\0it", 5, "Edit", true},
                    NotEqualCase{"high bytes match exactly", "caf\xC3\xA9", 5, "CAF\xC3\xA9", false},
                    NotEqualCase{"high bytes are not folded", "\xC3\xA9", 2, "\xC3\x89", true},
                    NotEqualCase{"punctuation is not a letter", "[", 1, "{", true}),
    CaseName());

}  // namespace
