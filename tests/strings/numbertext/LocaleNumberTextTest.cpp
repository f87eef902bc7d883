#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <unicode/uloc.h>

#include "strings/LocaleObjectSupport.h"
#include "strings/NumberTextSupport.h"
#include "strings/numbertext/IntegerText.h"
#include "strings/textrules/TextOps.h"

namespace {

// ICU writes U+00A0 or U+202F before some currency signs; compare on the
// visible characters.
std::u16string Visible(std::u16string units) {
  for (char16_t& unit : units) {
    if (unit == u'\u00a0' || unit == u'\u202f') unit = u' ';
  }
  return units;
}

TEST(LocaleNumberText, WritesByTheLocale) {
  LocaleObject us("en_US");
  LocaleObject de("de_DE");
  ClearLastRaisedException();
  EXPECT_EQ(UnitsOf(Int32ToText(-1234567, us.Get())), u"-1,234,567");
  EXPECT_EQ(UnitsOf(Int64ToText(1234567, de.Get())), u"1.234.567");
  EXPECT_EQ(UnitsOf(UInt64ToText(INT64_MAX, us.Get())), u"9,223,372,036,854,775,807");
  EXPECT_EQ(UnitsOf(Double_ToText(1234.5, de.Get())), u"1.234,5");
  EXPECT_EQ(Visible(UnitsOf(Currency_ToText(12345000, us.Get()))), u"$1,234.50");
  EXPECT_EQ(Visible(UnitsOf(Currency_ToText(12345000, de.Get()))), u"1.234,50 €");
  EXPECT_EQ(RaisedSinceClear(), "");
}

TEST(LocaleNumberText, WritesPatterns) {
  LocaleObject de("de_DE");
  ClearLastRaisedException();
  EXPECT_EQ(UnitsOf(Int32_ToTextWithFormat(42, de.Get(), TextOf(u"0000").Buffer())), u"0042");
  EXPECT_EQ(UnitsOf(UInt8_ToTextWithFormat(200, de.Get(), TextOf(u"#,##0.00").Buffer())),
            u"200,00");
  EXPECT_EQ(UnitsOf(Double_ToTextWithFormat(1234.5, de.Get(), TextOf(u"#,##0.00").Buffer())),
            u"1.234,50");
  EXPECT_EQ(RaisedSinceClear(), "");
  EXPECT_EQ(Int32_ToTextWithFormat(1, de.Get(), TextOf(u"#.#.#;;;'").Buffer()), nullptr);
  EXPECT_EQ(RaisedSinceClear(), "Pelm.Core.InvalidArgumentException: Bad format");
}

TEST(LocaleNumberText, ReadsByTheLocale) {
  LocaleObject us("en_US");
  LocaleObject de("de_DE");
  ClearLastRaisedException();
  EXPECT_EQ(Int32FromText(TextOf(u"1,234").Buffer(), us.Get()), 1234);
  EXPECT_EQ(Int32FromText(TextOf(u"1.234").Buffer(), de.Get()), 1234);
  // The low bits of the parsed value, without a range test.
  EXPECT_EQ(Int8FromText(TextOf(u"300").Buffer(), us.Get()), 44);
  EXPECT_EQ(Double_FromText(TextOf(u"1.234,5").Buffer(), de.Get()), 1234.5);
  EXPECT_EQ(Currency_FromText(TextOf(u"$1,234.56").Buffer(), us.Get()), 12345600);
  EXPECT_EQ(RaisedSinceClear(), "");
}

TEST(LocaleNumberText, ParseFailuresRaiseTheIcuReason) {
  LocaleObject us("en_US");
  ClearLastRaisedException();
  EXPECT_EQ(Int32FromText(TextOf(u"abc").Buffer(), us.Get()), 0);
  EXPECT_EQ(RaisedSinceClear(), "RuntimeException: U_PARSE_ERROR");
  EXPECT_EQ(Double_FromText(TextOf(u"x1.5").Buffer(), us.Get()), 0.0);
  EXPECT_EQ(RaisedSinceClear(), "RuntimeException: U_PARSE_ERROR");
}

TEST(LocaleNumberText, ALocaleWithoutFormatterFallsBackOrRaises) {
  LocaleObject bare(static_cast<LocaleImp*>(nullptr));
  ClearLastRaisedException();
  EXPECT_EQ(UnitsOf(Int32ToText(-1234, bare.Get())), u"-1234");
  EXPECT_EQ(Int32FromText(TextOf(u"1234").Buffer(), bare.Get()), 1234);
  EXPECT_EQ(RaisedSinceClear(), "");
  EXPECT_EQ(Double_FromText(TextOf(u"1.5").Buffer(), bare.Get()), 0.0);
  EXPECT_EQ(RaisedSinceClear(), "RuntimeException: Formatter could not be initialized.");
}

// The raw locale's numbers come from its formatter, not the C-locale digits;
// its text rules are "en_US".
TEST(LocaleNumberText, TheRawLocaleHasAFormatter) {
  LocaleObject raw(RawLocaleImp());
  EXPECT_EQ(UnitsOf(Int32ToText(1234567, raw.Get())), u"1,234,567");
  EXPECT_STREQ(IcuLocaleIdOf(raw.Get()), "en_US");
}

TEST(LocaleTextRules, CompareAndCaseFollowTheLocaleObject) {
  LocaleObject sv("sv_SE");
  LocaleObject tr("tr_TR");
  Text aring = TextOf(u"\u00e5");
  Text z = TextOf(u"z");
  // Swedish sorts å after z; the default root order puts it before.
  EXPECT_EQ(RuntimeCompareTextWithOptions(aring.Buffer(), z.Buffer(), 1, sv.Get()), 1);
  LocaleObject root("");
  EXPECT_EQ(RuntimeCompareTextWithOptions(aring.Buffer(), z.Buffer(), 1, root.Get()), -1);
  EXPECT_EQ(UnitsOf(RuntimeTextUCase(TextOf(u"i").Buffer(), tr.Get())), u"\u0130");
  EXPECT_STREQ(IcuLocaleIdOf(root.Get()), uloc_getDefault()) << "the empty identifier";
}

}  // namespace
