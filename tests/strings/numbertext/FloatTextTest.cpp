/*
 * Tests the conversions of doubles, singles and currency to and from UTF-16 text, mostly with a
 * null locale, which selects the plain built-in format. Failures are reported as a raised
 * exception beside a zero result, so the tests clear the last exception, make the call and then
 * read back what was raised. Currency is also tested one level lower, where a parser reports
 * validity through a flag instead of raising.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <limits>

#include "strings/numbertext/CurrencyText.h"
#include "strings/LocaleObjectSupport.h"
#include "strings/numbertext/IntegerText.h"
#include "strings/NumberTextSupport.h"

namespace {

TEST(FloatText, WritesSixDecimalsWithoutALocale) {
  EXPECT_EQ(UnitsOf(Double_ToText(1.5, nullptr)), u"1.500000");
  EXPECT_EQ(UnitsOf(Double_ToText(-0.25, nullptr)), u"-0.250000");
  EXPECT_EQ(UnitsOf(Single_ToText(0.1f, nullptr)), u"0.100000");
  EXPECT_EQ(UnitsOf(Double_ToText(0.0000015, nullptr)), u"0.000002") << "rounded, not cut";
  std::u16string largest = UnitsOf(Double_ToText(-DBL_MAX, nullptr));
  // 309 digits, the sign, the point and six decimals make 317.
  EXPECT_EQ(largest.size(), 317u) << "every digit of the largest magnitude";
  EXPECT_EQ(largest.substr(0, 5), u"-1797");
}

// The integer conversion answers where the digits fit in 63 bits; past that,
// and for subnormals, infinities and NaN, the general one does: both must give
// the general conversion's text.
TEST(FloatText, SixDecimalsAreTheGeneralConversionsOnBothSidesOfTheIntegerLimit) {
  // Six decimals mean scaling by 10^6, and the limit is 2^63 = 9223372036854775808. So
  // 9223372036854.775 lies just below it once scaled and 9223372036855.0 just above.
  const double values[] = {1234.5678, 0.0, -0.0, 0.0000005, -0.0000025, 2.675, 0.1,
                           9223372036854.775, 9223372036854.7758, 9223372036855.0, -1e15,
                           1e300, DBL_MIN, 5e-324, DBL_MAX, std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  for (double value : values) {
    char digits[320];
    char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6).ptr;
    // The iterator constructor widens each character to one UTF-16 unit, which is enough as the
    // digits, signs and names written here are ASCII.
    std::u16string expected(digits, end);
    EXPECT_EQ(UnitsOf(Double_ToText(value, nullptr)), expected) << value;
  }
}

TEST(FloatText, ReadsTheLeadingNumberWithoutALocale) {
  struct Case {
    std::u16string text;
    double expected;
  } cases[] = {{u"2.5e3", 2500}, {u"12abc", 12}, {u"abc", 0}, {u"-0.5", -0.5}};
  for (const Case& c : cases) {
    // Clearing for each case keeps an exception from an earlier one from being taken for this
    // one's.
    ClearLastRaisedException();
    EXPECT_EQ(Double_FromText(TextOf(c.text).Buffer(), nullptr), c.expected);
    EXPECT_EQ(RaisedSinceClear(), "");
  }
  EXPECT_EQ(Single_FromText(TextOf(u"0.1").Buffer(), nullptr), 0.1f);
}

TEST(FloatText, EmptyTextAndALocaleWithoutFormatterRaise) {
  ClearLastRaisedException();
  // A null handle stands for empty text, which raises, while "abc" above quietly reads as 0.
  EXPECT_EQ(Single_FromText(nullptr, nullptr), 0.0f);
  EXPECT_EQ(RaisedSinceClear(),
            "Pelm.Core.InvalidArgumentException: Empty text values are not valid doubles.");
  // This gives a locale that is not null yet has no implementation behind it, so the call leaves
  // the plain route and then finds no formatter.
  LocaleObject bare(static_cast<LocaleImp*>(nullptr));
  RuntimeObject* locale = bare.Get();
  EXPECT_EQ(Double_FromText(TextOf(u"1.5").Buffer(), locale), 0.0);
  EXPECT_EQ(RaisedSinceClear(), "RuntimeException: Formatter could not be initialized.");
}

TEST(CurrencyText, WritesTheShortestFraction) {
  // The value counts ten-thousandths and trailing zeros are dropped: 15000 / 10000 is 1.5, and
  // 10000 is 1 without a point.
  struct Case {
    int64_t value;
    std::u16string expected;
  } cases[] = {{15000, u"1.5"},  {10000, u"1"}, {5, u"0.0005"},   {0, u"0"},
               {-5, u"-0.0005"}, {-123456, u"-12.3456"},
               {INT64_MAX, u"922337203685477.5807"}, {INT64_MIN, u"-922337203685477.5808"}};
  for (const Case& c : cases) EXPECT_EQ(UnitsOf(Currency_ToText(c.value, nullptr)), c.expected);
}

TEST(CurrencyText, ParsesAndClampsWithAValidityFlag) {
  // The value and the flag are separate results: invalid text still yields what was read, so
  // "12abc" gives 12 and "1.23456" is cut, not rounded, to 1.2345. Overflow clamps to INT64_MAX or
  // -INT64_MAX. INT64_MIN is reached only by its exact text; one step further, ending in 5809,
  // gives -INT64_MAX.
  struct Case {
    const char* text;
    int64_t value;
    bool valid;
  } cases[] = {
      {"1.05", 10500, true},
      {"0.05", 500, true},
      {"12", 120000, true},
      {"-3.5", -35000, true},
      {" \t\r\n7", 70000, true},
      {"7 ", 70000, false},
      {"+7", 0, false},
      {".5", 5000, false},
      {"5.", 50000, false},
      {"1.23456", 12345, false},
      {"99999999999999999999", INT64_MAX, false},
      {"922337203685477.5808", INT64_MAX, false},
      {"-922337203685477.5807", -INT64_MAX, true},
      {"-922337203685477.5808", INT64_MIN, true},
      {"-922337203685477.5809", -INT64_MAX, false},
      {"abc", 0, false},
      {"12abc", 120000, false},
      {"", 0, false},
  };
  for (const Case& c : cases) {
    // Starting from the opposite of the expected flag makes the test fail if the parser does not
    // write it.
    bool valid = !c.valid;
    EXPECT_EQ(ParseCurrencyText(c.text, &valid), c.value) << c.text;
    EXPECT_EQ(valid, c.valid) << c.text;
  }
}

TEST(CurrencyText, FromTextRaisesForInvalidText) {
  ClearLastRaisedException();
  EXPECT_EQ(Currency_FromText(TextOf(u"-1.25").Buffer(), nullptr), -12500);
  EXPECT_EQ(RaisedSinceClear(), "");
  // Unlike the parser below it, this function returns no partial value: invalid text gives 0 and
  // raises.
  EXPECT_EQ(Currency_FromText(TextOf(u"1.2.3").Buffer(), nullptr), 0);
  EXPECT_EQ(RaisedSinceClear(), "Pelm.Core.BadDataException: The text is not a valid currency.");
  ClearLastRaisedException();
  EXPECT_EQ(Currency_FromText(nullptr, nullptr), 0);
  EXPECT_EQ(RaisedSinceClear(),
            "Pelm.Core.InvalidArgumentException: Empty text values are not valid currency.");
}

TEST(CurrencyText, EveryWrittenValueReadsBack) {
  for (int64_t value : {INT64_MIN, INT64_MIN + 1, int64_t{-1}, int64_t{0}, int64_t{123456789},
                        INT64_MAX}) {
    // The longest text, "-922337203685477.5808", takes 21 characters and a terminating zero. The
    // zero is needed because the parser is given no length.
    char text[24];
    FormatCurrencyPlain(value, text);
    bool valid = false;
    EXPECT_EQ(ParseCurrencyText(text, &valid), value) << text;
    EXPECT_TRUE(valid) << text;
  }
}

}  // namespace
