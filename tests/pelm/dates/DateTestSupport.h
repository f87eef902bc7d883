#pragma once
#include <cmath>
#include <memory>
#include <string>

#include <unicode/ucal.h>

#include "pelm/PelmTestSupport.h"
#include "pelm/dates/DateObjects.h"
#include "pelm/locale/LocaleObject.h"
#include "strings/text/TextValue.h"

struct Unlocker {
  void operator()(RuntimeObject* object) const { RuntimeUnlockObject(object); }
};
// An object reference the test owns.
using Object = std::unique_ptr<RuntimeObject, Unlocker>;

inline Object NewObjectOf(const char* className) {
  return Object(RuntimeNewObject(LayerClass(className)));
}

inline Text TextOf(const std::u16string& units) {
  return Text::Adopt(TextFromUtf16(reinterpret_cast<const uint16_t*>(units.data()),
                                   static_cast<uint32_t>(units.size())));
}

inline std::u16string UnitsOf(const Text& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.Units()), text.Length());
}

// Takes over a Text result.
inline std::u16string UnitsOf(TextBuffer* result) { return UnitsOf(Text::Adopt(result)); }

// ICU's default zone, where dates are made and parsed without a zone of
// their own; the zone the system gives Wine is not known.
constexpr char16_t kPinnedZone[] = u"America/New_York";
inline void PinDefaultZone() {
  UErrorCode status = U_ZERO_ERROR;
  ucal_setDefaultTimeZone(reinterpret_cast<const UChar*>(kPinnedZone), &status);
}

// Tests of dates run with the layer's classes bound and the zone pinned.
class DateLayerTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    PinDefaultZone();
  }
};

inline Object ZoneNamed(const std::u16string& name) {
  Object zone = NewObjectOf("pelm.Core.TimeZone");
  TimeZone_ConstructorFromName(zone.get(), TextOf(name).Buffer());
  return zone;
}

inline Object DateOf(const DateComponents& c, RuntimeObject* zone) {
  Object date = NewObjectOf("pelm.Core.Date");
  Date_ConstructorFromComponents(date.get(), c.year, c.month, c.day, c.hour, c.minute, c.second,
                                 c.nanosecond, zone);
  return date;
}

inline Object IntervalOf(const DateComponents& c) {
  Object interval = NewObjectOf("pelm.Core.DateInterval");
  DateInterval_Constructor(interval.get(), c.year, c.month, c.day, c.hour, c.minute, c.second,
                           c.nanosecond);
  return interval;
}

// The fields a Date answers through its exports.
inline DateComponents FieldsOf(RuntimeObject* date) {
  return {Date_Year(date),   Date_Month(date),  Date_Day(date),       Date_Hour(date),
          Date_Minute(date), Date_Second(date), Date_Nanosecond(date)};
}

inline DateComponents CountsOf(RuntimeObject* interval) {
  return {DateInterval_Years(interval),   DateInterval_Months(interval),
          DateInterval_Days(interval),    DateInterval_Hours(interval),
          DateInterval_Minutes(interval), DateInterval_Seconds(interval),
          DateInterval_Nanoseconds(interval)};
}

inline bool operator==(const DateComponents& a, const DateComponents& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second && a.nanosecond == b.nanosecond;
}

inline std::ostream& operator<<(std::ostream& out, const DateComponents& c) {
  return out << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':'
             << c.second << '.' << c.nanosecond;
}

// A date's instant in whole milliseconds (results come back in x87
// registers, wider than the doubles they are compared with).
inline int64_t MillisOf(RuntimeObject* date) { return std::llround(Date_SecondsFrom1970(date) * 1000); }

// Milliseconds of a wall time in a zone, as ICU computes them.
inline int64_t IcuMillis(const char16_t* zone, const DateComponents& c) {
  UErrorCode status = U_ZERO_ERROR;
  UCalendar* calendar =
      ucal_open(reinterpret_cast<const UChar*>(zone), -1, "en_US", UCAL_GREGORIAN, &status);
  ucal_setDateTime(calendar, c.year, c.month - 1, c.day, c.hour, c.minute, c.second, &status);
  ucal_set(calendar, UCAL_MILLISECOND, c.nanosecond / 1000000);
  double millis = ucal_getMillis(calendar, &status);
  ucal_close(calendar);
  return std::llround(millis);
}
