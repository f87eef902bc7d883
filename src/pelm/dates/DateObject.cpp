/*
 * Implements the exported Date calls on top of DateImpFactory and the date formatters. Calls on an
 * existing date go through WithDate, which hands the implementation inside self to a lambda and
 * turns its ErrorOr answer into the return value; the constructors go through Construct, which
 * puts that implementation there. Nil arguments are checked before self is looked up. Arithmetic
 * and parsing answer new Date objects and leave the instants of their operands alone.
 */
#include "pelm/core/PelmExceptions.h"
#include "pelm/dates/DateImpFactory.h"
#include "pelm/dates/DateObjects.h"
#include "pelm/locale/LocaleObject.h"

namespace {

// The implementation's answer for self through the frame.
template <typename Call>
auto WithDate(RuntimeObject* self, Call call) {
  return FrameCall(kDateClass, self, &DateData::imp, call);
}

template <typename Answer>
auto Reading(Answer answer) {
  // The lambda holds its own copy of answer, since Reading has already returned when the frame
  // calls it.
  return [answer](PelmDateImpICU& date) { return ErrorOrFromValue(answer(date)); };
}

template <int32_t DateComponents::*Field>
int32_t ComponentOf(RuntimeObject* self) {
  // The first field asked for may read them all from the calendar; later getters use the cached
  // ones.
  return WithDate(self, Reading([](PelmDateImpICU& date) { return date.Components().*Field; }));
}

ErrorOr<ObjectRef> NewDate(DateImpPtr date) {
  return ErrorOrFromValue(ObjectRef::Adopt(NewDateObject(std::move(date))));
}

// The zone of a TimeZone argument; empty after the raise for a nil argument
// or a TimeZone left without a zone, or after the report for another class.
SharedZone ZoneArgument(RuntimeObject* zone) {
  static const char kNilZone[] = "TimeZone param cannot be Nil";
  if (FrameNilArgument(zone, kNilZone)) return SharedZone();
  TimeZoneData* data = FrameData<TimeZoneData>(kTimeZoneClass, zone);
  // The object itself is not nil and would pass the check, so nullptr is given in its place to
  // raise the same error.
  if (data && !data->zone) FrameNilArgument(nullptr, kNilZone);
  return data ? data->zone : SharedZone();
}

// Puts the date that `make` (zone) builds into self, replacing any before.
template <typename Make>
void Construct(RuntimeObject* self, RuntimeObject* zoneObject, Make make) {
  SharedZone zone = ZoneArgument(zoneObject);
  // self is looked up only once there is a zone, so a bad zone leaves the old date in place.
  DateData* data = zone ? FrameData<DateData>(kDateClass, self) : nullptr;
  if (!data) return;
  // The new date is built before the old one is deleted. A null result still replaces it and
  // leaves self without a date.
  DateImpPtr date = make(zone);
  delete data->imp;
  data->imp = date.release();
}

// A Locale object that was never built has no formatter.
template <typename T>
ErrorOr<T> NoFormatter() {
  return ErrorOrFromMessage<T>("Formatter could not be initialized.");
}

RuntimeObject* AddCounts(RuntimeObject* self, RuntimeObject* interval, bool negate,
                         const char* nilReason) {
  if (FrameNilArgument(interval, nilReason)) return nullptr;
  auto* counts = FrameData<DateIntervalData>(kDateIntervalClass, interval);
  if (!counts) return nullptr;
  // Subtracting adds the negated counts, still from years down, so it need not undo an addition:
  // in a common year 31 January plus one month is 28 February, and that minus one month is 28
  // January.
  DateComponents amounts = negate ? Negated(*counts) : *counts;
  return WithDate(self, [&](PelmDateImpICU& date) {
    return NewDate(DateImpFactory::AddInterval(date, amounts));
  });
}

}  // namespace

QV_EXPORT void Date_ConstructorFromSeconds(RuntimeObject* self, double seconds,
                                           RuntimeObject* zone) {
  Construct(self, zone, [&](const SharedZone& z) { return DateImpFactory::FromSeconds(seconds, z); });
}

QV_EXPORT void Date_ConstructorFromComponents(RuntimeObject* self, int32_t year, int32_t month,
                                              int32_t day, int32_t hour, int32_t minute,
                                              int32_t second, int32_t nanosecond,
                                              RuntimeObject* zone) {
  const DateComponents components = {year, month, day, hour, minute, second, nanosecond};
  Construct(self, zone,
            [&](const SharedZone& z) { return DateImpFactory::FromComponents(components, z); });
}

// Without a current zone or memory the factory gives a null date, which NewDateObject turns into
// nil.
QV_EXPORT RuntimeObject* Date_Now() { return NewDateObject(DateImpFactory::Now()); }

QV_EXPORT double Date_SecondsFrom1970(RuntimeObject* self) {
  // Comes from the calendar and not from the cached fields, so a date built with month 13 answers
  // the seconds of the following January.
  return WithDate(self, Reading([](PelmDateImpICU& date) { return date.SecondsFrom1970(); }));
}

QV_EXPORT int32_t Date_Year(RuntimeObject* self) { return ComponentOf<&DateComponents::year>(self); }
QV_EXPORT int32_t Date_Month(RuntimeObject* self) { return ComponentOf<&DateComponents::month>(self); }
QV_EXPORT int32_t Date_Day(RuntimeObject* self) { return ComponentOf<&DateComponents::day>(self); }
QV_EXPORT int32_t Date_Hour(RuntimeObject* self) { return ComponentOf<&DateComponents::hour>(self); }
QV_EXPORT int32_t Date_Minute(RuntimeObject* self) {
  return ComponentOf<&DateComponents::minute>(self);
}
QV_EXPORT int32_t Date_Second(RuntimeObject* self) {
  return ComponentOf<&DateComponents::second>(self);
}
QV_EXPORT int32_t Date_Nanosecond(RuntimeObject* self) {
  return ComponentOf<&DateComponents::nanosecond>(self);
}

QV_EXPORT int32_t Date_DayOfWeek(RuntimeObject* self) {
  return WithDate(self, Reading([](PelmDateImpICU& date) { return date.DayOfWeek(); }));
}

QV_EXPORT int32_t Date_DayOfYear(RuntimeObject* self) {
  return WithDate(self, Reading([](PelmDateImpICU& date) { return date.DayOfYear(); }));
}

QV_EXPORT RuntimeObject* Date_TimeZone(RuntimeObject* self) {
  return WithDate(self, Reading([](PelmDateImpICU& date) {
                    return ObjectRef::Adopt(NewTimeZoneObject(date.TimeZone()));
                  }));
}

QV_EXPORT TextBuffer* Date_ToText(RuntimeObject* self, RuntimeObject* locale, int32_t dateStyle,
                                  int32_t timeStyle) {
  // A nil locale stands for the raw locale, and 1 is the medium style. The check comes before the
  // frame call, so wrong styles raise whatever self is.
  if (!locale && (dateStyle != 1 || timeStyle != 1)) {
    RaiseFrameworkException(
        InvalidArgumentExceptionDecl(), 0,
        Text::FromUtf8("The Raw locale only accepts the Medium Date/Time format styles"));
    return nullptr;
  }
  return WithDate(self, [&](PelmDateImpICU& date) {
    SharedRef<DateFormatter> formatter = DateFormatterOf(locale);
    if (!formatter) return NoFormatter<Text>();
    return ErrorOrFromValue(formatter->FormatWithStyles(date, dateStyle, timeStyle));
  });
}

QV_EXPORT RuntimeObject* Date_FromText(TextBuffer* text, RuntimeObject* locale) {
  SharedRef<DateFormatter> formatter = DateFormatterOf(locale);
  // There is no self here, so errors and results go through FrameResult directly instead of
  // WithDate.
  if (!formatter) return FrameResult(NoFormatter<ObjectRef>());
  ErrorOr<DateImpPtr> parsed = formatter->Parse(Text(text));
  if (!parsed.Valid()) return FrameResult(ErrorOrPassError<ObjectRef>(parsed));
  return FrameResult(NewDate(std::move(parsed.ValueRef())));
}

QV_EXPORT RuntimeObject* Date_Add(RuntimeObject* self, RuntimeObject* interval) {
  return AddCounts(self, interval, false, "Cannot add a Nil DateInterval");
}

QV_EXPORT RuntimeObject* Date_SubtractInterval(RuntimeObject* self, RuntimeObject* interval) {
  return AddCounts(self, interval, true, "Cannot subtract a Nil DateInterval");
}

QV_EXPORT RuntimeObject* Date_SubtractDate(RuntimeObject* self, RuntimeObject* other) {
  if (FrameNilArgument(other, "Cannot subtract a Nil Date")) return nullptr;
  DateData* otherData = FrameData<DateData>(kDateClass, other);
  if (!otherData || !otherData->imp) return nullptr;
  // The counts lead from other to self, so they are negative when self is the earlier date. Both
  // may be the same object, since the walk runs on a clone; the counts are then all 0.
  return WithDate(self, Reading([&](PelmDateImpICU& date) {
                    return ObjectRef::Adopt(NewDateIntervalObject(
                        DateImpFactory::Difference(date, *otherData->imp)));
                  }));
}
