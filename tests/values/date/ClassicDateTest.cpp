/*
 * Checks the classic date object: setting fields with carry, total seconds, the GMT offset, SQL
 * text, comparison, and conversion to and from variants. Most tests build a date with Make and
 * read it back as SQL text, which shows its six fields at once. The locale tests also change the
 * user's date pictures, so they run only where that is allowed and skip otherwise. The last tests
 * cover creation from fields, file times and wide text comparison.
 */
#include <windows.h>

#include <cmath>
#include <cstring>

#include "support/CaseName.h"
#include "support/UserSettings.h"
#include "support/VariantTestSupport.h"
#include "values/date/ClassicDate.h"
#include "values/variant/VariantOperators.h"

namespace {

class ClassicDate : public VariantTest {
 protected:
  VariantRef Make(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                  int32_t second = 0) {
    VariantRef date(NewDate());
    const int32_t fields[] = {year, month, day, hour, minute, second};
    // The index doubles as the field number, so the array must keep the order year to second.
    // Setting the second last also clears the milliseconds taken from the clock by NewDate, which
    // lets later checks compare total seconds exactly.
    for (int32_t i = 0; i < 6; ++i) dateFieldSetter(date.get(), i, fields[i]);
    return date;
  }
  static std::string Sql(RuntimeObject* date) { return TextOf(dateSQLDateTimeGetter(date)); }
  static void SetSql(RuntimeObject* date, const char* text, bool withTime) {
    MORVstring s(text, kEncodingASCII);
    if (withTime)
      dateSQLDateTimeSetter(date, 0, s.Record());
    else
      dateSQLDateSetter(date, 0, s.Record());
  }
};

TEST_F(ClassicDate, ANewDateHoldsTheLocalClock) {
  SYSTEMTIME before;
  GetLocalTime(&before);
  VariantRef date(NewDate());
  EXPECT_EQ(dateFieldGetter(date.get(), kDateYear), before.wYear);
  // Windows counts the days of the week from 0 for Sunday, the date object from 1.
  EXPECT_EQ(dateFieldGetter(date.get(), kDateDayOfWeek), before.wDayOfWeek + 1);
  // An unknown field number reads as 0.
  EXPECT_EQ(dateFieldGetter(date.get(), 42), 0);
}

struct NormalCase {
  const char* name;
  int32_t year, month, day, hour;
  const char* sql;
};

// Month 0 is December of the year before, so counting back from December 2025, month -12 is
// December 2024 and -13 is November 2024. Day 0 is the last day of the previous month, which
// depends on the leap year. Hour 25 on 31 December carries through day, month and year.
const NormalCase kNormalCases[] = {
    {"MonthThirteen", 2026, 13, 1, 0, "2027-01-01 00:00:00"},
    {"MonthZero", 2026, 0, 15, 0, "2025-12-15 00:00:00"},
    {"MonthMinusThirteen", 2026, -13, 1, 0, "2024-11-01 00:00:00"},
    {"DayZeroOfMarch", 2026, 3, 0, 0, "2026-02-28 00:00:00"},
    {"DayZeroOfMarchInALeapYear", 2024, 3, 0, 0, "2024-02-29 00:00:00"},
    {"ThirtySecondOfJanuary", 2026, 1, 32, 0, "2026-02-01 00:00:00"},
    {"HourTwentyFive", 2026, 12, 31, 25, "2027-01-01 01:00:00"},
    {"NegativeHour", 2026, 1, 1, -1, "2025-12-31 23:00:00"},
};

class Normalisation : public ClassicDate, public testing::WithParamInterface<NormalCase> {};

TEST_P(Normalisation, CarriesOutOfRangeFields) {
  const NormalCase& c = GetParam();
  VariantRef date = Make(c.year, c.month, c.day, c.hour);
  EXPECT_EQ(Sql(date.get()), c.sql);
}

INSTANTIATE_TEST_SUITE_P(All, Normalisation, testing::ValuesIn(kNormalCases),
                         CaseName());

TEST_F(ClassicDate, DayAndWeekOfYear) {
  // 2024 is a leap year, and the late hour must not push the count to the next day.
  EXPECT_EQ(dateFieldGetter(Make(2024, 12, 31, 23).get(), kDateDayOfYear), 366);
  EXPECT_EQ(dateFieldGetter(Make(2026, 1, 1).get(), kDateDayOfYear), 1);
  // Week 1 is the one that holds 1 January, however short, and a new week starts on Sunday. 1
  // January 2026 is a Thursday, so week 2 starts on the 4th.
  EXPECT_EQ(dateFieldGetter(Make(2026, 1, 1).get(), kDateWeekOfYear), 1);
  EXPECT_EQ(dateFieldGetter(Make(2026, 1, 3).get(), kDateWeekOfYear), 1) << "a Saturday";
  EXPECT_EQ(dateFieldGetter(Make(2026, 1, 4).get(), kDateWeekOfYear), 2) << "the first Sunday";
  EXPECT_EQ(dateFieldGetter(Make(2026, 1, 4).get(), kDateDayOfWeek), 1);
}

TEST_F(ClassicDate, SecondsCountFrom1904OnTheLocalClock) {
  EXPECT_EQ(dateTotalSecondsGetter(Make(1904, 1, 1).get()), 0.0);
  EXPECT_EQ(dateTotalSecondsGetter(Make(1904, 1, 2).get()), 86400.0);
  // A day that moves the clocks in much of the world stays 24 hours long here.
  double before = dateTotalSecondsGetter(Make(2026, 3, 29).get());
  EXPECT_EQ(dateTotalSecondsGetter(Make(2026, 3, 30).get()) - before, 86400.0);
  VariantRef date(NewDate());
  // 1904 has 366 days, so this is the start of 1905 plus 3661.5 seconds, which is one hour, one
  // minute and 1.5 seconds.
  dateTotalSecondsSetter(date.get(), 0, 86400.0 * 366 + 3661.5);
  EXPECT_EQ(Sql(date.get()), "1905-01-01 01:01:01");
  EXPECT_EQ(dateTotalSecondsGetter(date.get()), 86400.0 * 366 + 3661.5) << "milliseconds kept";
  // The second is already 1, so only the half second disappears.
  dateFieldSetter(date.get(), kDateSecond, 1);
  EXPECT_EQ(dateTotalSecondsGetter(date.get()), 86400.0 * 366 + 3661) << "setting seconds clears them";
}

TEST_F(ClassicDate, MovingTheGmtOffsetMovesTheClock) {
  VariantRef date = Make(2026, 6, 1, 12);
  // Sets a known offset first; going from 1.0 to 3.0 then moves the clock by two hours, or 7200
  // seconds.
  dateGMTOffsetSetter(date.get(), 0, 1.0);
  double seconds = dateTotalSecondsGetter(date.get());
  int32_t hour = dateFieldGetter(date.get(), kDateHour);
  dateGMTOffsetSetter(date.get(), 0, 3.0);
  EXPECT_EQ(dateGMTOffsetGetter(date.get()), 3.0);
  EXPECT_EQ(dateFieldGetter(date.get(), kDateHour), hour + 2);
  EXPECT_EQ(dateTotalSecondsGetter(date.get()), seconds + 7200);
}

TEST_F(ClassicDate, SqlTexts) {
  VariantRef date = Make(2026, 3, 5, 8, 4, 9);
  EXPECT_EQ(TextOf(dateSQLDateGetter(date.get())), "2026-03-05");
  EXPECT_EQ(Sql(date.get()), "2026-03-05 08:04:09");
  EXPECT_EQ(TextOf(dateSQLDateGetter(nullptr)), "0000-00-00");
  // The date form accepts the trailing time but ignores it.
  SetSql(date.get(), "2026-12-19 08:00", false);
  EXPECT_EQ(Sql(date.get()), "2026-12-19 08:04:09") << "the date form keeps the time";
  // The date and time form reads a missing time as midnight instead of keeping the old one.
  SetSql(date.get(), "2026-12-18", true);
  EXPECT_EQ(Sql(date.get()), "2026-12-18 00:00:00");
  SetSql(date.get(), "2026-11-17 10:20:30", true);
  EXPECT_EQ(Sql(date.get()), "2026-11-17 10:20:30");
  EXPECT_EQ(Raised(), "");
  // A time without seconds is refused by the date and time form, although the date form let one
  // pass above.
  const std::pair<const char*, bool> refused[] = {
      {"2026-12", false}, {"2026-12-19 10:20", true}, {"", true}, {"a-b", false}};
  for (const auto& [text, withTime] : refused) {
    // Cleared for each text, so that every refusal has to raise its own exception.
    ClearLastRaisedException();
    SetSql(date.get(), text, withTime);
    EXPECT_EQ(Raised(), "UnsupportedFormatException") << text;
    // A refused text must not change the date in part; it keeps the value set before the loop.
    EXPECT_EQ(Sql(date.get()), "2026-11-17 10:20:30") << text;
  }
}

TEST_F(ClassicDate, ComparisonPutsNilFirst) {
  VariantRef early = Make(2026, 1, 1), late = Make(2026, 1, 2);
  EXPECT_EQ(DateCompare(nullptr, nullptr), 0);
  EXPECT_EQ(DateCompare(nullptr, early.get()), -1);
  EXPECT_EQ(DateCompare(early.get(), nullptr), 1);
  EXPECT_EQ(DateCompare(early.get(), late.get()), -1);
  // Only the sign is checked for variants, while DateCompare is held to exactly -1, 0 or 1.
  EXPECT_LT(VariantCompare(early.get(), late.get()), 0);
}

TEST_F(ClassicDate, VariantsReadDatesAsSecondsAndSqlText) {
  VariantRef date = Make(1904, 1, 2, 0, 0, 1);
  EXPECT_EQ(TextOf(VariantToString(date.get())), "1904-01-02 00:00:01");
  // One day and one second after the start of 1904: 86400 + 1.
  EXPECT_EQ(VariantToInt32(date.get()), 86401);
  EXPECT_TRUE(VariantToBoolean(date.get()));
  // Checked before the Currency conversion, which is the one that raises.
  EXPECT_EQ(Raised(), "");
  EXPECT_EQ(VariantToCurrency(date.get()), 0);
  EXPECT_EQ(Raised(), "TypeMismatchException");
}

TEST_F(ClassicDate, VariantsBecomeDates) {
  VariantRef minusOne(Int32ToVariant(-1));
  VariantRef fromInt(VariantToDate(minusOne.get()));
  // The Int32 is read as unsigned seconds, so -1 becomes 4294967295 rather than a moment before
  // 1904.
  EXPECT_EQ(dateTotalSecondsGetter(fromInt.get()), 4294967295.0);
  VariantRef text = StringVariant("2026-12-19 10:20:30");
  VariantRef fromText(VariantToDate(text.get()));
  EXPECT_EQ(Sql(fromText.get()), "2026-12-19 10:20:30");
  VariantRef same(VariantToDate(fromText.get()));
  // A date variant comes back as the same object, so a change made through one reference shows in
  // the other.
  EXPECT_EQ(same.get(), fromText.get());
  // Nil gives null without an exception, while the Single below gives null and raises.
  EXPECT_EQ(VariantToDate(nullptr), nullptr);
  EXPECT_EQ(Raised(), "");
  VariantRef single(SingleToVariant(1.0f));
  EXPECT_EQ(VariantToDate(single.get()), nullptr);
  EXPECT_EQ(Raised(), "TypeMismatchException");
}

}  // namespace

namespace {

// Pins the user locale's date pictures for one test and puts the old ones back.
class LocaleDates : public ClassicDate {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the fixture is complete even when the test is then skipped.
    ClassicDate::SetUp();
    if (!InUserSettingsEntry()) GTEST_SKIP() << kChangesUserSettings;
  }
  // The pictures are ASCII.
  void Use(LCTYPE item, const char* picture) {
    if (!locale_.Set(item, std::wstring(picture, picture + std::strlen(picture))))
      GTEST_SKIP() << "the system keeps its date pictures";
  }
  // Month names come from the user's locale, so tests with fixed English names make sense only
  // where December is called that.
  static void RequireEnglishMonths() {
    char december[81] = {};
    // One byte less than the zeroed buffer is offered, so a terminator remains in any case.
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SMONTHNAME12, december, 80);
    if (std::string(december) != "December") GTEST_SKIP() << "month names are not English";
  }
  bool Parse(const char* text, VariantRef& date) {
    MORVstring s(text, kEncodingASCII);
    // parseDate may replace the object behind the pointer, so date gives up ownership for the call
    // and takes back whatever comes out, on failure as well.
    RuntimeObject* value = date.release();
    bool ok = parseDate(s.Record(), &value);
    date.reset(value);
    return ok;
  }
  UserLocaleItems locale_;
};

TEST_F(LocaleDates, ParsesInTheLocaleOrder) {
  Use(LOCALE_SSHORTDATE, "dd.MM.yy");
  VariantRef date = Make(2020, 1, 1, 5);
  // The picture puts the day first, and the two-digit year 26 becomes 2026. The old hour 5 is
  // lost, since a parsed date starts at midnight.
  ASSERT_TRUE(Parse("19.12.26", date));
  EXPECT_EQ(Sql(date.get()), "2026-12-19 00:00:00");
  EXPECT_FALSE(Parse("31.02.2026", date)) << "no 31 February";
  EXPECT_FALSE(Parse("xx 1 2", date)) << "two numbers only";
  EXPECT_EQ(Sql(date.get()), "2026-12-19 00:00:00") << "a failed parse leaves the variable alone";
}

TEST_F(LocaleDates, TodaysDateKeepsTheTimeOfDay) {
  Use(LOCALE_SSHORTDATE, "yyyy-MM-dd");
  VariantRef now(NewDate());
  std::string today = TextOf(dateSQLDateGetter(now.get()));
  // Starts out empty, so the parser has to supply the object itself.
  VariantRef date;
  ASSERT_TRUE(Parse(today.c_str(), date));
  // Text that names the current day gets the time of day from the clock, not midnight.
  EXPECT_EQ(dateFieldGetter(date.get(), kDateHour), dateFieldGetter(now.get(), kDateHour));
}

TEST_F(LocaleDates, ReadsMonthNames) {
  RequireEnglishMonths();
  Use(LOCALE_SSHORTDATE, "M/d/yyyy");
  VariantRef date;
  ASSERT_TRUE(Parse("Dec 19 2026", date));
  EXPECT_EQ(Sql(date.get()), "2026-12-19 00:00:00");
  // A spelled month fixes its own place, so the day may come first although the picture starts
  // with the month; case does not matter.
  ASSERT_TRUE(Parse("5 MARCH 2024", date));
  EXPECT_EQ(TextOf(dateSQLDateGetter(date.get())), "2024-03-05");
  EXPECT_FALSE(Parse("Foo 5 2024", date));
}

TEST_F(LocaleDates, FormatsWithTheLocalePictures) {
  RequireEnglishMonths();
  Use(LOCALE_SSHORTDATE, "yyyy/MM/dd");
  // Quoted parts of a picture are copied literally, here the commas and spaces.
  Use(LOCALE_SLONGDATE, "dddd', 'MMMM d', 'yyyy");
  VariantRef date = Make(2026, 3, 5, 8, 4, 9);
  EXPECT_EQ(TextOf(dateStringGetter(date.get(), 0)), "2026/03/05");
  EXPECT_EQ(TextOf(dateStringGetter(date.get(), 1)), "Thursday, March 5, 2026");
  // Form 2 is the long picture with the day and month names shortened.
  EXPECT_EQ(TextOf(dateStringGetter(date.get(), 2)), "Thu, Mar 5, 2026");
  // An unknown form gives an empty text.
  EXPECT_EQ(TextOf(dateStringGetter(date.get(), 7)), "");
  EXPECT_EQ(dateStringGetter(nullptr, 0), nullptr);
}

}  // namespace

namespace {

TEST_F(ClassicDate, FieldsForOtherSubsystemsAndFileTimes) {
  // With year 0 the month 5 and day 6 are ignored too, and only the time 07:08:09 is taken.
  VariantRef timeOnly(NewDateFromFields(0, 5, 6, 7, 8, 9));
  VariantRef today(NewDate());
  EXPECT_EQ(dateFieldGetter(timeOnly.get(), kDateDay), dateFieldGetter(today.get(), kDateDay))
      << "a zero year keeps today's date";
  EXPECT_EQ(dateFieldGetter(timeOnly.get(), kDateMinute), 8);
  VariantRef date(NewDateFromFields(2026, 7, 1, 12, 0, 0));
  DateImp* imp = DateImpOf(date.get());
  uint64_t utc = imp->GetFileTime();
  VariantRef copy(NewDate());
  // The copy starts at the current time, so matching text proves that the file time replaced both
  // the date and the time.
  DateImpOf(copy.get())->SetFileTime(utc);
  EXPECT_EQ(Sql(copy.get()), "2026-07-01 12:00:00");
}

TEST_F(VariantTest, WideTextsCompareWithoutCase) {
  MORVstring s("Software", kEncodingUTF8);
  EXPECT_TRUE(StringEqualsWideNoCase(s.Record(), reinterpret_cast<const uint16_t*>(u"SOFTWARE")));
  // A mere prefix does not count as equal.
  EXPECT_FALSE(StringEqualsWideNoCase(s.Record(), reinterpret_cast<const uint16_t*>(u"Soft")));
  EXPECT_TRUE(StringEqualsWideNoCase(nullptr, nullptr));
}

}  // namespace
