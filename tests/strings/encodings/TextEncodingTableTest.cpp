/*
 * Checks the table that ties text encoding codes to code pages, names and list positions. Codes
 * are split into base and format, mapped to a code page and back, looked up as rows, and finally
 * used to convert a letter. The conversion tests depend on which code pages the system has, so
 * page 851 is left out of the loop and has a test of its own that may be skipped.
 */
#include "strings/encodings/TextEncodingTable.h"

#include <gtest/gtest.h>

#include <string>

#include "strings/encodings/EncodingConversion.h"
#include "strings/StringTestSupport.h"
#include "support/CaseName.h"

using namespace std::string_literals;

namespace {

TEST(TextEncodingTable, SplitsOnlyTheFormattedUnicodeCodes) {
  EncodingParts le = SplitEncodingCode(kEncodingUTF16LE);
  EXPECT_EQ(le.base, 0x0100u);
  EXPECT_EQ(le.format, 5u);
  EncodingParts sjis = SplitEncodingCode(kEncodingShiftJIS);
  EXPECT_EQ(sjis.base, kEncodingShiftJIS);
  EXPECT_EQ(sjis.format, 0u);
  EXPECT_EQ(SplitEncodingCode(0x04000100).base, 0x04000100u);  // UTF-7 has no split form
}

struct CodePageCase {
  const char* name;
  TextEncodingCode code;
  uint32_t format;
  bool accepted;
  uint32_t codePage;
};

class CodePages : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePages, EncodingToCodePage) {
  const CodePageCase& c = GetParam();
  uint32_t codePage = 0;
  EXPECT_EQ(EncodingToCodePage(codePage, c.code, 0, c.format), c.accepted);
  // A refused code is checked only by its return value; the 0 in those rows is never compared with
  // the output.
  if (c.accepted) EXPECT_EQ(codePage, c.codePage);
}

// The same code 0x0100 is accepted with format 0 and refused with format 3. A bare code page is
// written as kEncodingBareCodePage plus the page number, so adding 1251 gives page 1251, while
// adding nothing is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, CodePages,
    testing::Values(CodePageCase{"Utf16WithAFormatRefused", 0x0100, 3, false, 0},
                    CodePageCase{"Utf16", 0x0100, 0, true, 1200},
                    CodePageCase{"Utf32", kEncodingUTF32, 0, true, 12002},
                    CodePageCase{"Utf32BigEndian", kEncodingUTF32BE, 0, true, 12001},
                    CodePageCase{"Utf8", kEncodingUTF8, 0, true, 65001},
                    CodePageCase{"EucJp", kEncodingEucJp, 0, true, 900000},
                    CodePageCase{"Iso2022Jp", kEncodingIso2022Jp, 0, true, 900001},
                    CodePageCase{"UnknownCodeRefused", 0x0009, 0, false, 0},
                    CodePageCase{"Ascii", kEncodingASCII, 0, true, 20127},
                    CodePageCase{"Koi8R", 0x0A02, 0, true, 20866},
                    CodePageCase{"BareCodePage", kEncodingBareCodePage + 1251, 0, true, 1251},
                    CodePageCase{"BareCodePageZeroRefused", kEncodingBareCodePage, 0, false, 0}),
    CaseName());

TEST(TextEncodingTable, CodePageToEncodingPrefersOneCodePerPage) {
  EXPECT_EQ(CodePageToEncoding(1252), 0x0500u);
  EXPECT_EQ(CodePageToEncoding(932), kEncodingShiftJIS);
  // Page 1200 comes back as kEncodingUTF16LE, although the table above shows that 0x0100 maps to
  // that page too.
  EXPECT_EQ(CodePageToEncoding(1200), kEncodingUTF16LE);
  EXPECT_EQ(CodePageToEncoding(65001), kEncodingUTF8);
  EXPECT_EQ(CodePageToEncoding(20127), kEncodingASCII);
  EXPECT_EQ(CodePageToEncoding(10008), 0x0019u);
  // 65000 is 0xFDE8, which appears unchanged in the low half of the returned code.
  EXPECT_EQ(CodePageToEncoding(65000), 0xFFFFFDE8u);
}

// List positions start at 1, so 0 and 96 both give null while 95 is still a row. A code without an
// IANA name gives a null pointer, not an empty string.
TEST(TextEncodingTable, NamesAndListPlaces) {
  EXPECT_STREQ(IanaNameOfEncoding(0x0A02), "koi8-r");
  EXPECT_STREQ(FindEncodingRow(0x0A02)->internetName, "KOI8_R");
  EXPECT_EQ(IanaNameOfEncoding(0x0101), nullptr);
  EXPECT_EQ(EncodingRowAtListIndex(95)->code, kEncodingUTF32LE);
  EXPECT_EQ(EncodingRowAtListIndex(78)->code, 0x0500u);
  EXPECT_EQ(EncodingRowAtListIndex(0), nullptr);
  EXPECT_EQ(EncodingRowAtListIndex(96), nullptr);
}

// Every listed code page that names a Windows code page converts a letter
// both ways on this system.
TEST(TextEncodingTable, EveryListedCodePageConverts) {
  for (uint32_t index = 1; index <= kEncodingsCount; ++index) {
    const EncodingRow* row = EncodingRowAtListIndex(index);
    ASSERT_NE(row, nullptr) << index;
    if (row->codePage == 0 || row->codePage >= kCodePageEucJp) continue;
    if (row->codePage == 851) continue;  // checked apart below
    SCOPED_TRACE(row->charsetName);
    uint32_t codePage = 0;
    ASSERT_TRUE(EncodingToCodePage(codePage, row->code, 0, 0));
    // The s suffix keeps the zero byte, so the input is one whole UTF-16 unit, low byte first; a
    // plain C string would end after the A.
    MORVstring there = ConvertStringEncoding(row->code, Str("A\0"s, kEncodingUTF16));
    ASSERT_FALSE(there.IsEmpty());
    MORVstring back = ConvertStringEncoding(kEncodingUTF16, there);
    EXPECT_EQ(Bytes(back), "A\0"s);
  }
}

TEST(TextEncodingTable, DosGreekCodePage) {
  uint32_t codePage = 0;
  // A refusal here means that the system lacks the page, so the test is skipped instead of
  // failing.
  if (!EncodingToCodePage(codePage, 0x0411, 0, 0))
    GTEST_SKIP() << "this system has no code page 851";
  EXPECT_EQ(codePage, 851u);
  EXPECT_EQ(Bytes(ConvertStringEncoding(kEncodingUTF8, Str("A", 0x0411))), "A");
}

}  // namespace
