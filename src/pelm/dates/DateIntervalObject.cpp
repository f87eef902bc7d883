/*
 * Exposes the seven counts of a DateInterval as exported getters and setters, each reading or
 * writing one field of the native data by its offset. The counts are independent: nothing here
 * carries from one to another or checks a range, so 90 minutes stay 90 minutes until the interval
 * is added to a date.
 */
#include <cstddef>

#include "core/events/SharedAccessors.h"
#include "pelm/dates/DateObjects.h"

// The counts are plain fields of the native data: one-field accessor shapes,
// which answer 0 and store nothing for a nil object.
#define QV_DATE_INTERVAL_FIELD(Getter, Setter, field)                              \
  QV_EXPORT int32_t Getter(RuntimeObject* self) {                                  \
    return IntegerGetter<NativeDataFields, offsetof(DateComponents, field)>(self); \
  }                                                                                \
  QV_EXPORT void Setter(RuntimeObject* self, int32_t value) {                      \
    IntegerValueSetter<NativeDataFields, offsetof(DateComponents, field)>(self, value); \
  }

QV_DATE_INTERVAL_FIELD(DateInterval_Years, DateInterval_SetYears, year)
QV_DATE_INTERVAL_FIELD(DateInterval_Months, DateInterval_SetMonths, month)
QV_DATE_INTERVAL_FIELD(DateInterval_Days, DateInterval_SetDays, day)
QV_DATE_INTERVAL_FIELD(DateInterval_Hours, DateInterval_SetHours, hour)
QV_DATE_INTERVAL_FIELD(DateInterval_Minutes, DateInterval_SetMinutes, minute)
QV_DATE_INTERVAL_FIELD(DateInterval_Seconds, DateInterval_SetSeconds, second)
QV_DATE_INTERVAL_FIELD(DateInterval_Nanoseconds, DateInterval_SetNanoseconds, nanosecond)

QV_EXPORT void DateInterval_Constructor(RuntimeObject* self, int32_t years, int32_t months,
                                        int32_t days, int32_t hours, int32_t minutes,
                                        int32_t seconds, int32_t nanoseconds) {
  // The braces fill DateComponents by position, so this order has to follow the struct's own field
  // order. When FrameData gives no data, nothing is stored.
  if (auto* counts = FrameData<DateIntervalData>(kDateIntervalClass, self))
    *counts = {years, months, days, hours, minutes, seconds, nanoseconds};
}
