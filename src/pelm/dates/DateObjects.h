#pragma once
// Other subsystems make Date objects through this header (NewDateObject).
#include <cstdint>

#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "pelm/core/PelmFrame.h"
#include "pelm/dates/DateComponents.h"
#include "pelm/dates/PelmDateImpICU.h"
#include "pelm/dates/TimeZoneImpICU.h"
#include "strings/text/TextBuffer.h"

// The native data of a pelm.Core.Date object.
struct DateData {
  PelmDateImpICU* imp;  // owned; nil until constructed
};
static_assert(sizeof(DateData) == 4);

// The native data of a pelm.Core.TimeZone object: the zone shared with the
// dates made from it.
struct TimeZoneData {
  SharedZone zone;
};
static_assert(sizeof(TimeZoneData) == 8);

// A DateInterval's native data is its seven counts.
using DateIntervalData = DateComponents;

extern const GlueOperations kDateOperations;
extern const GlueOperations kDateIntervalOperations;
extern const GlueOperations kTimeZoneOperations;

extern const PelmClass kDateClass;
extern const PelmClass kDateIntervalClass;
extern const PelmClass kTimeZoneClass;

// A new Date object (one reference for the caller) holding the date; nil,
// and the date destroyed, when there is no date or no object can be made.
RuntimeObject* NewDateObject(DateImpPtr date);
// A new TimeZone object sharing the zone; nil for the empty zone.
RuntimeObject* NewTimeZoneObject(SharedZone zone);
RuntimeObject* NewDateIntervalObject(const DateComponents& counts);

QV_EXPORT void Date_ConstructorFromSeconds(RuntimeObject* self, double seconds,
                                           RuntimeObject* zone);
QV_EXPORT void Date_ConstructorFromComponents(RuntimeObject* self, int32_t year, int32_t month,
                                              int32_t day, int32_t hour, int32_t minute,
                                              int32_t second, int32_t nanosecond,
                                              RuntimeObject* zone);
QV_EXPORT RuntimeObject* Date_Now();
QV_EXPORT double Date_SecondsFrom1970(RuntimeObject* self);
QV_EXPORT int32_t Date_Year(RuntimeObject* self);
QV_EXPORT int32_t Date_Month(RuntimeObject* self);
QV_EXPORT int32_t Date_Day(RuntimeObject* self);
QV_EXPORT int32_t Date_Hour(RuntimeObject* self);
QV_EXPORT int32_t Date_Minute(RuntimeObject* self);
QV_EXPORT int32_t Date_Second(RuntimeObject* self);
QV_EXPORT int32_t Date_Nanosecond(RuntimeObject* self);
QV_EXPORT int32_t Date_DayOfWeek(RuntimeObject* self);
QV_EXPORT int32_t Date_DayOfYear(RuntimeObject* self);
QV_EXPORT RuntimeObject* Date_TimeZone(RuntimeObject* self);
QV_EXPORT TextBuffer* Date_ToText(RuntimeObject* self, RuntimeObject* locale, int32_t dateStyle,
                                  int32_t timeStyle);
QV_EXPORT RuntimeObject* Date_FromText(TextBuffer* text, RuntimeObject* locale);
QV_EXPORT RuntimeObject* Date_Add(RuntimeObject* self, RuntimeObject* interval);
QV_EXPORT RuntimeObject* Date_SubtractInterval(RuntimeObject* self, RuntimeObject* interval);
QV_EXPORT RuntimeObject* Date_SubtractDate(RuntimeObject* self, RuntimeObject* other);

QV_EXPORT void DateInterval_Constructor(RuntimeObject* self, int32_t years, int32_t months,
                                        int32_t days, int32_t hours, int32_t minutes,
                                        int32_t seconds, int32_t nanoseconds);
QV_EXPORT int32_t DateInterval_Years(RuntimeObject* self);
QV_EXPORT int32_t DateInterval_Months(RuntimeObject* self);
QV_EXPORT int32_t DateInterval_Days(RuntimeObject* self);
QV_EXPORT int32_t DateInterval_Hours(RuntimeObject* self);
QV_EXPORT int32_t DateInterval_Minutes(RuntimeObject* self);
QV_EXPORT int32_t DateInterval_Seconds(RuntimeObject* self);
QV_EXPORT int32_t DateInterval_Nanoseconds(RuntimeObject* self);
QV_EXPORT void DateInterval_SetYears(RuntimeObject* self, int32_t value);
QV_EXPORT void DateInterval_SetMonths(RuntimeObject* self, int32_t value);
QV_EXPORT void DateInterval_SetDays(RuntimeObject* self, int32_t value);
QV_EXPORT void DateInterval_SetHours(RuntimeObject* self, int32_t value);
QV_EXPORT void DateInterval_SetMinutes(RuntimeObject* self, int32_t value);
QV_EXPORT void DateInterval_SetSeconds(RuntimeObject* self, int32_t value);
QV_EXPORT void DateInterval_SetNanoseconds(RuntimeObject* self, int32_t value);

QV_EXPORT RuntimeObject* TimeZone_Current();
QV_EXPORT void TimeZone_ConstructorFromName(RuntimeObject* self, TextBuffer* name);
QV_EXPORT void TimeZone_ConstructorFromGMTOffset(RuntimeObject* self, int32_t seconds);
QV_EXPORT TextBuffer* TimeZone_Abbreviation(RuntimeObject* self);
QV_EXPORT int32_t TimeZone_SecondsFromGMT(RuntimeObject* self);
