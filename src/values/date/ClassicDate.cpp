/*
 * Gives Date objects their behaviour by passing each call to the DateImp that the object owns.
 * AutoInitDate attaches that implementation and DateFinalizer deletes it; in between, the
 * accessors reach it through DateImpOf and give zero, nil or no effect when it is null. SQL text
 * leaves through SqlText and enters through SetFromSql, which parses the whole text before it
 * stores a field. Setters leave rollover to the next read, so out-of-range parts turn into a real
 * date there.
 */
#include "values/date/ClassicDate.h"

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "strings/numbers/NumberStrings.h"
#include "strings/classic/StringDerivations.h"
#include "values/date/ClassicDateText.h"
#include "values/memoryblock/NativeFields.h"
#include "values/variant/VariantBoxes.h"

namespace {

MORVstring Padded(const char* picture, int32_t value) {
  return FormatNumber(false, MORVstring(picture, kEncodingASCII), value);
}

void Append(MORVstring& text, const char* separator, const char* picture, int32_t value) {
  StringAppendCString(text, separator);
  StringAppend(text, Padded(picture, value));
}

int32_t FieldOf(RuntimeObject* date, int32_t index) {
  DateImp* imp = DateImpOf(date);
  return imp ? imp->GetField(index) : 0;
}

// The first field read settles pending changes, so the later ones come from the same normalised
// date: year 2023, month 13, day 1 gives "2024-01-01". A null date reads as zeros.
MORVstring SqlText(RuntimeObject* date, bool withTime) {
  MORVstring text = Padded("0000", FieldOf(date, kDateYear));
  Append(text, "-", "00", FieldOf(date, kDateMonth));
  Append(text, "-", "00", FieldOf(date, kDateDay));
  if (withTime) {
    Append(text, " ", "00", FieldOf(date, kDateHour));
    Append(text, ":", "00", FieldOf(date, kDateMinute));
    Append(text, ":", "00", FieldOf(date, kDateSecond));
  }
  return MORVstring::FromBytes(text.DataPtr(), text.ByteLength(), kEncodingASCII);
}

// The array follows the order of DateField, so i serves as both position and field index. A
// lastField of kDateDay leaves the time of day alone. Ranges are not checked here: "2024-02-30" is
// stored as it stands and reads back as 1 March 2024.
void StoreSqlFields(RuntimeObject* date, const SqlDateFields& f, int32_t lastField) {
  DateImp* imp = DateImpOf(date);
  if (!imp) return;
  const int64_t values[] = {f.year, f.month, f.day, f.hour, f.minute, f.second};
  for (int32_t i = 0; i <= lastField; ++i) imp->SetField(i, static_cast<int32_t>(values[i]));
}

// The SQL text read in the given form; other text raises and stores nothing.
void SetFromSql(RuntimeObject* date, StringRecord* text, bool withTime) {
  MORVstring ascii = StringToUtf8(MORVstring(text));
  SqlDateFields fields;
  bool ok = withTime ? ParseSqlDateTime(ascii.DataPtr(), ascii.ByteLength(), &fields)
                     : ParseSqlDate(ascii.DataPtr(), ascii.ByteLength(), &fields);
  if (!ok) return RaiseExceptionNamed("UnsupportedFormatException", 0, nullptr);
  StoreSqlFields(date, fields, withTime ? kDateSecond : kDateDay);
}

}  // namespace

// Null for a null object, and also while the object holds no implementation, so callers test the
// result and not just the object.
DateImp* DateImpOf(RuntimeObject* date) {
  return date ? NativeFieldsOf<DateFields>(date)->imp : nullptr;
}

RuntimeObject* NewDate() { return ClassRefNewObject(DateClassRef()); }

void DateImpSetYear(DateImp* imp, int32_t year) { imp->SetField(kDateYear, year); }
void DateImpSetMonth(DateImp* imp, int32_t month) { imp->SetField(kDateMonth, month); }
void DateImpSetDay(DateImp* imp, int32_t day) { imp->SetField(kDateDay, day); }

RuntimeObject* NewDateFromFields(int32_t year, int32_t month, int32_t day, int32_t hour,
                                 int32_t minute, int32_t second) {
  RuntimeObject* date = NewDate();
  DateImp* imp = DateImpOf(date);
  if (!QV_CHECK_TEXT(imp, "rv")) return date;
  // A zero in any of the three keeps today's date, while the time is set regardless: 0, 0, 0, 9,
  // 30, 0 gives today at 09:30:00.
  if (year && month && day) {
    imp->SetField(kDateYear, year);
    imp->SetField(kDateMonth, month);
    imp->SetField(kDateDay, day);
  }
  imp->SetField(kDateHour, hour);
  imp->SetField(kDateMinute, minute);
  imp->SetField(kDateSecond, second);
  return date;
}

RuntimeObject* NewDateFromSQLDateTime(const MORVstring& text) {
  RuntimeObject* date = NewDate();
  if (date) dateSQLDateTimeSetter(date, 0, text.Record());
  return date;
}

MORVstring DateToSQLDateTime(RuntimeObject* date) {
  QV_CHECK_TEXT(date, "date");
  return SqlText(date, true);
}

void AutoInitDate(RuntimeObject* date) {
  if (!date) return;
  DateFields* fields = NativeFieldsOf<DateFields>(date);
  if (!fields->imp) fields->imp = NewDateImp();
  // The value must exist before the first SetField. Otherwise the first read would load the
  // current time over the fields already set.
  if (fields->imp) fields->imp->EnsureValue();
}

void DateFinalizer(RuntimeObject* date) {
  if (!date) return;
  DateFields* fields = NativeFieldsOf<DateFields>(date);
  delete fields->imp;
  // With the pointer cleared, a second finalizer call deletes nothing and later accessors find no
  // implementation.
  fields->imp = nullptr;
}

int32_t dateFieldGetter(RuntimeObject* date, int32_t index) { return FieldOf(date, index); }

void dateFieldSetter(RuntimeObject* date, int32_t index, int32_t value) {
  if (DateImp* imp = DateImpOf(date)) imp->SetField(index, value);
}

double dateTotalSecondsGetter(RuntimeObject* date) {
  DateImp* imp = DateImpOf(date);
  return imp ? imp->TotalSeconds() : 0.0;
}

void dateTotalSecondsSetter(RuntimeObject* date, int32_t, double seconds) {
  if (DateImp* imp = DateImpOf(date)) imp->SetTotalSeconds(seconds);
}

double dateGMTOffsetGetter(RuntimeObject* date) {
  DateImp* imp = DateImpOf(date);
  return imp ? imp->GmtOffset() : 0.0;
}

void dateGMTOffsetSetter(RuntimeObject* date, int32_t, double hours) {
  if (DateImp* imp = DateImpOf(date)) imp->SetGmtOffset(hours);
}

StringRecord* dateSQLDateGetter(RuntimeObject* date) { return SqlText(date, false).Detach(); }
StringRecord* dateSQLDateTimeGetter(RuntimeObject* date) { return SqlText(date, true).Detach(); }

void dateSQLDateSetter(RuntimeObject* date, int32_t, StringRecord* text) {
  SetFromSql(date, text, false);
}

void dateSQLDateTimeSetter(RuntimeObject* date, int32_t, StringRecord* text) {
  SetFromSql(date, text, true);
}

int32_t DateCompare(RuntimeObject* a, RuntimeObject* b) {
  // A null sorts before every Date: null against a Date gives 0 - 1 = -1, and two nulls give 0.
  if (!a || !b) return int32_t{a != nullptr} - int32_t{b != nullptr};
  // These are seconds of local clock time. The GMT offset takes no part, so equal clock times with
  // different offsets compare as equal, while differing milliseconds do count.
  double x = dateTotalSecondsGetter(a), y = dateTotalSecondsGetter(b);
  return x < y ? -1 : x > y ? 1 : 0;
}

StringRecord* dateStringGetter(RuntimeObject* date, int32_t kind) {
  DateImp* imp = DateImpOf(date);
  return imp ? imp->Format(kind).Detach() : nullptr;
}

// The variable keeps its Date unless the text names a date.
bool parseDate(StringRecord* text, RuntimeObject** value) {
  // Parsing into a fresh Date leaves the caller's variable untouched on failure. The fresh Date
  // holds the current time, which a text naming today keeps.
  RuntimeObject* parsed = NewDate();
  DateImp* imp = DateImpOf(parsed);
  if (!imp || !value || !imp->Parse(MORVstring(text))) {
    RuntimeUnlockObject(parsed);
    return false;
  }
  // The old Date is released after the parse has succeeded; the variable then takes over the new
  // object's reference, so that one is not unlocked here.
  RuntimeUnlockObject(*value);
  *value = parsed;
  return true;
}
