/*
 * Tests the ICU number formatter directly, without a locale object around it. Calls that take a
 * pattern or parse a text answer an ErrorOr, so each test checks Valid() before it reads the value
 * or the exception inside; the plain Format calls return the text itself. Currency amounts are
 * integers counted in ten-thousandths. Expected texts are literals where they are short and come
 * from IcuText where they are long.
 */
#include <gtest/gtest.h>

#include <string>

#include <unicode/unum.h>

#include "core/exceptions/ExceptionData.h"
#include "core/exceptions/RuntimeException.h"
#include "pelm/locale/NumberFormatterImpICU.h"
#include "pelm/core/PelmExceptions.h"
#include "strings/text/TextConversion.h"
#include "support/AssertionWatcher.h"

namespace {

std::u16string Units(const Text& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.Units()), text.Length());
}

Text TextOf(const char* utf8) { return Text::FromUtf8(utf8); }

// Adopt takes over the reference the getter returns, so the message is released when this function
// ends.
std::string MessageOf(RuntimeObject* exception) {
  MORVstring message = MORVstring::Adopt(RuntimeExceptionMessageGetter(exception));
  return std::string(reinterpret_cast<const char*>(message.DataPtr()), message.ByteLength());
}

TEST(NumberFormatterImpICU, UnsignedValuesUpToTheInt64MaximumAndPatterns) {
  NumberFormatterImpICU formatter("en_US");
  // The unsigned call takes values up to 2^63 - 1 without a report; values above that have their
  // own test below.
  EXPECT_EQ(Units(formatter.FormatUInt64(INT64_MAX)), u"9,223,372,036,854,775,807");
  EXPECT_EQ(Units(formatter.FormatInt64(INT64_MIN)), u"-9,223,372,036,854,775,808");
  ErrorOr<Text> padded = formatter.FormatUInt64WithPattern(7, TextOf("000"));
  ASSERT_TRUE(padded.Valid());
  EXPECT_EQ(Units(padded.ValueRef()), u"007");
  // 12345 is 1.2345E4, and the pattern keeps three fraction digits at most. The tie goes to the
  // even digit, which gives 1.234 and not 1.235.
  ErrorOr<Text> scientific = formatter.FormatDoubleWithPattern(12345.0, TextOf("0.###E0"));
  ASSERT_TRUE(scientific.Valid());
  EXPECT_EQ(Units(scientific.ValueRef()), u"1.234E4");
}

TEST(NumberFormatterImpICU, RefusedPatternsAndFailedParsesCarryTheirException) {
  NumberFormatterImpICU formatter("de_DE");
  // A second decimal point makes the pattern malformed. The exception comes back inside the
  // ErrorOr, and its class differs from the one a failed parse carries.
  ErrorOr<Text> refused = formatter.FormatDoubleWithPattern(1.0, TextOf("0.0.0"));
  ASSERT_FALSE(refused.Valid());
  RuntimeObject* badFormat = *refused.ErrorSlot();
  EXPECT_EQ(badFormat->classPtr, ExceptionClassOf(InvalidArgumentExceptionDecl()));
  EXPECT_EQ(MessageOf(badFormat), "Bad format");
  // A currency sign without digits can't be parsed, and the message is then the name of ICU's
  // error code.
  ErrorOr<int64_t> failed = formatter.ParseCurrency(TextOf("€"));
  ASSERT_FALSE(failed.Valid());
  RuntimeObject* parseError = *failed.ErrorSlot();
  EXPECT_EQ(parseError->classPtr, ExceptionClassOf(&gRuntimeExceptionDecl));
  EXPECT_EQ(MessageOf(parseError), "U_PARSE_ERROR");
}

TEST(NumberFormatterImpICU, CurrencyRoundsToTenThousandths) {
  NumberFormatterImpICU formatter("en_US");
  // 0.12345 times 10,000 is 1234.5, and 1235 is expected where rounding to even would give 1234.
  ErrorOr<int64_t> parsed = formatter.ParseCurrency(TextOf("$0.12345"));
  ASSERT_TRUE(parsed.Valid());
  EXPECT_EQ(parsed.ValueRef(), 1235);
  // The minus sign stands before the currency sign, and -2.50 times 10,000 gives -25000.
  ErrorOr<int64_t> negative = formatter.ParseCurrency(TextOf("-$2.50"));
  ASSERT_TRUE(negative.Valid());
  EXPECT_EQ(negative.ValueRef(), -25000);
}

// ICU's own text of the value in a format of the style, however long.
std::u16string IcuText(UNumberFormatStyle style, double value) {
  UErrorCode status = U_ZERO_ERROR;
  UNumberFormat* format = unum_open(style, nullptr, 0, "en_US", nullptr, &status);
  // Room enough for 1e300, which takes 301 digits and 100 separators, 401 units in all.
  UChar units[1024];
  int32_t length = unum_formatDouble(format, value, units, 1024, nullptr, &status);
  unum_close(format);
  return std::u16string(reinterpret_cast<const char16_t*>(units), static_cast<size_t>(length));
}

TEST(NumberFormatterImpICU, TextsLongerThanTheReservedBuffersComeOutWhole) {
  NumberFormatterImpICU formatter("en_US");
  std::u16string huge = Units(formatter.FormatDouble(1e300));
  EXPECT_GT(huge.size(), 64u);
  EXPECT_EQ(huge, IcuText(UNUM_DECIMAL, 1e300));
  // 12345678 ten-thousandths are 1234.5678, the value given to ICU as a double.
  EXPECT_EQ(Units(formatter.FormatCurrency(12345678)), IcuText(UNUM_CURRENCY, 1234.5678));
  // The quotes keep the literal's letters and comma from being read as pattern characters and are
  // dropped from the output. The minus sign goes in front of the whole pattern, literal included.
  ErrorOr<Text> quoted = formatter.FormatInt64WithPattern(-5, TextOf("'a long literal text, longer than 32 units' 0"));
  ASSERT_TRUE(quoted.Valid());
  EXPECT_EQ(Units(quoted.ValueRef()), u"-a long literal text, longer than 32 units 5");
}

TEST(NumberFormatterImpICU, SignedAndUnsignedValuesShareThePattern) {
  NumberFormatterImpICU formatter("de_DE");
  // The values fall below, and in 12345 above, the four digits the pattern asks for: 7 is padded
  // to 0007, while 12345 keeps all its digits.
  for (int64_t value : {0, 7, 42, 12345}) {
    ErrorOr<Text> signedText = formatter.FormatInt64WithPattern(value, TextOf("0000"));
    ErrorOr<Text> unsignedText =
        formatter.FormatUInt64WithPattern(static_cast<uint64_t>(value), TextOf("0000"));
    ASSERT_TRUE(signedText.Valid() && unsignedText.Valid());
    EXPECT_EQ(Units(signedText.ValueRef()), Units(unsignedText.ValueRef()));
  }
}

// Values above the Int64 range are the caller's fault: reported, then still
// written whole.
TEST(NumberFormatterImpICU, UnsignedValuesAboveTheInt64RangeAreReported) {
  NumberFormatterImpICU formatter("en_US");
  // Must exist before the calls below, since it collects the reports they make.
  AssertionWatcher watcher;
  // 2^63 is one more than the Int64 maximum, the smallest value that is reported. Read as signed
  // it would come out negative.
  EXPECT_EQ(Units(formatter.FormatUInt64(uint64_t{1} << 63)), u"9,223,372,036,854,775,808");
  ErrorOr<Text> patterned = formatter.FormatUInt64WithPattern(UINT64_MAX, TextOf("0"));
  ASSERT_TRUE(patterned.Valid());
  EXPECT_EQ(Units(patterned.ValueRef()), u"18446744073709551615");
  std::vector<std::string> reports = watcher.Reports();
  // One report for each of the two calls. The assertion stops the test before the indexing below
  // could run past the end.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].find("value <= std::numeric_limits<int64_t>::max()"), std::string::npos);
  EXPECT_NE(reports[0].find("9223372036854775808"), std::string::npos);
  EXPECT_NE(reports[1].find("18446744073709551615"), std::string::npos);
}

}  // namespace
