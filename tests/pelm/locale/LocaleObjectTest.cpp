/*
 * Checks the functions behind the locale object against ICU itself, so most expected texts are
 * computed at run time instead of being written out. A test allocates an object with NewLocale,
 * runs PelmLocaleCtor with an identifier or PelmLocaleRawCtor on it, and then reads it through the
 * getters. IcuSymbol and IcuInt64 give the texts to compare with. Refusals are looked for with
 * ExpectRaised, and several tests end by making sure that nothing was raised.
 */
#include <gtest/gtest.h>

#include <unicode/uloc.h>
#include <unicode/unum.h>

#include "pelm/dates/DateTestSupport.h"
#include "strings/numbertext/IntegerText.h"

namespace {

class LocaleObjectTest : public LayerTest {
 protected:
  // Allocates without running a constructor, so a test can choose the constructor or finalize an
  // object that never had one.
  static Object NewLocale() { return NewObjectOf("pelm.Core.Locale"); }
  static Object Locale(const std::u16string& identifier) {
    Object locale = NewLocale();
    PelmLocaleCtor(locale.get(), TextOf(identifier).Buffer());
    return locale;
  }
};

// The currency style matters here, because the monetary symbols are the ones under test. ICU
// returns the length without a terminator, so the string is built from that count.
std::u16string IcuSymbol(const char* locale, UNumberFormatSymbol symbol) {
  UErrorCode status = U_ZERO_ERROR;
  UNumberFormat* format = unum_open(UNUM_CURRENCY, nullptr, 0, locale, nullptr, &status);
  UChar units[64];
  int32_t length = unum_getSymbol(format, symbol, units, 64, &status);
  unum_close(format);
  return std::u16string(reinterpret_cast<const char16_t*>(units), static_cast<size_t>(length));
}

std::u16string IcuInt64(const char* locale, int64_t value) {
  UErrorCode status = U_ZERO_ERROR;
  UNumberFormat* format = unum_open(UNUM_DECIMAL, nullptr, 0, locale, nullptr, &status);
  UChar units[64];
  int32_t length = unum_formatInt64(format, value, units, 64, nullptr, &status);
  unum_close(format);
  return std::u16string(reinterpret_cast<const char16_t*>(units), static_cast<size_t>(length));
}

TEST_F(LocaleObjectTest, IdentifiersAnswerIcusCanonicalForm) {
  std::u16string defaultName;
  // Locale names are plain ASCII, so widening them char by char loses nothing. An empty identifier
  // is expected to select this default.
  for (const char* c = uloc_getDefault(); *c; ++c) defaultName += static_cast<char16_t>(*c);
  const struct {
    std::u16string given, identifier;
  } cases[] = {{u"en_us", u"en_US"}, {u"de-de", u"de_DE"}, {u"", defaultName}};
  for (const auto& c : cases) {
    Object locale = Locale(c.given);
    EXPECT_EQ(UnitsOf(PelmLocaleGetIdentifier(locale.get())), c.identifier);
  }
  ExpectNothingRaised();
}

TEST_F(LocaleObjectTest, RefusedIdentifiersRaiseAndLeaveNilTexts) {
  // This makes 3 + 130 = 133 units, refused for its length, while the other case is refused for a
  // keyword without a value.
  const std::u16string tooLong = u"en_" + std::u16string(130, u'x');
  for (const std::u16string& given : {std::u16string(u"en@x="), tooLong}) {
    Object locale = Locale(given);
    ExpectRaised("UnsupportedOperationException",
                 std::string(given.begin(), given.end()) + " is not a valid locale");
    // The object outlives the refusal, and its getters must answer null without an implementation
    // behind them.
    EXPECT_EQ(PelmLocaleGetIdentifier(locale.get()), nullptr);
    EXPECT_EQ(PelmLocaleGetCurrencySymbol(locale.get()), nullptr);
    EXPECT_EQ(PelmLocaleGetDecimalSeparator(locale.get()), nullptr);
    EXPECT_EQ(PelmLocaleGetGroupingSeparator(locale.get()), nullptr);
  }
}

TEST_F(LocaleObjectTest, SymbolsAreTheMonetaryOnesOfIcu) {
  for (const char* name : {"de_DE", "de_CH", "en_IN", "fr_FR"}) {
    // The range takes exactly five characters, so a name added to the list must have that length.
    Object locale = Locale(std::u16string(name, name + 5));
    EXPECT_EQ(UnitsOf(PelmLocaleGetCurrencySymbol(locale.get())),
              IcuSymbol(name, UNUM_CURRENCY_SYMBOL));
    EXPECT_EQ(UnitsOf(PelmLocaleGetDecimalSeparator(locale.get())),
              IcuSymbol(name, UNUM_MONETARY_SEPARATOR_SYMBOL));
    EXPECT_EQ(UnitsOf(PelmLocaleGetGroupingSeparator(locale.get())),
              IcuSymbol(name, UNUM_MONETARY_GROUPING_SEPARATOR_SYMBOL));
  }
  // Fixed values, so the test doesn't rest only on comparing ICU with ICU.
  Object de = Locale(u"de_DE");
  EXPECT_EQ(UnitsOf(PelmLocaleGetDecimalSeparator(de.get())), u",");
  EXPECT_EQ(UnitsOf(PelmLocaleGetGroupingSeparator(de.get())), u".");
}

TEST_F(LocaleObjectTest, TheRawLocaleAndFinalizing) {
  Object raw = NewLocale();
  PelmLocaleRawCtor(raw.get());
  EXPECT_EQ(UnitsOf(PelmLocaleGetIdentifier(raw.get())), u"raw");
  EXPECT_EQ(PelmLocaleGetCurrencySymbol(raw.get()), nullptr);
  EXPECT_EQ(PelmLocaleGetDecimalSeparator(raw.get()), nullptr);
  EXPECT_EQ(PelmLocaleGetGroupingSeparator(raw.get()), nullptr);
  PelmLocaleFinalize(raw.get());
  // A second raw object made after the first was finalized shows that finalizing doesn't tear down
  // what raw locales share.
  Object again = NewLocale();
  PelmLocaleRawCtor(again.get());
  EXPECT_EQ(UnitsOf(PelmLocaleGetIdentifier(again.get())), u"raw") << "the raw locale lives on";
  // No constructor ran here, so finalizing has to cope with an object that holds no
  // implementation.
  Object never = NewLocale();
  PelmLocaleFinalize(never.get());
  Object built = Locale(u"fr_FR");
  PelmLocaleFinalize(built.get());
  EXPECT_EQ(LocaleImpOf(built.get()), nullptr);
  EXPECT_EQ(PelmLocaleGetIdentifier(built.get()), nullptr);
  ExpectNothingRaised();
}

TEST_F(LocaleObjectTest, EveryFormatterRequestMakesANewFormatter) {
  Object de = Locale(u"de_DE");
  for (LocaleImp* imp : {LocaleImpOf(de.get()), RawLocaleImp()}) {
    SharedRef<DateFormatter> first = imp->MakeDateFormatter();
    SharedRef<DateFormatter> second = imp->MakeDateFormatter();
    // Both formatters are still held, so differing pointers can't come from reused memory. A count
    // of 1 shows that the locale keeps no reference to what it hands out.
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(first.UseCount(), 1);
    EXPECT_NE(imp->MakeNumberFormatter().Get(), nullptr);
  }
}

TEST_F(LocaleObjectTest, NumberTextFollowsLocaleObjectsCompiledCodeMakes) {
  Object de = Locale(u"de_DE");
  EXPECT_EQ(UnitsOf(Int64ToText(-1234567, de.get())), IcuInt64("de_DE", -1234567));
  EXPECT_EQ(Int64FromText(TextOf(IcuInt64("de_DE", 7654321)).Buffer(), de.get()), 7654321);
  Object raw = NewLocale();
  PelmLocaleRawCtor(raw.get());
  // The raw locale calls itself "raw", yet its numbers are written as ICU writes them for
  // en_POSIX_US.
  EXPECT_EQ(UnitsOf(Int64ToText(-1234567, raw.get())), IcuInt64("en_POSIX_US", -1234567));
  ExpectNothingRaised();
}

}  // namespace
