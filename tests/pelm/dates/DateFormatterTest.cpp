/*
 * Checks how dates are turned into text and parsed back, through Date_ToText and Date_FromText
 * and, in the last test, through DateFormatterImpICU directly. For named locales the expected text
 * is requested from ICU at run time, so the tests do not depend on the wording of its locale data.
 * The Raw locale, given as null or as an object made by the raw constructor, has one fixed pattern
 * and its own parsing rules. Text is written in the date's own zone, while text that names no zone
 * is parsed in the current one.
 */
#include <gtest/gtest.h>

#include <unicode/udat.h>

#include "core/exceptions/RuntimeException.h"
#include "pelm/dates/DateFormatterImpICU.h"
#include "pelm/dates/DateImpFactory.h"
#include "pelm/dates/DateTestSupport.h"

namespace {

class DateFormatterTest : public DateLayerTest {
 protected:

  Object Locale(const char* identifier) {
    Object locale = NewObjectOf("pelm.Core.Locale");
    PelmLocaleCtor(locale.get(), Text::FromUtf8(identifier).Buffer());
    return locale;
  }

  // Must stay above date_, whose initialiser uses it: members are initialised in the order they
  // are declared. Tokyo is not the current zone of these tests, so text written in the wrong zone
  // would show a different hour.
  Object tokyo_ = ZoneNamed(u"Asia/Tokyo");
  Object date_ = DateOf({2015, 6, 10, 14, 3, 5, 0}, tokyo_.get());
};

// ICU's own text of the instant in the locale, styles and zone.
std::u16string IcuFormatted(const char* locale, UDateFormatStyle dateStyle,
                            UDateFormatStyle timeStyle, const char16_t* zone, double millis) {
  UErrorCode status = U_ZERO_ERROR;
  // ICU takes the time style before the date style, the reverse of this helper's parameters. The
  // length -1 tells it that the zone name ends with a null.
  UDateFormat* format = udat_open(timeStyle, dateStyle, locale,
                                  reinterpret_cast<const UChar*>(zone), -1, nullptr, 0, &status);
  UChar units[512];
  int32_t length = udat_format(format, millis, units, 512, nullptr, &status);
  udat_close(format);
  return std::u16string(reinterpret_cast<const char16_t*>(units), static_cast<size_t>(length));
}

TEST_F(DateFormatterTest, EveryStylePairIsIcusTextInTheDatesZone) {
  // The position in this array is the style number passed to Date_ToText, from 0 for short to 4
  // for none, so the order must not change.
  const UDateFormatStyle styles[] = {UDAT_SHORT, UDAT_MEDIUM, UDAT_LONG, UDAT_FULL, UDAT_NONE};
  double millis = static_cast<double>(MillisOf(date_.get()));
  for (const char* name : {"en_US", "de_DE", "ja_JP", "ar_EG"}) {
    Object locale = Locale(name);
    for (int32_t dateStyle = 0; dateStyle < 5; ++dateStyle) {
      for (int32_t timeStyle = 0; timeStyle < 5; ++timeStyle) {
        EXPECT_EQ(UnitsOf(Date_ToText(date_.get(), locale.get(), dateStyle, timeStyle)),
                  IcuFormatted(name, styles[dateStyle], styles[timeStyle], u"Asia/Tokyo", millis))
            << name << " " << dateStyle << "/" << timeStyle;
      }
    }
    // Style numbers outside 0 to 4, here 9 and -1, fall back to medium.
    EXPECT_EQ(UnitsOf(Date_ToText(date_.get(), locale.get(), 9, -1)),
              IcuFormatted(name, UDAT_MEDIUM, UDAT_MEDIUM, u"Asia/Tokyo", millis));
  }
  ExpectNothingRaised();
}

TEST_F(DateFormatterTest, TheRawLocaleWritesTheFixedPatternInTheDatesZone) {
  EXPECT_EQ(UnitsOf(Date_ToText(date_.get(), nullptr, 1, 1)), u"2015-06-10 14:03:05");
  Object raw = NewObjectOf("pelm.Core.Locale");
  PelmLocaleRawCtor(raw.get());
  // An object made by the raw constructor accepts styles 3 and 0 and still writes the fixed
  // pattern. The null locale above is stricter: the pairs below raise, including one with style 7,
  // which gets no fallback to medium.
  EXPECT_EQ(UnitsOf(Date_ToText(date_.get(), raw.get(), 3, 0)), u"2015-06-10 14:03:05");
  ExpectNothingRaised();
  for (auto styles : {std::pair{0, 1}, std::pair{1, 4}, std::pair{7, 1}}) {
    EXPECT_EQ(Date_ToText(date_.get(), nullptr, styles.first, styles.second), nullptr);
    ExpectRaised("Pelm.Core.InvalidArgumentException",
                 "The Raw locale only accepts the Medium Date/Time format styles");
  }
}

TEST_F(DateFormatterTest, TheRawLocaleParsesItsThreeFormsInTheCurrentZone) {
  const struct {
    const char16_t* text;
    DateComponents fields;
  } cases[] = {
      {u"2015-06-10", {2015, 6, 10, 0, 0, 0, 0}},
      {u"2015-06-10 14:03", {2015, 6, 10, 14, 3, 0, 0}},
      {u"2015-06-10 14:03:05", {2015, 6, 10, 14, 3, 5, 0}},
  };
  for (const auto& c : cases) {
    Object date(Date_FromText(TextOf(c.text).Buffer(), nullptr));
    EXPECT_EQ(FieldsOf(date.get()), c.fields);
    // Comparing the instant as well as the fields catches a date that has the right fields in the
    // wrong zone.
    EXPECT_EQ(MillisOf(date.get()), IcuMillis(kPinnedZone, c.fields));
    Object zone(Date_TimeZone(date.get()));
    EXPECT_EQ(UnitsOf(TimeZone_Abbreviation(zone.get())), kPinnedZone);
  }
  ExpectNothingRaised();
  // Empty text is a parse error like any other, not a request for a default date.
  for (const char16_t* text : {u"10/06/2015", u""}) {
    EXPECT_EQ(Date_FromText(TextOf(text).Buffer(), nullptr), nullptr);
    ExpectRaised("RuntimeException",
                 "Parse error: date needs to be in the format of YYYY-MM-DD HH:MM or YYYY-MM-DD");
  }
}

TEST_F(DateFormatterTest, IcuLocalesParseLenientlyByEveryStylePair) {
  Object us = Locale("en_US");
  // Text with a short date and no time is accepted: 15 is read as 2015 and the time becomes
  // midnight.
  Object date(Date_FromText(TextOf(u"6/10/15").Buffer(), us.get()));
  EXPECT_EQ(FieldsOf(date.get()), (DateComponents{2015, 6, 10, 0, 0, 0, 0}));
  // The full time style includes the zone, so the Tokyo text leads back to the same instant
  // although the current zone differs. The date has no fraction of a second that the text could
  // lose.
  Text written = Text::Adopt(Date_ToText(date_.get(), us.get(), 3, 3));
  Object full(Date_FromText(written.Buffer(), us.get()));
  EXPECT_EQ(MillisOf(full.get()), MillisOf(date_.get()));
  ExpectNothingRaised();
  EXPECT_EQ(Date_FromText(TextOf(u"the tenth of June").Buffer(), us.get()), nullptr);
  ExpectRaised("RuntimeException", "Date is not in an accepted format for parsing");
}

TEST_F(DateFormatterTest, PatternsComeOutWholeOrAreRefused) {
  DateImpPtr date = DateImpFactory::FromComponents({2015, 6, 10, 14, 3, 5, 0},
                                                   DateImpFactory::ZoneFromName(TextOf(u"UTC")));
  DateFormatterImpICU formatter("en_US");
  // Long enough to overrun a small fixed buffer. The whole result is 3008 units: 4 for the year,
  // 3000 for the literal, 2 for the hour and 2 spaces.
  std::u16string literal(3000, u'x');
  ErrorOr<Text> whole = formatter.FormatWithPattern(*date, TextOf(u"yyyy '" + literal + u"' HH"));
  ASSERT_TRUE(whole.Valid());
  EXPECT_EQ(UnitsOf(whole.ValueRef()), u"2015 " + literal + u" 14");
  ErrorOr<Text> refused = formatter.FormatWithPattern(*date, TextOf(u"yyyy 'unbalanced"));
  ASSERT_FALSE(refused.Valid());
  // The failure arrives as an exception object inside the result, so its class and reason are read
  // from there instead of through ExpectRaised.
  RuntimeObject* badFormat = *refused.ErrorSlot();
  EXPECT_STREQ(badFormat->classPtr->name, "Pelm.Core.InvalidArgumentException");
  EXPECT_EQ(UnitsOf(RuntimeExceptionReasonGetter(badFormat)), u"Bad format");
}

}  // namespace
