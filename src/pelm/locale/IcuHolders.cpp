/*
 * Opens ICU calendars, date formats and number formats and returns each in a holder that closes
 * it. The three openers pass the raw handle and ICU's status through Opened, which turns a failure
 * into an empty holder.
 */
#include "pelm/locale/IcuHolders.h"

namespace {

const UChar* AsUChars(const uint16_t* units) { return reinterpret_cast<const UChar*>(units); }

template <typename Holder, typename T>
Holder Opened(T* handle, UErrorCode status) {
  Holder holder(handle);
  // Closes any handle that came with a failure. ICU's warnings, such as a fallback to the default
  // locale, do not count as failures and keep the handle.
  if (U_FAILURE(status)) holder.Reset();
  return holder;
}

}  // namespace

CalendarHolder IcuCalendarOpen(const uint16_t* zone, int32_t length) {
  UErrorCode status = U_ZERO_ERROR;
  UCalendar* calendar = ucal_open(AsUChars(zone), length, "en_US", UCAL_GREGORIAN, &status);
  return Opened<CalendarHolder>(calendar, status);
}

DateFormatHolder IcuDateFormatOpen(UDateFormatStyle timeStyle, UDateFormatStyle dateStyle,
                                   const char* locale, const uint16_t* zone, int32_t zoneLength,
                                   const uint16_t* pattern, int32_t patternLength,
                                   UErrorCode* status) {
  // ICU does nothing when the status already holds a failure, so the caller must set it to
  // U_ZERO_ERROR beforehand.
  UDateFormat* format = udat_open(timeStyle, dateStyle, locale, AsUChars(zone), zoneLength,
                                  AsUChars(pattern), patternLength, status);
  return Opened<DateFormatHolder>(format, *status);
}

NumberFormatHolder IcuNumberFormatOpen(UNumberFormatStyle style, const uint16_t* pattern,
                                       int32_t patternLength, const char* locale,
                                       UErrorCode* status) {
  UNumberFormat* format = unum_open(style, AsUChars(pattern), patternLength, locale, nullptr, status);
  return Opened<NumberFormatHolder>(format, *status);
}
