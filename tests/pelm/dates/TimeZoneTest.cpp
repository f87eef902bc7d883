/*
 * Checks TimeZone objects made from a name, from an offset in seconds and from the current
 * default, mostly against what ICU answers for the same zone. A test makes a zone, reads its
 * identifier and offset, and in some cases builds a Date in it to see that fields and instant
 * follow the zone. The fixture pins ICU's default zone before each test, so the current zone has a
 * known name. Where a raise is expected, it is checked right after the call that causes it.
 */
#include <gtest/gtest.h>

#include "pelm/dates/DateTestSupport.h"

namespace {

class TimeZoneTest : public DateLayerTest {
 protected:
};

// ICU's own offset of the zone now: raw plus the daylight amount in effect.
int32_t IcuOffsetNow(const char16_t* zone) {
  UErrorCode status = U_ZERO_ERROR;
  UCalendar* calendar =
      ucal_open(reinterpret_cast<const UChar*>(zone), -1, "en_US", UCAL_GREGORIAN, &status);
  // A newly opened calendar stands at the present moment, so both fields are the ones in effect
  // now. In New York's summer they are -18000000 and 3600000 ms, which gives -14400 seconds.
  int32_t millis = ucal_get(calendar, UCAL_ZONE_OFFSET, &status) +
                   ucal_get(calendar, UCAL_DST_OFFSET, &status);
  ucal_close(calendar);
  return millis / 1000;
}

// A linked name such as US/Eastern must be resolved to the zone it points to, and a custom offset
// name is normalised to two-digit hours and minutes.
TEST_F(TimeZoneTest, NamesAndAliasesAnswerTheCanonicalIdentifier) {
  const struct {
    const char16_t* name;
    const char16_t* identifier;
  } cases[] = {
      {u"US/Eastern", u"America/New_York"},
      {u"UTC", u"Etc/UTC"},
      {u"Europe/Berlin", u"Europe/Berlin"},
      {u"GMT+1", u"GMT+01:00"},
  };
  for (const auto& c : cases) {
    Object zone = ZoneNamed(c.name);
    EXPECT_EQ(UnitsOf(TimeZone_Abbreviation(zone.get())), c.identifier);
  }
  ExpectNothingRaised();
}

TEST_F(TimeZoneTest, ADaylightSavingZoneAnswersTheOffsetInEffectWhenMade) {
  // Sydney has its daylight time in the opposite half of the year to the northern zones, and
  // Kolkata has none, so at any date both kinds of offset are covered.
  for (const char16_t* name : {u"America/New_York", u"Europe/Berlin", u"Australia/Sydney",
                               u"Asia/Kolkata"}) {
    Object zone = ZoneNamed(name);
    EXPECT_EQ(TimeZone_SecondsFromGMT(zone.get()), IcuOffsetNow(name));
  }
}

TEST_F(TimeZoneTest, RefusedNamesLeaveAZonelessObjectThatNothingTouches) {
  const std::u16string tooLong(2000, u'A');
  const struct {
    std::u16string name;
    const char* reason;
  } cases[] = {
      {u"", "Name cannot be empty"},
      {u"Nowhere/Special", "Bad Timezone name"},
      {tooLong, "Bad Timezone name"},
  };
  for (const auto& c : cases) {
    Object zone = ZoneNamed(c.name);
    ExpectRaised("Pelm.Core.InvalidArgumentException", c.reason);
    // The object survives its failed constructor, and its getters must answer null and 0.
    EXPECT_EQ(TimeZone_Abbreviation(zone.get()), nullptr);
    EXPECT_EQ(TimeZone_SecondsFromGMT(zone.get()), 0);
    // A TimeZone object without a zone inside is refused with the same exception as a nil
    // parameter.
    Object date = DateOf({2015, 6, 10, 0, 0, 0, 0}, zone.get());
    ExpectRaised("NilObjectException", "TimeZone param cannot be Nil");
    EXPECT_EQ(Date_Year(date.get()), 0);
  }
}

// An offset zone computes its fields at its offset, under "Etc/Unknown".
TEST_F(TimeZoneTest, AnOffsetZoneComputesAtItsOffset) {
  for (int32_t seconds : {3600, -19800, 3630, 0}) {
    Object zone = NewObjectOf("pelm.Core.TimeZone");
    TimeZone_ConstructorFromGMTOffset(zone.get(), seconds);
    EXPECT_EQ(UnitsOf(TimeZone_Abbreviation(zone.get())), u"Etc/Unknown");
    EXPECT_EQ(TimeZone_SecondsFromGMT(zone.get()), seconds);
    const DateComponents noon = {2015, 6, 10, 12, 0, 0, 0};
    Object date = DateOf(noon, zone.get());
    // Noon at offset 3600 is 11:00 UTC, so its instant lies 3600000 ms before noon UTC.
    EXPECT_EQ(MillisOf(date.get()), IcuMillis(u"Etc/UTC", noon) - seconds * 1000);
    Object again(Date_Add(date.get(), IntervalOf({}).get()));
    EXPECT_EQ(FieldsOf(again.get()), noon) << seconds;
  }
}

TEST_F(TimeZoneTest, ADateSharesItsZoneAndOutlivesTheTimeZoneObject) {
  Object date;
  {
    Object zone = ZoneNamed(u"Asia/Tokyo");
    date = DateOf({2015, 6, 10, 9, 0, 0, 0}, zone.get());
    Object shared(Date_TimeZone(date.get()));
    auto* made = FrameData<TimeZoneData>(kTimeZoneClass, zone.get());
    auto* answered = FrameData<TimeZoneData>(kTimeZoneClass, shared.get());
    EXPECT_EQ(made->zone.Get(), answered->zone.Get());
    // The zone itself is shared, not copied: one use each for the object made here, the one the
    // date answered, and the date.
    EXPECT_EQ(made->zone.UseCount(), 3) << "the TimeZone objects and the date";
  }
  // Both TimeZone objects are gone by now, so this works only through the date's own share of the
  // zone.
  Object later(Date_Add(date.get(), IntervalOf({0, 0, 0, 1, 0, 0, 0}).get()));
  EXPECT_EQ(Date_Hour(later.get()), 10);
  EXPECT_EQ(MillisOf(date.get()),
            IcuMillis(u"Asia/Tokyo", {2015, 6, 10, 9, 0, 0, 0}));
  Object zone(Date_TimeZone(later.get()));
  EXPECT_EQ(UnitsOf(TimeZone_Abbreviation(zone.get())), u"Asia/Tokyo");
}

TEST_F(TimeZoneTest, CurrentIsThePinnedZone) {
  Object zone(TimeZone_Current());
  EXPECT_EQ(UnitsOf(TimeZone_Abbreviation(zone.get())), kPinnedZone);
  EXPECT_EQ(TimeZone_SecondsFromGMT(zone.get()), IcuOffsetNow(kPinnedZone));
}

}  // namespace
