#pragma once
#include <cstddef>
#include <cstdint>

// The calendar fields of a date, or the seven counts of a DateInterval (also
// its native data).
struct DateComponents {
  int32_t year;
  int32_t month;  // 1-12 for a date
  int32_t day;
  int32_t hour;
  int32_t minute;
  int32_t second;
  int32_t nanosecond;
};
static_assert(offsetof(DateComponents, year) == 0);
static_assert(offsetof(DateComponents, month) == 4);
static_assert(offsetof(DateComponents, day) == 8);
static_assert(offsetof(DateComponents, hour) == 12);
static_assert(offsetof(DateComponents, minute) == 16);
static_assert(offsetof(DateComponents, second) == 20);
static_assert(offsetof(DateComponents, nanosecond) == 24);
static_assert(sizeof(DateComponents) == 28);

inline DateComponents Negated(const DateComponents& c) {
  return {-c.year, -c.month, -c.day, -c.hour, -c.minute, -c.second, -c.nanosecond};
}
