/*
 * Covers integer text at each width from 8 to 64 bits, in decimal and in bases 2, 8 and 16,
 * through the runtime-facing functions. Parsing and formatting are table-driven: a case holds a
 * callable, and the test body clears the last exception, runs the callable and compares the result
 * and anything raised. Overflow wraps to the width, whereas an unusable character raises and gives
 * 0. Further tests cover locales, pattern arguments, exported aliases and a round trip through the
 * digit helpers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "strings/numbertext/IntegerDigits.h"
#include "strings/LocaleObjectSupport.h"
#include "strings/numbertext/IntegerText.h"
#include "strings/NumberTextSupport.h"
#include "support/CaseName.h"
#include "support/Framework.h"

namespace {

constexpr const char* kBadData = "Pelm.Core.BadDataException: ";
constexpr const char* kInvalid = "Pelm.Core.InvalidArgumentException: ";

// Every width's parse, widened to 64 bits so one table holds them all.
using Parse = std::function<int64_t(TextBuffer*)>;
// Binds a null locale, so the table exercises the plain decimal parser and needs no formatter.
template <typename T>
Parse Decimal(T (*fn)(TextBuffer*, RuntimeObject*)) {
  // Signed results are sign-extended and unsigned ones zero-extended. Only a 64-bit unsigned value
  // above INT64_MAX changes appearance: its maximum is listed as -1.
  return [fn](TextBuffer* t) { return static_cast<int64_t>(fn(t, nullptr)); };
}
template <typename T>
Parse Radix(T (*fn)(TextBuffer*)) {
  return [fn](TextBuffer* t) { return static_cast<int64_t>(fn(t)); };
}

// The name becomes part of the generated test name, so it has to be unique within the table and
// made of letters and digits.
struct ParseCase {
  const char* name;
  Parse parse;
  std::u16string text;
  int64_t expected;
  std::string raised;  // class and reason, "" when none
};

class IntegerFromText : public testing::TestWithParam<ParseCase> {};

TEST_P(IntegerFromText, WrapsOrRaisesTheReason) {
  const ParseCase& c = GetParam();
  ClearLastRaisedException();
  // This object holds the reference for the whole test; the parser gets only the raw buffer.
  Text text = TextOf(c.text);
  EXPECT_EQ(c.parse(text.Buffer()), c.expected);
  EXPECT_EQ(RaisedSinceClear(), c.raised);
  // Empty text may have no buffer, hence the guard. A count other than 1 would mean that the
  // parser kept or released a reference it does not own.
  if (text.Buffer()) EXPECT_EQ(text.Buffer()->count, 1u) << "the argument stays borrowed";
}

// The tail starts with the quote that closes the character, so callers pass it as "' is not ...".
std::string Bad(const char* prefix, const std::string& character, const char* tail) {
  return std::string(prefix) + "Character '" + character + tail;
}
const char* kNumber = "' is not a valid number";

// Wrapping keeps the low bits of the width: 300 is 0x12C and leaves 0x2C = 44 in 8 bits, and
// -32769 leaves 0x7FFF = 32767 in 16. The same holds for radix text, where octal 777 is 0x1FF and
// leaves 255. A minus is a sign only for signed types. The character outside the basic plane takes
// two UTF-16 units, but the message must show it whole, as four UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, IntegerFromText,
    testing::Values(
        ParseCase{"Int8Max", Decimal(Int8FromText), u"127", 127, ""},
        ParseCase{"Int8Wraps", Decimal(Int8FromText), u"128", -128, ""},
        ParseCase{"Int8Min", Decimal(Int8FromText), u"-128", -128, ""},
        ParseCase{"Int8LowBits", Decimal(Int8FromText), u"300", 44, ""},
        ParseCase{"UInt32Wraps", Decimal(UInt32FromText), u"4294967296", 0, ""},
        ParseCase{"Int64Wraps", Decimal(Int64FromText), u"9223372036854775808", INT64_MIN, ""},
        ParseCase{"UInt64Max", Decimal(UInt64FromText), u"18446744073709551615", -1, ""},
        ParseCase{"Int16NegativeWraps", Decimal(Int16FromText), u"-32769", 32767, ""},
        ParseCase{"MinusZero", Decimal(Int32FromText), u"-0", 0, ""},
        ParseCase{"LeadingZeros", Decimal(UInt16FromText), u"007", 7, ""},
        ParseCase{"Empty", Decimal(Int32FromText), u"", 0,
                  std::string(kInvalid) + "Empty text values are not valid integers."},
        ParseCase{"LoneMinus", Decimal(Int32FromText), u"-", 0,
                  std::string(kBadData) + "- must be followed by one or more digits."},
        ParseCase{"TwoMinus", Decimal(Int32FromText), u"--5", 0, Bad(kBadData, "-", kNumber)},
        ParseCase{"UnsignedMinus", Decimal(UInt32FromText), u"-1", 0, Bad(kBadData, "-", kNumber)},
        ParseCase{"Plus", Decimal(Int32FromText), u"+1", 0, Bad(kBadData, "+", kNumber)},
        ParseCase{"TrailingBlank", Decimal(Int8FromText), u"1 ", 0, Bad(kBadData, " ", kNumber)},
        ParseCase{"Grouping", Decimal(Int64FromText), u"1,000", 0, Bad(kBadData, ",", kNumber)},
        ParseCase{"OutsideBmp", Decimal(Int32FromText), u"1\U0001F600", 0,
                  Bad(kBadData, "\xF0\x9F\x98\x80", kNumber)},
        ParseCase{"HexBothCases", Radix(Int8FromHex), u"ff", -1, ""},
        ParseCase{"HexUpper", Radix(Int8FromHex), u"FF", -1, ""},
        ParseCase{"HexLowBits", Radix(UInt8FromHex), u"1FF", 255, ""},
        ParseCase{"SixteenOnes", Radix(Int16FromBinary), u"1111111111111111", -1, ""},
        ParseCase{"OctalLowBits", Radix(UInt8FromOctal), u"777", 255, ""},
        ParseCase{"Int64Hex", Radix(Int64FromHex), u"8000000000000000", INT64_MIN, ""},
        ParseCase{"HexEmpty", Radix(Int8FromHex), u"", 0,
                  std::string(kInvalid) + "Empty text values are not valid input."},
        ParseCase{"HexPrefix", Radix(Int32FromHex), u"0x1F", 0,
                  Bad(kBadData, "x", "' is not valid hex data")},
        ParseCase{"HexLetter", Radix(Int32FromHex), u"G", 0,
                  Bad(kBadData, "G", "' is not valid hex data")},
        ParseCase{"OctalDigit", Radix(Int32FromOctal), u"8", 0,
                  Bad(kBadData, "8", "' is not valid octal data")},
        ParseCase{"BinaryDigit", Radix(Int32FromBinary), u"102", 0,
                  Bad(kBadData, "2", "' is not valid binary data")}),
    CaseName());

TEST(IntegerFromText, NullHandleIsEmptyAlsoWithALocale) {
  ClearLastRaisedException();
  // The locale has no formatter, so getting the message about empty text shows that the text is
  // checked before a formatter is sought.
  LocaleObject bare(static_cast<LocaleImp*>(nullptr));
  RuntimeObject* locale = bare.Get();
  EXPECT_EQ(Int32FromText(nullptr, locale), 0);
  EXPECT_EQ(RaisedSinceClear(), std::string(kInvalid) + "Empty text values are not valid integers.");
}

struct FormatCase {
  const char* name;
  // A callable and not a finished result, because the table is built before the tests run; the
  // conversion must happen after the exception state has been cleared.
  std::function<TextBuffer*()> format;
  std::u16string expected;
};

class IntegerToText : public testing::TestWithParam<FormatCase> {};

TEST_P(IntegerToText, WritesTheDigits) {
  ClearLastRaisedException();
  EXPECT_EQ(UnitsOf(GetParam().format()), GetParam().expected);
  EXPECT_EQ(RaisedSinceClear(), "");
}

// The second argument of the radix functions is a minimum digit count. It pads with zeros but
// never cuts: 255 at minimum 1 stays "FF", and a negative minimum acts like none. Negative numbers
// show the bits of their width, so -128 in 8 bits is 0x80, octal 200.
INSTANTIATE_TEST_SUITE_P(
    Table, IntegerToText,
    testing::Values(
        FormatCase{"BinaryBare", [] { return Int8ToBinary(5, 0); }, u"101"},
        FormatCase{"BinaryPadded", [] { return Int8ToBinary(5, 8); }, u"00000101"},
        FormatCase{"ZeroIsOneDigit", [] { return UInt8ToHex(0, 0); }, u"0"},
        FormatCase{"ZeroPadded", [] { return UInt8ToHex(0, 3); }, u"000"},
        FormatCase{"NeverCut", [] { return UInt8ToHex(255, 1); }, u"FF"},
        FormatCase{"NegativeMinimum", [] { return UInt8ToHex(10, -4); }, u"A"},
        FormatCase{"Int8Pattern", [] { return Int8ToHex(-1, 0); }, u"FF"},
        FormatCase{"Int16Pattern", [] { return Int16ToHex(-2, 0); }, u"FFFE"},
        FormatCase{"Int32Ones", [] { return Int32ToBinary(-1, 0); }, std::u16string(32, u'1')},
        FormatCase{"Int64Octal", [] { return Int64ToOctal(-1, 0); },
                   u"1" + std::u16string(21, u'7')},
        FormatCase{"Int8MinOctal", [] { return Int8ToOctal(-128, 0); }, u"200"},
        FormatCase{"UInt64Hex", [] { return UInt64ToHex(UINT64_MAX, 0); }, std::u16string(16, u'F')},
        FormatCase{"Negative", [] { return Int32ToText(-5, nullptr); }, u"-5"},
        FormatCase{"Int64Min", [] { return Int64ToText(INT64_MIN, nullptr); },
                   u"-9223372036854775808"},
        FormatCase{"UInt64Max", [] { return UInt64ToText(UINT64_MAX, nullptr); },
                   u"18446744073709551615"},
        FormatCase{"UInt8", [] { return UInt8ToText(255, nullptr); }, u"255"}),
    CaseName());

TEST(IntegerToText, UnsignedAboveInt64MaxWithALocaleIsTooLarge) {
  LocaleObject bare(static_cast<LocaleImp*>(nullptr));
  RuntimeObject* locale = bare.Get();
  ClearLastRaisedException();
  // The largest signed value passes and is written as plain digits even though this locale has no
  // formatter.
  EXPECT_EQ(UnitsOf(UInt64ToText(INT64_MAX, locale)), u"9223372036854775807");
  EXPECT_EQ(RaisedSinceClear(), "");
  // 1ull << 63 is INT64_MAX + 1, the first value refused. The refusal depends on the locale:
  // without one, the table above writes even UINT64_MAX.
  EXPECT_EQ(UInt64ToText(1ull << 63, locale), nullptr);
  EXPECT_EQ(RaisedSinceClear(), "RuntimeException: Value is too large to format");
}

TEST(IntegerToText, PatternsNeedALocaleAFormatAndItsFormatter) {
  LocaleObject bare(static_cast<LocaleImp*>(nullptr));
  RuntimeObject* locale = bare.Get();
  Text format = TextOf(u"#,##0");
  // The cases also fix the order of the checks. The too-large case passes neither locale nor
  // format and still reports the size, so the size comes first; the missing format is reported for
  // a locale that has no formatter either, so the format is checked before the formatter.
  struct Case {
    const char* name;
    // The lambdas capture the locale and format by reference, which holds only because they are
    // called within this test.
    std::function<TextBuffer*()> format;
    std::string raised;
  } cases[] = {
      {"NilLocale", [&] { return Int32_ToTextWithFormat(1, nullptr, format.Buffer()); },
       std::string(kInvalid) + "Locale cannot be Nil."},
      {"NilFormat", [&] { return Int8_ToTextWithFormat(1, locale, nullptr); },
       std::string(kInvalid) + "Format cannot be empty."},
      {"TooLarge", [&] { return UInt64_ToTextWithFormat(1ull << 63, nullptr, nullptr); },
       "RuntimeException: Value is too large to format"},
      {"NoFormatter", [&] { return UInt64_ToTextWithFormat(5, locale, format.Buffer()); },
       "RuntimeException: Formatter could not be initialized."},
      {"DoubleNilLocale", [&] { return Double_ToTextWithFormat(1.5, nullptr, format.Buffer()); },
       std::string(kInvalid) + "Locale cannot be Nil."},
      {"SingleNilFormat", [&] { return Single_ToTextWithFormat(1.5f, locale, nullptr); },
       std::string(kInvalid) + "Format cannot be empty."},
  };
  for (const Case& c : cases) {
    ClearLastRaisedException();
    EXPECT_EQ(c.format(), nullptr) << c.name;
    EXPECT_EQ(RaisedSinceClear(), c.raised) << c.name;
  }
}

TEST(IntegerText, TheDllExportsTheIntegerAliases) {
  using Radix32 = uint32_t (*)(TextBuffer*);
  Text text = TextOf(u"FFFFFFFF");
  for (const char* name : {"IntegerFromHex", "UIntegerFromHex", "Int32FromHex"}) {
    Radix32 parse = Framework::Export<Radix32>(name);
    // An assertion that ends the test here, since the next statement calls through the pointer.
    ASSERT_NE(parse, nullptr) << name;
    // All three names are called with an unsigned 32-bit result, so the signed ones, whose value
    // would be -1, compare by the same bit pattern.
    EXPECT_EQ(parse(text.Buffer()), UINT32_MAX) << name;
  }
}

TEST(IntegerDigits, RadixTextReadsBackAtEveryWidth) {
  for (unsigned radix : {2u, 8u, 16u}) {
    for (uint64_t bits : {0ull, 1ull, 0x7Full, 0xDEADBEEFull, ~0ull}) {
      // Exactly enough for 64 binary digits and without room for a terminator, so the text has to
      // be delimited by pointers.
      char out[64];
      // The digits are written up to the end of the array and the returned pointer marks the first
      // one, so the text runs from there to out + 64.
      const char* first = RadixDigits(bits, radix, out);
      // The cast gives both iterators the same type, as the range constructor requires.
      std::u16string units(first, static_cast<const char*>(out + sizeof out));
      DigitsResult back = ParseRadixUnits(reinterpret_cast<const uint16_t*>(units.data()),
                                          units.size(), radix, 64);
      EXPECT_EQ(back.status, DigitsStatus::kOk);
      EXPECT_EQ(back.bits, bits) << radix;
    }
  }
}

}  // namespace
