// The Windows calendar of classic Dates: fields kept here, every piece of
// calendar arithmetic done through SYSTEMTIME and FILETIME.
#include <windows.h>

#include <new>

#include "core/exceptions/Assert.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/TextEncodingTable.h"
#include "values/date/ClassicDate.h"
#include "values/date/ClassicDateText.h"

namespace {

// FILETIME counts steps of 100 nanoseconds, so a second has 10,000,000 of them and a day 86,400
// times as many.
constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kTicksPerDay = 864000000000LL;

// Ticks since 1 January 1601. A date the platform refuses gives 0, which is that first day itself.
int64_t TicksOf(const SYSTEMTIME& st) {
  FILETIME ft;
  if (!SystemTimeToFileTime(&st, &ft)) return 0;
  return (int64_t{ft.dwHighDateTime} << 32) | ft.dwLowDateTime;
}

// A negative count sets the top bit of the FILETIME, which the platform refuses, so moments before
// 1601 return false.
bool SystemTimeOf(int64_t ticks, SYSTEMTIME* st) {
  FILETIME ft = {static_cast<DWORD>(ticks), static_cast<DWORD>(static_cast<uint64_t>(ticks) >> 32)};
  return FileTimeToSystemTime(&ft, st) != 0;
}

// Midnight of the given day. The weekday stays 0, since SystemTimeToFileTime ignores it; code that
// needs a weekday converts to ticks and back.
SYSTEMTIME DayStart(int32_t year, int32_t month, int32_t day) {
  SYSTEMTIME st = {};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  return st;
}

using DynamicZoneQuery = DWORD(WINAPI*)(DYNAMIC_TIME_ZONE_INFORMATION*);

// Minutes to add to local time for UTC, with the bias of the season in force.
LONG CurrentBias() {
  // Looked up at run time because older Windows lacks the function; the static keeps the result of
  // the first lookup.
  static auto dynamicQuery = reinterpret_cast<DynamicZoneQuery>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetDynamicTimeZoneInformation")));
  DYNAMIC_TIME_ZONE_INFORMATION zone = {};
  // The older structure has the same layout as the start of the dynamic one, so the fallback can
  // fill the same variable.
  DWORD kind = dynamicQuery ? dynamicQuery(&zone)
                            : GetTimeZoneInformation(reinterpret_cast<TIME_ZONE_INFORMATION*>(&zone));
  // One hour east of Greenwich, Bias is -60: winter gives -60 + 0 and summer -60 + -60 = -120. A
  // zone without seasons reports neither kind and uses Bias alone.
  if (kind == TIME_ZONE_ID_STANDARD) return zone.Bias + zone.StandardBias;
  if (kind == TIME_ZONE_ID_DAYLIGHT) return zone.Bias + zone.DaylightBias;
  return zone.Bias;
}

// The encoding of the user's ANSI code page.
TextEncodingCode UserAnsiEncoding() {
  DWORD codePage = 0;
  // LOCALE_RETURN_NUMBER writes a binary DWORD instead of digits, hence the cast and the test of
  // the returned size.
  int got = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                           reinterpret_cast<char*>(&codePage), sizeof codePage);
  return got == sizeof codePage ? CodePageToEncoding(codePage) : SystemTextEncoding();
}

MORVstring LocaleText(LCTYPE item) {
  char buffer[81] = {};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, item, buffer, 80);
  return MORVstring(buffer, kEncodingASCII);
}

int32_t MonthFromName(const char* name) {
  for (int32_t month = 1; month <= 12; ++month) {
    char full[81] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, (LOCALE_SMONTHNAME1 + month - 1) | LOCALE_USE_CP_ACP, full, 80);
    // The name holds three bytes without a terminator, so its length is passed explicitly. "mar"
    // matches the start of "March" and gives 3; no match gives 0.
    if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, full, full[0] && full[1] && full[2] ? 3 : -1,
                       name, 3) == CSTR_EQUAL)
      return month;
  }
  return 0;
}

// Two-digit years belong to the current century.
int64_t FullYear(int64_t year, uint32_t digits) {
  // The count is of digits typed, not of the value's size, so "0024" stays the year 24. In 2024,
  // "05" becomes 2024 / 100 * 100 + 5 = 2005.
  if (digits > 2) return year;
  SYSTEMTIME now;
  GetSystemTime(&now);
  return now.wYear / 100 * 100 + year;
}

// Holds local clock fields that may be out of range while dirty_ is set. Readers call EnsureValue
// and then Normalize before they use the fields; Load is where a complete, consistent set comes in
// and clears the flag.
class DateImpWin32 final : public DateImp {
 public:
  // The bias is minutes from local time to UTC, so the sign turns: -120 gives 2.0 hours. The
  // floating divisor keeps half hours, as in -330 to 5.5.
  DateImpWin32() : gmtOffset_(CurrentBias() / -60.0) {}

  // Rolls the month into the year by hand, as the platform accepts months 1 to 12, then adds all
  // smaller fields as seconds to the first of that month. 31 January 2023 with its month set to 2
  // becomes 1 February plus 30 days, 3 March.
  void Normalize() override {
    if (!dirty_ || normalizing_) return;
    normalizing_ = true;
    int32_t m = month_ - 1, year = year_;
    if (m > 11) {
      // Month 14 has m = 13, so k = 1 and the result is February of the next year.
      int32_t k = (m - 12) / 12 + 1;
      year += k, m -= 12 * k;
    } else if (m < 0) {
      // Month 0 has m = -1, so k = 1 and the result is December of the year before.
      int32_t k = (-1 - m) / 12 + 1;
      year -= k, m += 12 * k;
    }
    // The 64-bit factors matter: a large day count times 86,400 exceeds 32 bits. Negative parts
    // work too; day 0 is the last day of the month before.
    int64_t seconds = ((int64_t{day_} - 1) * 24 + hour_) * 3600 + int64_t{minute_} * 60 + second_;
    SetFromTicks(TicksOf(DayStart(year, m + 1, 1)) + seconds * kTicksPerSecond, false);
    normalizing_ = false;
  }

  void EnsureValue() override {
    if (hasValue_) return;
    SYSTEMTIME now;
    GetLocalTime(&now);
    Load(now);
  }

  // Stores without rolling over, so a date can be set part by part. Going from 31 January to 15
  // February by way of month 2 does no harm as long as nothing reads in between.
  void SetField(int32_t index, int32_t value) override {
    auto v = static_cast<int16_t>(value);
    switch (index) {
      case kDateYear: year_ = v; break;
      case kDateMonth: month_ = v; break;
      case kDateDay: day_ = v; break;
      case kDateHour: hour_ = v; break;
      case kDateMinute: minute_ = v; break;
      case kDateSecond: second_ = v, milliseconds_ = 0; break;
      default: break;
    }
    dirty_ = true;
  }

  int32_t GetField(int32_t index) override {
    EnsureValue();
    Normalize();
    switch (index) {
      case kDateYear: return year_;
      case kDateMonth: return month_;
      case kDateDay: return day_;
      case kDateHour: return hour_;
      case kDateMinute: return minute_;
      case kDateSecond: return second_;
      case kDateDayOfWeek: return dayOfWeek_;
      case kDateDayOfYear: return DayIndexInYear() + 1;
      case kDateWeekOfYear: return WeekOfYear();
      default: return 0;
    }
  }

  double TotalSeconds() override {
    EnsureValue();
    Normalize();
    // Local seconds since the start of 1904, with milliseconds as the fraction. The subtraction is
    // done in whole ticks before the change to double.
    return static_cast<double>(TicksOf(Fields()) - Epoch()) / kTicksPerSecond;
  }

  void SetTotalSeconds(double seconds) override {
    // Milliseconds are kept here, so 1.5 stays 1.5; 86400 is midnight of 2 January 1904.
    SetFromTicks(Epoch() + static_cast<int64_t>(seconds * kTicksPerSecond), true);
  }

  double GmtOffset() const override { return gmtOffset_; }

  MORVstring Format(int32_t kind) override {
    EnsureValue();
    Normalize();
    SYSTEMTIME st = Fields();
    char buffer[256] = {};
    char picture[96] = {};
    switch (kind) {
      case 0: GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, buffer, 256); break;
      case 1: GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &st, nullptr, buffer, 256); break;
      case 2:
        AbbreviatedDatePicture(reinterpret_cast<const char*>(LocaleText(LOCALE_SLONGDATE).DataPtr()),
                               picture, sizeof picture);
        // The style flags cannot be combined with a picture of one's own, so they are 0 here.
        GetDateFormatA(LOCALE_USER_DEFAULT, 0, &st, picture, buffer, 256);
        break;
      case 3: GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &st, nullptr, buffer, 256); break;
      case 4: GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &st, nullptr, buffer, 256); break;
      default: return MORVstring();
    }
    // The ANSI calls write in the user's code page, so the bytes get that encoding before
    // conversion. A failed call leaves the buffer empty and gives an empty text.
    return StringToUtf8(MORVstring(buffer, UserAnsiEncoding()));
  }

  void SetFileTime(uint64_t utcTicks) override {
    FILETIME utc = {static_cast<DWORD>(utcTicks), static_cast<DWORD>(utcTicks >> 32)}, local;
    SYSTEMTIME st;
    // A time that cannot be converted leaves the Date as it was. The system's zone is used here,
    // not gmtOffset_.
    if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &st)) return;
    Load(st);
    // Must follow Load, which clears the flag. The next read then normalises and drops the
    // milliseconds.
    dirty_ = true;
  }

  uint64_t GetFileTime() override {
    EnsureValue();
    Normalize();
    auto local = static_cast<uint64_t>(TicksOf(Fields()));
    FILETIME in = {static_cast<DWORD>(local), static_cast<DWORD>(local >> 32)}, utc;
    if (!LocalFileTimeToFileTime(&in, &utc)) return 0;
    return (uint64_t{utc.dwHighDateTime} << 32) | utc.dwLowDateTime;
  }

  bool Parse(const MORVstring& text) override {
    EnsureValue();
    DateOrder order = DateOrderFromPicture(
        reinterpret_cast<const char*>(LocaleText(LOCALE_SSHORTDATE).DataPtr()));
    DateTokens t = TokenizeDateText(text.DataPtr(), text.ByteLength());
    if (t.count < 3) return false;
    int64_t year, month, day;
    uint32_t yearDigits;
    if (t.monthNameToken < 0) {
      month = t.values[order.month], day = t.values[order.day];
      year = t.values[order.year], yearDigits = t.lengths[order.year];
    } else {
      month = MonthFromName(t.monthName);
      if (!month) return false;
      // The two tokens besides the month name, in text order. In "March 5, 2024" they are 1 and 2,
      // in "5 March 2024" 0 and 2; the locale's order of day and year tells which is which.
      int32_t first = t.monthNameToken == 0 ? 1 : 0;
      int32_t second = t.monthNameToken == 2 ? 1 : 2;
      bool dayFirst = order.day < order.year;
      int32_t dayToken = dayFirst ? first : second, yearToken = dayFirst ? second : first;
      day = t.values[dayToken], year = t.values[yearToken], yearDigits = t.lengths[yearToken];
    }
    return SetCalendarDate(FullYear(year, yearDigits), month, day);
  }

  // The instant stays; the clock fields move by the difference.
  void SetGmtOffset(double hours) override {
    // Uses the old offset, so gmtOffset_ changes afterwards. 12:00 at offset 1 moved to offset 3
    // becomes 14:00.
    SetTotalSeconds(TotalSeconds() + (hours - gmtOffset_) * 3600);
    gmtOffset_ = hours;
  }

 private:
  // Today's date keeps the time of day; another date must exist on the
  // platform's calendar and starts at midnight.
  bool SetCalendarDate(int64_t year, int64_t month, int64_t day) {
    // Pending fields are settled first, or the comparison with today's date would see raw values.
    Normalize();
    if (year == year_ && month == month_ && day == day_) return dirty_ = true;
    // Checked in 64 bits before the casts below; a month of 65537 would otherwise be cut to 1. The
    // years are those SYSTEMTIME can hold.
    if (year < 1601 || year > 30827 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    SYSTEMTIME st = DayStart(static_cast<int32_t>(year), static_cast<int32_t>(month), static_cast<int32_t>(day));
    FILETIME ft;
    // Refuses days that pass the range test but do not exist, such as 30 February. Unlike
    // SetField, nothing rolls over here.
    if (!SystemTimeToFileTime(&st, &ft)) return false;
    year_ = static_cast<int16_t>(year), month_ = static_cast<int16_t>(month), day_ = static_cast<int16_t>(day);
    hour_ = minute_ = second_ = milliseconds_ = 0;
    // The weekday still belongs to the old date; the flag makes the next read work it out again.
    return dirty_ = true;
  }

  static int64_t Epoch() { return TicksOf(DayStart(1904, 1, 1)); }

  // Takes the fields as they are, so it needs normalised ones: a negative field would wrap in the
  // unsigned WORD.
  SYSTEMTIME Fields() const {
    SYSTEMTIME st = DayStart(year_, month_, day_);
    st.wHour = static_cast<WORD>(hour_);
    st.wMinute = static_cast<WORD>(minute_);
    st.wSecond = static_cast<WORD>(second_);
    st.wMilliseconds = static_cast<WORD>(milliseconds_);
    return st;
  }

  void Load(const SYSTEMTIME& st) {
    year_ = st.wYear, month_ = st.wMonth, day_ = st.wDay;
    hour_ = st.wHour, minute_ = st.wMinute, second_ = st.wSecond;
    milliseconds_ = st.wMilliseconds;
    // The platform counts Sunday as 0; the Date's field counts it as 1.
    dayOfWeek_ = static_cast<int16_t>(st.wDayOfWeek + 1);
    hasValue_ = true;
    dirty_ = false;
  }

  // Dates the platform cannot convert count as 1 January 1601.
  void SetFromTicks(int64_t ticks, bool keepMilliseconds) {
    SYSTEMTIME st;
    if (!SystemTimeOf(ticks, &st)) SystemTimeOf(0, &st);
    if (!keepMilliseconds) st.wMilliseconds = 0;
    Load(st);
  }

  // Half a day of slack keeps the division clear of the day boundary.
  int32_t DayIndexInYear() const {
    SYSTEMTIME first = Fields();
    first.wMonth = 1, first.wDay = 1;
    // Zero-based: both moments share one time of day, so 1 March 2024 gives 31 + 29 = 60, and
    // GetField adds 1.
    return static_cast<int32_t>((TicksOf(Fields()) - TicksOf(first) + kTicksPerDay / 2) / kTicksPerDay);
  }

  // Weeks begin on Sunday; week 1 holds 1 January.
  int32_t WeekOfYear() const {
    SYSTEMTIME first = DayStart(year_, 1, 1), loaded;
    int32_t w = SystemTimeOf(TicksOf(first), &loaded) ? loaded.wDayOfWeek : 0;
    // w is the weekday of 1 January, Sunday being 0. In 2024 it is 1: 6 January gives (5 + 1) / 7
    // + 1, cut to 1, and Sunday 7 January gives 2.
    return static_cast<int32_t>((DayIndexInYear() + w) / 7.0 + 1.0);
  }

  double gmtOffset_;
  bool hasValue_ = false;
  bool dirty_ = false;
  int16_t day_ = 0, month_ = 0, year_ = 0, hour_ = 0, minute_ = 0, second_ = 0;
  int16_t dayOfWeek_ = 0;
  int16_t milliseconds_ = 0;
  bool normalizing_ = false;
};

}  // namespace

DateImp* NewDateImp() { return new (std::nothrow) DateImpWin32; }
