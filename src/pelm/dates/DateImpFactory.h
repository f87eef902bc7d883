#pragma once
// Other subsystems make newer-layer dates through this header and DateObjects.h.
#include <cstdint>

#include "pelm/dates/DateComponents.h"
#include "pelm/dates/PelmDateImpICU.h"
#include "pelm/dates/TimeZoneImpICU.h"
#include "strings/text/TextValue.h"

// Makes the dates and zones of the newer layer. Results are null (or the
// empty zone) without memory; a date whose calendar ICU could not open reads 0.
namespace DateImpFactory {

// The current instant in the current zone.
DateImpPtr Now();
DateImpPtr FromSeconds(double secondsFrom1970, const SharedZone& zone);
DateImpPtr FromComponents(const DateComponents& components, const SharedZone& zone);
DateImpPtr FromMillis(double millis, const SharedZone& zone);
// A copy of the date with the counts added (see PelmDateImpICU::Add).
DateImpPtr AddInterval(PelmDateImpICU& date, const DateComponents& amounts);
// The counts that, added to b, give a: years, months, days, hours, minutes,
// seconds and milliseconds (as nanoseconds), each taken from where the
// larger ones left off; negative when a is before b.
DateComponents Difference(PelmDateImpICU& a, PelmDateImpICU& b);

// ICU's default zone; empty when ICU names none.
SharedZone CurrentZone();
// The zone of a name or alias, under its canonical identifier; empty for a
// name ICU does not know.
SharedZone ZoneFromName(const Text& name);
SharedZone ZoneFromGMTOffset(int32_t seconds);

}  // namespace DateImpFactory
