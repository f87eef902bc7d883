#pragma once
#include <cstdint>
#include <memory>

#include "pelm/dates/DateComponents.h"
#include "pelm/dates/TimeZoneImpICU.h"
#include "pelm/locale/IcuHolders.h"

// The instant behind a Date of the newer layer: a Gregorian calendar in the
// date's zone and its calendar fields, read once. Without a calendar (ICU
// could not open one) every reading is 0.
class PelmDateImpICU {
 public:
  PelmDateImpICU(CalendarHolder calendar, SharedZone zone)
      : calendar_(std::move(calendar)), zone_(std::move(zone)) {}

  double SecondsFrom1970() const { return Millis() / 1000.0; }
  double Millis() const;
  // 1 Sunday ... 7 Saturday.
  int32_t DayOfWeek() const { return Field(UCAL_DAY_OF_WEEK); }
  int32_t DayOfYear() const { return Field(UCAL_DAY_OF_YEAR); }
  // The fields as they were set, or else as the calendar has them.
  const DateComponents& Components();
  const SharedZone& TimeZone() const { return zone_; }
  // The ICU zone the date's text is written in.
  const Text& IcuZone() const;

  // Adds each count to its field, larger fields first, carrying into the
  // larger fields; then reads every field again.
  void Add(const DateComponents& amounts);
  // The same instant and fields in a calendar of its own; null without memory.
  std::unique_ptr<PelmDateImpICU> Clone();
  void SetSecondsFrom1970(double seconds);
  // Keeps the fields as given while the calendar normalises them (month 13
  // is January of the next year; a month below 1 counts as January).
  void SetComponents(const DateComponents& components);

  UCalendar* Calendar() const { return calendar_.Get(); }

 private:
  int32_t Field(UCalendarDateFields field) const;
  void ReadComponents();

  CalendarHolder calendar_;
  DateComponents cache_ = {};  // filled when its month is not 0
  SharedZone zone_;
};

using DateImpPtr = std::unique_ptr<PelmDateImpICU>;
