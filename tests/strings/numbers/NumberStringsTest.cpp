/*
 * Checks conversions between numbers and strings in both directions, mostly through exports looked
 * up by name. The signature given to each lookup must match the export, because the compiler
 * cannot check it. Tests of locale behaviour share a fixture that changes the user's own
 * separators, so they run only where that is allowed, and they call Use before the conversions
 * that depend on it.
 */
#include "strings/numbers/NumberStrings.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>

#include "strings/ExportStrings.h"
#include "support/UserSettings.h"

namespace {

using exports::Take;
using exports::Text;

StringRecord* StrDouble(double v) {
  return Framework::Export<StringRecord* (*)(double)>("StringStrDouble")(v);
}

TEST(StrExportTest, DoubleSingleAndCurrencyTextsAreUtf8) {
  exports::Taken d = Take(StrDouble(123456.789));
  // Seven significant digits are kept, so 123456.789 is rounded to one decimal.
  EXPECT_EQ(d.bytes, "123456.8");
  EXPECT_EQ(d.encoding, kEncodingUTF8);
  // 0.1f is slightly more than 0.1; the limited number of digits hides the difference.
  EXPECT_EQ(Text(Framework::Export<StringRecord* (*)(float)>("StringStrSingle")(0.1f)), "0.1");
  auto currency = Framework::Export<StringRecord* (*)(int64_t)>("StringStrCurrency");
  // Currency is a whole number of ten-thousandths: 12345678 / 10000 = 1234.5678. Zero is written
  // without decimals.
  EXPECT_EQ(Text(currency(12345678)), "1234.5678");
  EXPECT_TRUE(Take(currency(0)).bytes == "0");
}

TEST(ValExportTest, ReadsEveryEncodingThroughUtf8) {
  auto val = Framework::Export<double (*)(StringRecord*)>("StringVal");
  EXPECT_EQ(val(nullptr), 0);
  // The space is skipped, d marks an exponent as e does, and reading stops at the x: 2.5 * 10^3 =
  // 2500.
  EXPECT_EQ(val(exports::Ascii(" 2.5d3xyz").Record()), 2500);
  MORVstring utf16;
  const uint16_t units[] = {'-', '4', '2'};
  utf16.AssignUtf16(units, 3);
  EXPECT_EQ(val(utf16.Record()), -42);
  // ASCII and UTF-8 bytes are read as they are, a code page's through UTF-8.
  EXPECT_EQ(val(MORVstring::FromBytes("12.5\xC3\xA9", 6, kEncodingUTF8).Record()), 12.5);
  // 8E is the same accented letter in Mac Roman as C3 A9 in UTF-8; it ends the number in both
  // cases.
  EXPECT_EQ(val(MORVstring::FromBytes("12.5\x8E", 5, kEncodingMacRoman).Record()), 12.5);
  uint8_t invalid = 0;
  // "&h" starts a hexadecimal number. F gives 15, then G stops the reading and sets the flag, but
  // the value read so far is still returned.
  EXPECT_EQ(StringValParse(exports::Ascii("&hFG").Record(), &invalid), 15);
  EXPECT_EQ(invalid, 1);
}

TEST(CLongExportTest, ReadsTheAsciiForm) {
  auto clong = Framework::Export<int64_t (*)(StringRecord*)>("runCLong");
  EXPECT_EQ(clong(nullptr), 0);
  // Too large for 32 bits, so the value shows that the whole 64-bit range is used.
  EXPECT_EQ(clong(exports::Utf8("-9000000000").Record()), -9000000000LL);
  // "&b" starts a binary number; 2 is no binary digit, so only "10" is read.
  EXPECT_EQ(clong(exports::Ascii("&b102").Record()), 2);
}

// Sets the user locale's separators for one test and puts the old ones back.
class LocaleSeparatorsFixture : public testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so the user's settings are not touched
    // outside that entry.
    if (!InUserSettingsEntry()) GTEST_SKIP() << kChangesUserSettings;
  }
  void Use(const wchar_t* thousands, const wchar_t* decimal) {
    if (!locale_.Set(LOCALE_STHOUSAND, thousands) || !locale_.Set(LOCALE_SDECIMAL, decimal))
      GTEST_SKIP() << "the system keeps its locale separators";
  }

 private:
  UserLocaleItems locale_;
};

using FormatExportTest = LocaleSeparatorsFixture;

TEST_F(FormatExportTest, LocaleSeparatorsOnlyWhenAsked) {
  Use(L".", L",");
  auto format = Framework::Export<StringRecord* (*)(double, StringRecord*, uint8_t)>("StringFormat");
  MORVstring picture = exports::Ascii("#,##0.00");
  // The picture is written with comma and point in any locale; the last argument only decides
  // whether the output uses the locale's separators instead.
  EXPECT_EQ(Text(format(1234.5, picture.Record(), 1)), "1.234,50");
  exports::Taken plain = Take(format(1234.5, picture.Record(), 0));
  EXPECT_EQ(plain.bytes, "1,234.50");
  EXPECT_EQ(plain.encoding, kEncodingUTF8);
  // A null picture gives a null string, not an empty one.
  EXPECT_TRUE(Take(format(5, nullptr, 0)).null);
}

using CDblTest = LocaleSeparatorsFixture;

TEST_F(CDblTest, LocaleSeparatorsAreMappedBeforeReading) {
  auto cdbl = Framework::Export<double (*)(StringRecord*)>("runCDbl");
  EXPECT_EQ(cdbl(nullptr), 0);
  Use(L".", L",");
  // The thousands separator is dropped and the decimal one becomes a point: "1.234,5" is read as
  // 1234.5.
  EXPECT_EQ(cdbl(exports::Ascii("1.234,5").Record()), 1234.5);
  EXPECT_EQ(cdbl(exports::Ascii("1,5").Record()), 1.5);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(CStrOfDouble(1.5).DataPtr())), "1,5");
  // The decimal separator is the locale's, but no thousands are grouped, and seven digits are
  // kept.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(CStrOfDouble(1234.5678).DataPtr())),
            "1234,568");
  Use(L",", L".");
  // The text that gave 1.5 above now gives 15: the comma is the thousands separator here and is
  // dropped wherever it stands.
  EXPECT_EQ(cdbl(exports::Ascii("1,5").Record()), 15);
  EXPECT_EQ(cdbl(exports::Ascii("1,234.5").Record()), 1234.5);
}

// Uses the lowest signed and the highest unsigned value of each width. A wrong extension would
// show at once: the byte 255 taken as signed would print "-1".
TEST(StrExportTest, IntegersOfEveryWidth) {
  EXPECT_EQ(Text(Framework::Export<StringRecord* (*)(int8_t)>("StringStrInt8")(-128)), "-128");
  EXPECT_EQ(Text(Framework::Export<StringRecord* (*)(uint8_t)>("StringStrUInt8")(255)), "255");
  EXPECT_EQ(Text(Framework::Export<StringRecord* (*)(int16_t)>("StringStrInt16")(-32768)), "-32768");
  EXPECT_EQ(Text(Framework::Export<StringRecord* (*)(uint16_t)>("StringStrUInt16")(65535)), "65535");
  EXPECT_EQ(Text(Framework::Export<StringRecord* (*)(int32_t)>("StringStrInt32")(INT32_MIN)),
            "-2147483648");
  EXPECT_EQ(Text(Framework::Export<StringRecord* (*)(uint32_t)>("StringStrUInt32")(UINT32_MAX)),
            "4294967295");
  EXPECT_EQ(Text(Framework::Export<StringRecord* (*)(int64_t)>("StringStrInt64")(INT64_MIN)),
            "-9223372036854775808");
  EXPECT_EQ(Text(Framework::Export<StringRecord* (*)(uint64_t)>("StringStrUInt64")(UINT64_MAX)),
            "18446744073709551615");
}

TEST(FormatPictureTest, PictureInAnotherEncodingIsReadAsCharacters) {
  auto format = Framework::Export<StringRecord* (*)(double, StringRecord*, uint8_t)>("StringFormat");
  MORVstring picture;
  // The escaped character is one UTF-16 unit but three bytes in UTF-8, and the backslash must
  // cover all of them. 3.26 is rounded to "3.3".
  const uint16_t units[] = {'\\', 0x20AC, '#', '.', '0'};
  picture.AssignUtf16(units, 5);
  EXPECT_EQ(Text(format(3.26, picture.Record(), 0)), "\xE2\x82\xAC" "3.3");
  // UTF-8, ASCII and unlabelled pictures are read as their bytes, the others
  // converted first: the same characters give the same text either way.
  struct Case {
    const char* bytes;
    TextEncodingCode encoding;
  } cases[] = {{"\\\xC2\xA7#,##0.0", kEncodingUTF8},
               {"\\\xC2\xA7#,##0.0", kEncodingUndetermined},
               {"\\\xA4#,##0.0", kEncodingMacRoman}};
  for (const Case& c : cases) {
    MORVstring spec = MORVstring::FromBytes(c.bytes, uint32_t(strlen(c.bytes)), c.encoding);
    // The minus is missing because these pictures have no sign; the one below starts with "-" and
    // shows it.
    EXPECT_EQ(Text(format(-12345.67, spec.Record(), 0)), "\xC2\xA7" "12,345.7") << c.encoding;
  }
  EXPECT_EQ(Text(format(-12345.67, exports::Ascii("-\\$#,##0.0").Record(), 0)), "-$12,345.7");
}

}  // namespace
