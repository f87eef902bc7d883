#pragma once
#include <cstdint>

#include "core/objects/ClassRef.h"
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The calendar behind a classic Date: one local date and time of day with a
// GMT offset; every reading first gives it a value and normalises set fields.
class DateImp {
 public:
  virtual ~DateImp() = default;
  virtual void Normalize() = 0;
  virtual void EnsureValue() = 0;
  virtual void SetField(int32_t index, int32_t value) = 0;
  virtual int32_t GetField(int32_t index) = 0;
  virtual double TotalSeconds() = 0;
  virtual void SetTotalSeconds(double seconds) = 0;
  virtual double GmtOffset() const = 0;
  virtual void SetGmtOffset(double hours) = 0;
  // Locale text of the kind (short, long, abbreviated date; short, long time)
  // as UTF-8; empty for other kinds.
  virtual MORVstring Format(int32_t kind) = 0;
  // Sets the date from a text in the locale's order of month, day and year.
  virtual bool Parse(const MORVstring& text) = 0;
  // UTC file times, through the system's local-time rules.
  virtual void SetFileTime(uint64_t utcTicks) = 0;
  virtual uint64_t GetFileTime() = 0;
};

enum DateField : int32_t {
  kDateYear = 0,
  kDateMonth,
  kDateDay,
  kDateHour,
  kDateMinute,
  kDateSecond,
  kDateDayOfWeek,
  kDateDayOfYear,
  kDateWeekOfYear,
};

// A new implementation without a value; null when no memory can be had.
DateImp* NewDateImp();
// SetField of the year, month or day on a bare implementation.
void DateImpSetYear(DateImp* imp, int32_t year);
void DateImpSetMonth(DateImp* imp, int32_t month);
void DateImpSetDay(DateImp* imp, int32_t day);

// The Date object's native part: one owned pointer.
struct DateFields {
  DateImp* imp;
};
DateImp* DateImpOf(RuntimeObject* date);

// A new Date of the program's "Date" class, holding the current local time.
RuntimeObject* NewDate();
// Year, month and day are set only when all three are non-zero.
RuntimeObject* NewDateFromFields(int32_t year, int32_t month, int32_t day, int32_t hour,
                                 int32_t minute, int32_t second);
// A new Date from "yyyy-MM-dd HH:mm:ss" (UnsupportedFormatException and nil
// for other text).
RuntimeObject* NewDateFromSQLDateTime(const MORVstring& text);
MORVstring DateToSQLDateTime(RuntimeObject* date);

QV_EXPORT void AutoInitDate(RuntimeObject* date);
QV_EXPORT void DateFinalizer(RuntimeObject* date);
QV_EXPORT int32_t dateFieldGetter(RuntimeObject* date, int32_t index);
QV_EXPORT void dateFieldSetter(RuntimeObject* date, int32_t index, int32_t value);
QV_EXPORT double dateTotalSecondsGetter(RuntimeObject* date);
QV_EXPORT void dateTotalSecondsSetter(RuntimeObject* date, int32_t ignored, double seconds);
QV_EXPORT double dateGMTOffsetGetter(RuntimeObject* date);
QV_EXPORT void dateGMTOffsetSetter(RuntimeObject* date, int32_t ignored, double hours);
QV_EXPORT StringRecord* dateSQLDateGetter(RuntimeObject* date);
QV_EXPORT StringRecord* dateSQLDateTimeGetter(RuntimeObject* date);
QV_EXPORT void dateSQLDateSetter(RuntimeObject* date, int32_t ignored, StringRecord* text);
QV_EXPORT void dateSQLDateTimeSetter(RuntimeObject* date, int32_t ignored, StringRecord* text);
QV_EXPORT int32_t DateCompare(RuntimeObject* a, RuntimeObject* b);
QV_EXPORT StringRecord* dateStringGetter(RuntimeObject* date, int32_t kind);
// ParseDate(text As String, ByRef value As Date) As Boolean.
QV_EXPORT bool parseDate(StringRecord* text, RuntimeObject** value);
