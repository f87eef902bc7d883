/*
 * Makes zones from an ICU identifier or a fixed offset and opens calendars in them. The offset is
 * worked out once, when the zone is made, and does not follow later daylight-saving changes.
 */
#include "pelm/dates/TimeZoneImpICU.h"

#include <cstdio>
#include <cstdlib>

#include "strings/text/TextConversion.h"

namespace {

// The raw offset and the daylight-saving amount in effect at the calendar's
// instant, in seconds.
int32_t OffsetInEffect(UCalendar* calendar) {
  if (!calendar) return 0;
  UErrorCode status = U_ZERO_ERROR;
  // ICU answers in milliseconds: New York in summer gives -18000 + 3600 = -14400 seconds. A
  // failure in the first call stays in status, so one check covers both.
  int32_t raw = ucal_get(calendar, UCAL_ZONE_OFFSET, &status);
  int32_t daylight = ucal_get(calendar, UCAL_DST_OFFSET, &status);
  return U_FAILURE(status) ? 0 : raw / 1000 + daylight / 1000;
}

// ICU's custom zone for a fixed offset: "GMT+01:00", "GMT-05:30:15".
Text CustomZoneId(int32_t seconds) {
  // Widened first, because the magnitude of the lowest int32_t does not fit in 32 bits. The sign
  // is kept apart so that -1800 gives "GMT-00:30".
  int64_t magnitude = std::llabs(static_cast<int64_t>(seconds));
  char sign = seconds < 0 ? '-' : '+';
  auto hours = static_cast<long long>(magnitude / 3600);
  auto minutes = static_cast<int>(magnitude / 60 % 60);
  auto rest = static_cast<int>(magnitude % 60);
  if (rest) return TextFromFormat("GMT%c%02lld:%02d:%02d", sign, hours, minutes, rest);
  return TextFromFormat("GMT%c%02lld:%02d", sign, hours, minutes);
}

}  // namespace

SharedRef<TimeZoneImpICU> TimeZoneImpICU::Named(Text identifier) {
  CalendarHolder calendar =
      IcuCalendarOpen(identifier.Units(), static_cast<int32_t>(identifier.Length()));
  int32_t seconds = OffsetInEffect(calendar.Get());
  // Copied before identifier is moved from below.
  Text icuZone = identifier;
  return MakeShared<TimeZoneImpICU>(std::move(identifier), std::move(icuZone), seconds);
}

SharedRef<TimeZoneImpICU> TimeZoneImpICU::FromOffset(int32_t seconds) {
  return MakeShared<TimeZoneImpICU>(Text::FromUtf8("Etc/Unknown"), CustomZoneId(seconds), seconds);
}

CalendarHolder TimeZoneImpICU::OpenCalendar() const {
  return IcuCalendarOpen(icuZone_.Units(), static_cast<int32_t>(icuZone_.Length()));
}
