/*
 * Keeps an instant in an ICU calendar together with a cache of its fields. Components() fills the
 * cache when its month is 0, SetComponents stores the given fields as they are, and Add moves the
 * calendar and reads the fields back.
 */
#include "pelm/dates/PelmDateImpICU.h"

#include <new>

namespace {

constexpr int32_t kNanosecondsPerMilli = 1000000;

}  // namespace

double PelmDateImpICU::Millis() const {
  if (!calendar_) return 0;
  UErrorCode status = U_ZERO_ERROR;
  double millis = ucal_getMillis(calendar_.Get(), &status);
  return U_FAILURE(status) ? 0 : millis;
}

const Text& PelmDateImpICU::IcuZone() const {
  static const Text none;
  return zone_ ? zone_->IcuZone() : none;
}

int32_t PelmDateImpICU::Field(UCalendarDateFields field) const {
  if (!calendar_) return 0;
  UErrorCode status = U_ZERO_ERROR;
  int32_t value = ucal_get(calendar_.Get(), field, &status);
  return U_FAILURE(status) ? 0 : value;
}

void PelmDateImpICU::ReadComponents() {
  cache_.day = Field(UCAL_DATE);
  // ICU counts months from 0, so March is 2 there and 3 here. The 1 added also keeps a January
  // read from looking like an empty cache.
  cache_.month = Field(UCAL_MONTH) + 1;
  cache_.year = Field(UCAL_YEAR);
  cache_.minute = Field(UCAL_MINUTE);
  cache_.hour = Field(UCAL_HOUR_OF_DAY);
  cache_.second = Field(UCAL_SECOND);
  cache_.nanosecond = Field(UCAL_MILLISECOND) * kNanosecondsPerMilli;
}

const DateComponents& PelmDateImpICU::Components() {
  if (cache_.month == 0 && calendar_) ReadComponents();
  return cache_;
}

void PelmDateImpICU::Add(const DateComponents& amounts) {
  if (!calendar_) return;
  // The order changes the result: in a common year 30 January plus one month and one day goes by
  // 28 February to 1 March, while the day first would end on 28 February. Parts of a millisecond
  // are dropped, so 1999999 nanoseconds add 1 millisecond.
  const struct {
    UCalendarDateFields field;
    int32_t amount;
  } steps[] = {{UCAL_YEAR, amounts.year},     {UCAL_MONTH, amounts.month},
               {UCAL_DATE, amounts.day},      {UCAL_HOUR_OF_DAY, amounts.hour},
               {UCAL_MINUTE, amounts.minute}, {UCAL_SECOND, amounts.second},
               {UCAL_MILLISECOND, amounts.nanosecond / kNanosecondsPerMilli}};
  for (const auto& step : steps) {
    UErrorCode status = U_ZERO_ERROR;
    if (step.amount) ucal_add(calendar_.Get(), step.field, step.amount, &status);
  }
  ReadComponents();
}

// A copy of the calendar keeps the very instant, so a wall time that occurs
// twice on a daylight-saving change stays the one it was.
std::unique_ptr<PelmDateImpICU> PelmDateImpICU::Clone() {
  CalendarHolder calendar;
  if (calendar_) {
    UErrorCode status = U_ZERO_ERROR;
    calendar.Reset(ucal_clone(calendar_.Get(), &status));
    if (U_FAILURE(status)) calendar.Reset();
  }
  std::unique_ptr<PelmDateImpICU> clone(new (std::nothrow) PelmDateImpICU(std::move(calendar), zone_));
  if (clone) clone->cache_ = Components();
  return clone;
}

void PelmDateImpICU::SetSecondsFrom1970(double seconds) {
  if (!calendar_) return;
  UErrorCode status = U_ZERO_ERROR;
  ucal_setMillis(calendar_.Get(), seconds * 1000.0, &status);
}

void PelmDateImpICU::SetComponents(const DateComponents& c) {
  // A month of 0 also means unread, so such a date reads its fields from the calendar later and
  // answers month 1.
  cache_ = c;
  if (!calendar_) return;
  UErrorCode status = U_ZERO_ERROR;
  ucal_setDateTime(calendar_.Get(), c.year, c.month < 1 ? 0 : c.month - 1, c.day, c.hour, c.minute,
                   c.second, &status);
  // ucal_setDateTime takes no milliseconds; without this line the calendar would keep those of the
  // moment it was opened.
  ucal_set(calendar_.Get(), UCAL_MILLISECOND, c.nanosecond / kNanosecondsPerMilli);
}
