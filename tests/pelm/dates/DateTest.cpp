/*
 * Tests dates and intervals as calendar values: building them from components or seconds, adding
 * and subtracting, and answering for null arguments. Components are written in the order year,
 * month, day, hour, minute, second, nanosecond, and the same struct carries the counts of an
 * interval. Fields and instants are checked separately, because a date may keep fields that its
 * calendar normalises differently. The fixed expectations rely on the pinned zone and its
 * daylight-time changes.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "pelm/dates/DateImpFactory.h"
#include "pelm/dates/DateTestSupport.h"

namespace {

class DateTest : public DateLayerTest {
 protected:
  Object zone_ = ZoneNamed(kPinnedZone);
};

// The fields are kept as given; the instant is the calendar's normalised one.
TEST_F(DateTest, ComponentsAreKeptAsGivenWhileTheInstantIsNormalised) {
  // Month 13 rolls into January 2016 and 30 February becomes 2 March, day 31 + 28 + 2 = 61 of the
  // year. Month -3 does not count backwards; it is taken as January. Nanoseconds are cut to whole
  // milliseconds, so 1234567 becomes 1000000. Days of the week run from 1 for Sunday, which makes
  // Friday 1 January 2016 a 6.
  struct Case {
    DateComponents given;
    DateComponents instant;  // in the pinned zone
    int32_t dayOfWeek, dayOfYear;
  } cases[] = {
      {{2015, 13, 1, 0, 0, 0, 0}, {2016, 1, 1, 0, 0, 0, 0}, 6, 1},
      {{2015, 2, 30, 8, 0, 0, 0}, {2015, 3, 2, 8, 0, 0, 0}, 2, 61},
      {{2015, -3, 10, 0, 0, 0, 0}, {2015, 1, 10, 0, 0, 0, 0}, 7, 10},
      {{2015, 6, 10, 14, 3, 5, 1234567}, {2015, 6, 10, 14, 3, 5, 1000000}, 4, 161},
  };
  for (const Case& c : cases) {
    Object date = DateOf(c.given, zone_.get());
    EXPECT_EQ(FieldsOf(date.get()), c.given);
    EXPECT_EQ(MillisOf(date.get()), IcuMillis(kPinnedZone, c.instant))
        << c.given;
    EXPECT_EQ(Date_DayOfWeek(date.get()), c.dayOfWeek) << c.given;
    EXPECT_EQ(Date_DayOfYear(date.get()), c.dayOfYear) << c.given;
    // A sum reads every field back from the calendar.
    Object same = Object(Date_Add(date.get(), IntervalOf({}).get()));
    EXPECT_EQ(FieldsOf(same.get()), c.instant);
  }
  // Month 0 leaves nothing to keep: the fields are read from the calendar.
  Object january = DateOf({2015, 0, 10, 0, 0, 0, 0}, zone_.get());
  EXPECT_EQ(FieldsOf(january.get()), (DateComponents{2015, 1, 10, 0, 0, 0, 0}));
}

TEST_F(DateTest, ADateFromSecondsCanBeAddedToBeforeItsFieldsAreRead) {
  Object date = NewObjectOf("pelm.Core.Date");
  double seconds = IcuMillis(kPinnedZone, {2015, 6, 10, 14, 3, 5, 0}) / 1000.0;
  Date_ConstructorFromSeconds(date.get(), seconds, zone_.get());
  // The sum is taken before any field of date is read, so adding must work from the instant alone.
  // The last check shows that the original date is left unchanged.
  Object next(Date_Add(date.get(), IntervalOf({0, 0, 1, 0, 0, 0, 0}).get()));
  EXPECT_EQ(FieldsOf(next.get()), (DateComponents{2015, 6, 11, 14, 3, 5, 0}));
  EXPECT_EQ(FieldsOf(date.get()), (DateComponents{2015, 6, 10, 14, 3, 5, 0}));
}

// Every count carries into the larger fields, in the pinned zone, which
// changes to daylight time at 2015-03-08 02:00 and back at 2015-11-01 02:00.
TEST_F(DateTest, AddingCarriesIntoLargerFields) {
  // One month after 31 January is clamped to 28 February. On 8 March, one hour after 01:30 is
  // 03:30, because the hour from 02:00 is skipped, yet a day added to noon on the 7th still gives
  // noon. On 1 November the hour from 01:00 occurs twice, so four hours after 23:00 is 02:00, not
  // 03:00.
  struct Case {
    DateComponents start, interval, sum;
  } cases[] = {
      {{2015, 5, 10, 0, 0, 0, 0}, {0, 13, 0, 0, 0, 0, 0}, {2016, 6, 10, 0, 0, 0, 0}},
      {{2015, 1, 31, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}, {2015, 2, 28, 0, 0, 0, 0}},
      {{2015, 5, 31, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0}, {2015, 6, 1, 0, 0, 0, 0}},
      {{2015, 12, 31, 23, 59, 59, 0}, {0, 0, 0, 0, 0, 1, 0}, {2016, 1, 1, 0, 0, 0, 0}},
      {{2016, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, -1000000}, {2015, 12, 31, 23, 59, 59, 999000000}},
      {{2015, 3, 8, 1, 30, 0, 0}, {0, 0, 0, 1, 0, 0, 0}, {2015, 3, 8, 3, 30, 0, 0}},
      {{2015, 3, 7, 12, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0}, {2015, 3, 8, 12, 0, 0, 0}},
      {{2015, 10, 31, 23, 0, 0, 0}, {0, 0, 0, 4, 0, 0, 0}, {2015, 11, 1, 2, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Object start = DateOf(c.start, zone_.get());
    Object interval = IntervalOf(c.interval);
    Object sum(Date_Add(start.get(), interval.get()));
    EXPECT_EQ(FieldsOf(sum.get()), c.sum) << c.start << " + " << c.interval;
    Object back(Date_SubtractInterval(sum.get(), interval.get()));
    // Intervals with months are left out because clamping cannot be undone: 31 January plus a
    // month is 28 February, and a month back from there is 28 January.
    if (c.interval.month == 0) EXPECT_EQ(FieldsOf(back.get()), c.start) << c.sum;
  }
}

TEST_F(DateTest, AddingTheDifferenceOfTwoDatesToTheSecondGivesTheFirst) {
  // Chosen for month ends, a leap day and both changes of daylight time: 02:30 is missing on 8
  // March and 01:30 occurs twice on 1 November. Pairing each date with each gives negative and
  // zero differences too.
  const DateComponents dates[] = {
      {2015, 1, 31, 10, 0, 0, 0},  {2015, 3, 1, 9, 30, 0, 0},   {2016, 2, 29, 23, 59, 59, 0},
      {2015, 3, 8, 3, 0, 0, 0},    {2015, 3, 7, 2, 30, 0, 0},   {2015, 11, 1, 1, 30, 0, 0},
      {2014, 12, 31, 0, 0, 0, 0},  {2015, 6, 10, 14, 3, 5, 7000000},
  };
  for (const DateComponents& a : dates) {
    for (const DateComponents& b : dates) {
      Object first = DateOf(a, zone_.get());
      Object second = DateOf(b, zone_.get());
      Object difference(Date_SubtractDate(first.get(), second.get()));
      Object sum(Date_Add(second.get(), difference.get()));
      EXPECT_EQ(MillisOf(sum.get()), MillisOf(first.get()))
          << a << " - " << b << " = " << CountsOf(difference.get());
    }
  }
}

TEST_F(DateTest, DatesOneMonthApartDifferByOneMonthOnly) {
  Object june = DateOf({2015, 6, 10, 14, 3, 5, 0}, zone_.get());
  Object may = DateOf({2015, 5, 10, 14, 3, 5, 0}, zone_.get());
  // The two dates are 31 days apart, but the difference is expressed in the largest fields: one
  // month and no days. Reversed, the sign moves to the month.
  Object forward(Date_SubtractDate(june.get(), may.get()));
  EXPECT_EQ(CountsOf(forward.get()), (DateComponents{0, 1, 0, 0, 0, 0, 0}));
  Object backward(Date_SubtractDate(may.get(), june.get()));
  EXPECT_EQ(CountsOf(backward.get()), (DateComponents{0, -1, 0, 0, 0, 0, 0}));
}

TEST_F(DateTest, NilArgumentsRaiseTheirMessagesAndImplementationlessDatesAnswerZero) {
  // The null zone raises, but the date object still exists without an implementation. Its getters
  // then answer zero or null and raise nothing more.
  Object date = DateOf({2015, 6, 10, 0, 0, 0, 0}, nullptr);
  ExpectRaised("NilObjectException", "TimeZone param cannot be Nil");
  EXPECT_EQ(FieldsOf(date.get()), DateComponents{});
  EXPECT_EQ(Date_SecondsFrom1970(date.get()), 0.0);
  EXPECT_EQ(Date_DayOfWeek(date.get()), 0);
  EXPECT_EQ(Date_TimeZone(date.get()), nullptr);
  EXPECT_EQ(Date_ToText(date.get(), nullptr, 1, 1), nullptr);
  Object valid = DateOf({2015, 6, 10, 0, 0, 0, 0}, zone_.get());
  // A date without an implementation gives null quietly, whereas a null argument raises, as the
  // table below shows.
  EXPECT_EQ(Date_SubtractDate(valid.get(), date.get()), nullptr);
  ExpectNothingRaised();
  struct Case {
    RuntimeObject* (*call)(RuntimeObject*, RuntimeObject*);
    const char* reason;
  } cases[] = {
      {Date_Add, "Cannot add a Nil DateInterval"},
      {Date_SubtractInterval, "Cannot subtract a Nil DateInterval"},
      {Date_SubtractDate, "Cannot subtract a Nil Date"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.call(valid.get(), nullptr), nullptr);
    ExpectRaised("NilObjectException", c.reason);
  }
}

TEST_F(DateTest, NowIsTheCurrentInstantInTheCurrentZone) {
  auto before = static_cast<double>(std::time(nullptr));
  Object now(Date_Now());
  auto after = static_cast<double>(std::time(nullptr));
  EXPECT_GE(Date_SecondsFrom1970(now.get()), before);
  // std::time counts whole seconds while the date may carry a fraction: an instant of 100.7 could
  // be read as 100 afterwards, so one second is allowed.
  EXPECT_LE(Date_SecondsFrom1970(now.get()), after + 1);
  Object zone(Date_TimeZone(now.get()));
  EXPECT_EQ(UnitsOf(TimeZone_Abbreviation(zone.get())), kPinnedZone);
}

TEST_F(DateTest, IntervalCountsArePlainFields) {
  Object interval = IntervalOf({1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(CountsOf(interval.get()), (DateComponents{1, 2, 3, 4, 5, 6, 7}));
  // Listed in the same order as the component fields. The loop stores a different value through
  // each, -10 to -16, so two setters that touched the same field would show.
  void (*setters[])(RuntimeObject*, int32_t) = {
      DateInterval_SetYears,   DateInterval_SetMonths,  DateInterval_SetDays,
      DateInterval_SetHours,   DateInterval_SetMinutes, DateInterval_SetSeconds,
      DateInterval_SetNanoseconds};
  for (int i = 0; i < 7; ++i) setters[i](interval.get(), -(i + 10));
  EXPECT_EQ(CountsOf(interval.get()), (DateComponents{-10, -11, -12, -13, -14, -15, -16}));
  // A null interval reads as all zeros, and setting a field on one must simply return.
  EXPECT_EQ(CountsOf(nullptr), DateComponents{});
  DateInterval_SetYears(nullptr, 1);
}

}  // namespace
