/*
 * Makes time zone objects and answers questions about them for exported calls. DateImpFactory
 * supplies each zone, the constructors store it in the object's native data, and the property
 * calls reach it there through FrameCall.
 */
#include "pelm/core/PelmExceptions.h"
#include "pelm/dates/DateImpFactory.h"
#include "pelm/dates/DateObjects.h"

namespace {

TimeZoneData* SelfData(RuntimeObject* self) { return FrameData<TimeZoneData>(kTimeZoneClass, self); }

void RaiseInvalidArgument(const char* reason) {
  RaiseFrameworkException(InvalidArgumentExceptionDecl(), 0, Text::FromUtf8(reason));
}

}  // namespace

QV_EXPORT RuntimeObject* TimeZone_Current() {
  return NewTimeZoneObject(DateImpFactory::CurrentZone());
}

QV_EXPORT void TimeZone_ConstructorFromName(RuntimeObject* self, TextBuffer* name) {
  TimeZoneData* data = SelfData(self);
  if (!data) return;
  Text text(name);
  if (text.IsEmpty()) {
    RaiseInvalidArgument("Name cannot be empty");
    return;
  }
  // The result is stored before it is tested, so a name the factory has no zone for leaves the
  // object without one as well as raising.
  data->zone = DateImpFactory::ZoneFromName(text);
  if (!data->zone) RaiseInvalidArgument("Bad Timezone name");
}

QV_EXPORT void TimeZone_ConstructorFromGMTOffset(RuntimeObject* self, int32_t seconds) {
  if (TimeZoneData* data = SelfData(self)) data->zone = DateImpFactory::ZoneFromGMTOffset(seconds);
}

QV_EXPORT TextBuffer* TimeZone_Abbreviation(RuntimeObject* self) {
  return FrameCall(kTimeZoneClass, self, &TimeZoneData::zone,
                   [](TimeZoneImpICU& zone) { return ErrorOrFromValue(zone.Identifier()); });
}

QV_EXPORT int32_t TimeZone_SecondsFromGMT(RuntimeObject* self) {
  // The plain number is wrapped as a success because the callback hands FrameCall a result.
  return FrameCall(kTimeZoneClass, self, &TimeZoneData::zone,
                   [](TimeZoneImpICU& zone) { return ErrorOrFromValue(zone.SecondsFromGMT()); });
}
