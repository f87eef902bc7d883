/*
 * Builds dates by opening a calendar in a zone and then setting its instant or its fields, and
 * does date arithmetic on clones, so the dates passed in keep their instant. Zones come from ICU's
 * default, from a name or from a fixed offset. An empty zone gives a null date, so a failed zone
 * lookup can be passed straight on and checked once at the end.
 */
#include "pelm/dates/DateImpFactory.h"

#include <new>

#include "strings/text/TextConversion.h"

namespace {

constexpr int32_t kZoneNameUnits = 1024;

DateImpPtr NewDate(const SharedZone& zone) {
  if (!zone) return nullptr;
  return DateImpPtr(new (std::nothrow) PelmDateImpICU(zone->OpenCalendar(), zone));
}

// A zone identifier ICU wrote into a buffer of `length` units.
Text ZoneText(const UChar* units, int32_t length) {
  return Text::Adopt(TextFromUtf16(reinterpret_cast<const uint16_t*>(units),
                                   static_cast<uint32_t>(length)));
}

}  // namespace

namespace DateImpFactory {

DateImpPtr Now() { return NewDate(CurrentZone()); }

DateImpPtr FromSeconds(double secondsFrom1970, const SharedZone& zone) {
  DateImpPtr date = NewDate(zone);
  // The new date has read no fields yet, so its first Components() call takes them from this
  // instant.
  if (date) date->SetSecondsFrom1970(secondsFrom1970);
  return date;
}

DateImpPtr FromMillis(double millis, const SharedZone& zone) {
  return FromSeconds(millis / 1000.0, zone);
}

DateImpPtr FromComponents(const DateComponents& components, const SharedZone& zone) {
  DateImpPtr date = NewDate(zone);
  if (date) date->SetComponents(components);
  return date;
}

DateImpPtr AddInterval(PelmDateImpICU& date, const DateComponents& amounts) {
  DateImpPtr sum = date.Clone();
  if (sum) sum->Add(amounts);
  return sum;
}

DateComponents Difference(PelmDateImpICU& a, PelmDateImpICU& b) {
  DateComponents counts = {};
  // ucal_getFieldDifference moves the calendar it is given, so a clone walks from b towards a and
  // b stays put.
  DateImpPtr walker = b.Clone();
  if (!walker || !walker->Calendar()) return counts;
  double target = a.Millis();
  int32_t* slots[] = {&counts.year,   &counts.month,  &counts.day,       &counts.hour,
                      &counts.minute, &counts.second, &counts.nanosecond};
  const UCalendarDateFields fields[] = {UCAL_YEAR,   UCAL_MONTH,  UCAL_DATE,       UCAL_HOUR,
                                        UCAL_MINUTE, UCAL_SECOND, UCAL_MILLISECOND};
  // Each call counts the whole units left over by the larger fields before it: 10 January 2020 to
  // 15 March 2021 gives 1 year, 2 months and 5 days.
  for (int i = 0; i < 7; ++i) {
    UErrorCode status = U_ZERO_ERROR;
    *slots[i] = ucal_getFieldDifference(walker->Calendar(), target, fields[i], &status);
  }
  // The slot holds milliseconds until here; a remainder of 250 becomes 250000000.
  counts.nanosecond *= 1000000;
  return counts;
}

SharedZone CurrentZone() {
  UErrorCode status = U_ZERO_ERROR;
  // Without a buffer ICU reports an overflow and the length it needs; the second call gets one
  // unit more for the terminator.
  int32_t length = ucal_getDefaultTimeZone(nullptr, 0, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR || length <= 0) return SharedZone();
  UChar* units = new (std::nothrow) UChar[static_cast<uint32_t>(length) + 1]();
  if (!units) return SharedZone();
  status = U_ZERO_ERROR;
  ucal_getDefaultTimeZone(units, length + 1, &status);
  SharedZone zone = U_FAILURE(status) ? SharedZone() : TimeZoneImpICU::Named(ZoneText(units, length));
  delete[] units;
  return zone;
}

SharedZone ZoneFromName(const Text& name) {
  UChar units[kZoneNameUnits] = {};
  UBool isSystemId = false;
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = ucal_getCanonicalTimeZoneID(reinterpret_cast<const UChar*>(name.Units()),
                                               static_cast<int32_t>(name.Length()), units,
                                               kZoneNameUnits, &isSystemId, &status);
  if (U_FAILURE(status) || length <= 0) return SharedZone();
  return TimeZoneImpICU::Named(ZoneText(units, length));
}

SharedZone ZoneFromGMTOffset(int32_t seconds) { return TimeZoneImpICU::FromOffset(seconds); }

}  // namespace DateImpFactory
