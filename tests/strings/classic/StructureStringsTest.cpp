/*
 * Checks the exported functions that read and write strings in fixed-size fields of a raw byte
 * buffer, and the one that moves a hold from one record to another. Each function is fetched by
 * name and given one of the pointer types declared below, so those types have to match the exports
 * exactly. Fields are addressed by buffer, offset and size in bytes.
 */
#include "strings/classic/StructureStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "strings/StringTestSupport.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"
#include "support/Framework.h"

namespace {

using namespace std::string_literals;
using GetFn = StringRecord* (*)(const uint8_t*, int32_t, int32_t);
using SetFn = void (*)(uint8_t*, int32_t, int32_t, StringRecord*);
using ContentsFn = StringRecord* (*)(const uint8_t*, int32_t);

TEST(StructureStrings, GetDropsOnlyTrailingZeros) {
  const uint8_t field[] = {'#', 'a', 'b', 0, 'c', 0, 0, 0, 0};
  // Reads 8 bytes from offset 1: a, b, 0, c and four zeros. The inner zero stays and the trailing
  // ones go, and a field of zeros alone gives null.
  MORVstring s = Owned(Framework::Export<GetFn>("RuntimeGetStructureString")(field, 1, 8));
  EXPECT_EQ(Bytes(s), "ab\0c"s);
  EXPECT_EQ(s.Encoding(), kEncodingUndetermined);
  EXPECT_EQ(Framework::Export<GetFn>("RuntimeGetStructureString")(field, 5, 4), nullptr);
  // The contents call takes the first 4 bytes as they are, so its trailing zero survives.
  MORVstring all = Owned(Framework::Export<ContentsFn>("RuntimeGetStructureContents")(field, 4));
  EXPECT_EQ(Bytes(all), "#ab\0"s);
  EXPECT_EQ(Framework::Export<ContentsFn>("RuntimeGetStructureContents")(field, 0), nullptr);
}

struct SetCase {
  const char* name;
  const char* exportName;
  std::string text;
  TextEncodingCode encoding;
  int32_t size;
  std::string field;  // the 8-byte buffer afterwards, field at offset 2
};

class SetField : public testing::TestWithParam<SetCase> {};

TEST_P(SetField, CutsOrPadsTheField) {
  const SetCase& c = GetParam();
  uint8_t buffer[8];
  // The dots reveal any write outside the field.
  std::fill(buffer, buffer + 8, '.');
  MORVstring s = Str(c.text, c.encoding);
  Framework::Export<SetFn>(c.exportName)(buffer, 2, c.size, s.Record());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 8), c.field);
}

// The plain setter copies bytes as they are; the W setter converts to UTF-16 first. Size counts
// bytes in both: in WideCut, "abc" becomes 6 bytes and is cut at 3, in the middle of the second
// unit.
INSTANTIATE_TEST_SUITE_P(
    Table, SetField,
    testing::Values(
        SetCase{"Cut", "RuntimeSetStructureString", "abcdef", kEncodingASCII, 4, "..abcd.."},
        SetCase{"Padded", "RuntimeSetStructureString", "ab", kEncodingASCII, 4, "..ab\0\0.."s},
        SetCase{"BytesUnconverted", "RuntimeSetStructureString", "\xC3\xA9", kEncodingUTF8, 3,
                "..\xC3\xA9\0..."s},
        SetCase{"EmptyClears", "RuntimeSetStructureString", "", kEncodingASCII, 2, "..\0\0...."s},
        SetCase{"NoSizeNoWrite", "RuntimeSetStructureString", "ab", kEncodingASCII, 0, "........"},
        SetCase{"WideConverts", "RuntimeSetStructureWString", "\xC3\xA9", kEncodingUTF8, 4,
                "..\xE9\0\0\0.."s},
        SetCase{"WideCut", "RuntimeSetStructureWString", "abc", kEncodingASCII, 3, "..a\0b..."s}),
    CaseName());

TEST(StructureStrings, BadFieldAddressesAreReportedAndNothingIsWritten) {
  AssertionWatcher watcher;
  uint8_t buffer[4] = {'.', '.', '.', '.'};
  MORVstring s = Str("ab", kEncodingASCII);
  Framework::Export<SetFn>("RuntimeSetStructureString")(buffer, -1, 2, s.Record());
  Framework::Export<SetFn>("RuntimeSetStructureWString")(nullptr, 0, 2, s.Record());
  // One report per bad call, in call order; the lines below index both, so a wrong count must stop
  // the test.
  ASSERT_EQ(watcher.Reports().size(), 2u);
  EXPECT_NE(watcher.Reports()[0].find("offset >= 0"), std::string::npos);
  EXPECT_NE(watcher.Reports()[1].find("buf"), std::string::npos);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "....");
}

TEST(StructureStrings, LockUnlockStringsMovesOneCount) {
  using LockUnlockFn = void (*)(StringRecord*, StringRecord*);
  auto lockUnlock = Framework::Export<LockUnlockFn>("RuntimeLockUnlockStrings");
  MORVstring a = Str("a", kEncodingASCII), b = Str("b", kEncodingASCII);
  // The first record gains a hold and the second loses one. With the same record twice the count
  // has to end where it began, at 1.
  lockUnlock(a.Record(), a.Record());
  EXPECT_EQ(a.Record()->usageCount, 1u);
  lockUnlock(a.Record(), nullptr);
  EXPECT_EQ(a.Record()->usageCount, 2u);
  // Gives b a spare hold, since the next call takes one away while the handle still needs its own.
  // The counts then run 2, 1, 2 for b, and the final release drops the hold gained last.
  StringRetain(b.Record());
  lockUnlock(nullptr, b.Record());
  lockUnlock(b.Record(), a.Record());
  EXPECT_EQ(a.Record()->usageCount, 1u);
  EXPECT_EQ(b.Record()->usageCount, 2u);
  StringRelease(b.Record());
}

}  // namespace
