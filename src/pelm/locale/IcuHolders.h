#pragma once
// The newer layer's dates, zones and formatters hold their ICU handles through this header.
#include <cstdint>

#include <unicode/ucal.h>
#include <unicode/udat.h>
#include <unicode/unum.h>

// Owns one ICU handle in one word and closes it when it dies.
template <typename T, void (*Close)(T*)>
class IcuHolder {
 public:
  IcuHolder() = default;
  explicit IcuHolder(T* handle) : handle_(handle) {}
  IcuHolder(IcuHolder&& other) noexcept : handle_(other.Release()) {}
  IcuHolder& operator=(IcuHolder&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  IcuHolder(const IcuHolder&) = delete;
  IcuHolder& operator=(const IcuHolder&) = delete;
  ~IcuHolder() { Reset(); }

  T* Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  T* Release() {
    T* handle = handle_;
    handle_ = nullptr;
    return handle;
  }
  void Reset(T* handle = nullptr) {
    if (handle_) Close(handle_);
    handle_ = handle;
  }

 private:
  T* handle_ = nullptr;
};

using CalendarHolder = IcuHolder<UCalendar, ucal_close>;
using DateFormatHolder = IcuHolder<UDateFormat, udat_close>;
using NumberFormatHolder = IcuHolder<UNumberFormat, unum_close>;
static_assert(sizeof(CalendarHolder) == 4);
static_assert(sizeof(DateFormatHolder) == 4);
static_assert(sizeof(NumberFormatHolder) == 4);

// A Gregorian calendar of the "en_US" locale in the zone (UTF-16, `length`
// units), at the current time; empty when ICU cannot open one.
CalendarHolder IcuCalendarOpen(const uint16_t* zone, int32_t length);
// A date format by styles, or by pattern (UDAT_PATTERN for both styles);
// empty on failure, with ICU's status in `status`.
DateFormatHolder IcuDateFormatOpen(UDateFormatStyle timeStyle, UDateFormatStyle dateStyle,
                                   const char* locale, const uint16_t* zone, int32_t zoneLength,
                                   const uint16_t* pattern, int32_t patternLength,
                                   UErrorCode* status);
// A number format of the style, with a pattern or none (null, length 0).
NumberFormatHolder IcuNumberFormatOpen(UNumberFormatStyle style, const uint16_t* pattern,
                                       int32_t patternLength, const char* locale,
                                       UErrorCode* status);
