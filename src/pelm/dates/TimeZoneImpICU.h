#pragma once
#include <cstdint>

#include "pelm/locale/IcuHolders.h"
#include "pelm/locale/SharedRef.h"
#include "strings/text/TextValue.h"

// A time zone of the newer layer: the identifier it answers, its offset from
// GMT in seconds, and the ICU zone its calendars and formats are opened in.
class TimeZoneImpICU {
 public:
  // A zone ICU knows by this identifier; its offset is the one in effect now.
  static SharedRef<TimeZoneImpICU> Named(Text identifier);
  // "Etc/Unknown" at a fixed offset, computed in ICU's custom zone for it.
  static SharedRef<TimeZoneImpICU> FromOffset(int32_t seconds);

  TimeZoneImpICU(Text identifier, Text icuZone, int32_t secondsFromGMT)
      : identifier_(std::move(identifier)), icuZone_(std::move(icuZone)), seconds_(secondsFromGMT) {}

  int32_t SecondsFromGMT() const { return seconds_; }
  const Text& Identifier() const { return identifier_; }
  const Text& IcuZone() const { return icuZone_; }
  // A calendar in this zone at the current time; empty when ICU has none.
  CalendarHolder OpenCalendar() const;

 private:
  Text identifier_;
  Text icuZone_;
  int32_t seconds_;
};

using SharedZone = SharedRef<TimeZoneImpICU>;
