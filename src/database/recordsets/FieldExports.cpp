/*
 * Exported getters and setters for a field's value in each data type. Getters ask for a type
 * through FieldVariant and convert what comes back; the text and native getters read the field's
 * bytes directly. Setters turn their value into text and pass it to RecordSetWrite, which keeps it
 * as a pending edit. Later reads of the column, except the native one, therefore see that text
 * before the engine's value.
 */
#include "core/Export.h"
#include "core/exceptions/Raise.h"
#include "database/recordsets/FieldValues.h"
#include "strings/numbers/NumberStrings.h"
#include "values/date/ClassicDate.h"
#include "values/variant/VariantConversions.h"

namespace {

// The typed value requested from the engine; nil gives the neutral value, a
// value that does not convert raises TypeMismatchException.
template <typename T, bool (*Convert)(Variant, T*)>
T TypedValue(DatabaseField* field, uint8_t requested) {
  Variant value = FieldVariant(field, requested);
  // NULL, a nil field and a missing row all end here and read as 0 without an exception.
  if (!value) return T{};
  T out{};
  bool converted = Convert(value, &out);
  // FieldVariant hands over one reference; it is dropped before the raise, so the failure path
  // releases it too.
  RuntimeUnlockObject(value);
  if (!converted) RaiseExceptionNamed("TypeMismatchException", 0, nullptr);
  return converted ? out : T{};
}

void Write(DatabaseField* field, const MORVstring& value, int32_t type) {
  // RecordSetWrite retains the string it stores, so value may be a temporary. Outside edit mode
  // the write has no effect.
  if (field) RecordSetWrite(field->recordSet, field->column, value.Record(), type);
}

MORVstring Decimal(int64_t value) { return MORVstring::Adopt(StringStrInt64(value)); }
MORVstring BooleanText(bool value) { return MORVstring(value ? "true" : "false", kEncodingASCII); }

}  // namespace

QV_EXPORT StringRecord* cursorFieldNameGetter(DatabaseField* field) {
  if (!field || !field->recordSet) return nullptr;
  return RecordSetColumnName(field->recordSet, field->column).Detach();
}

QV_EXPORT StringRecord* cursorFieldStringValueGetter(DatabaseField* field) {
  return FieldText(field).Detach();
}
QV_EXPORT void cursorFieldStringValueSetter(DatabaseField* field, int32_t, StringRecord* value) {
  Write(field, MORVstring(value), kDBOpen);
}

QV_EXPORT int32_t cursorFieldIntegerValueGetter(DatabaseField* field) {
  // With a pending edit the Variant is a String whatever type is requested: after 42 is set in
  // edit mode, TryVariantToInt32 receives the text "42".
  return TypedValue<int32_t, TryVariantToInt32>(field, kDBInt32);
}
QV_EXPORT void cursorFieldIntegerValueSetter(DatabaseField* field, int32_t, int32_t value) {
  Write(field, Decimal(value), kDBOpen);
}

QV_EXPORT int64_t CursorFieldInt64ValueGetter(DatabaseField* field) {
  return TypedValue<int64_t, TryVariantToInt64>(field, kDBInt64);
}
QV_EXPORT void CursorFieldInt64ValueSetter(DatabaseField* field, int32_t, int64_t value) {
  Write(field, Decimal(value), kDBOpen);
}

QV_EXPORT double cursorFieldDoubleValueGetter(DatabaseField* field) {
  return TypedValue<double, TryVariantToDouble>(field, kDBDouble);
}
QV_EXPORT void cursorFieldDoubleValueSetter(DatabaseField* field, int32_t, double value) {
  Write(field, NumberToStr(NumberMode::Automatic, 20, value), kDBOpen);
}

QV_EXPORT int64_t CursorFieldCurrencyValueGetter(DatabaseField* field) {
  return TypedValue<int64_t, TryVariantToCurrency>(field, kDBCurrency);
}
QV_EXPORT void CursorFieldCurrencyValueSetter(DatabaseField* field, int32_t, int64_t value) {
  // The integer counts ten-thousandths, so 12345 stands for 1.2345.
  Write(field, MORVstring::Adopt(StringStrCurrency(value)), kDBOpen);
}

QV_EXPORT uint8_t CursorFieldBooleanValueGetter(DatabaseField* field) {
  return TypedValue<uint8_t, TryVariantToBoolean>(field, kDBBoolean);
}
QV_EXPORT void CursorFieldBooleanValueSetter(DatabaseField* field, int32_t, uint8_t value) {
  Write(field, BooleanText(value), kDBOpen);
}

QV_EXPORT RuntimeObject* cursorFieldDateValueGetter(DatabaseField* field) {
  Variant value = FieldVariant(field, kDBDate);
  if (!value) return nullptr;
  RuntimeObject* date = VariantToDate(value);  // raises when it is no date
  // The Variant is released only after the date has been taken from it; the date's own reference
  // goes to the caller.
  RuntimeUnlockObject(value);
  return date;
}
QV_EXPORT void cursorFieldDateValueSetter(DatabaseField* field, int32_t, RuntimeObject* date) {
  // A nil date leaves the column untouched, unlike a nil Variant in CursorFieldValueSetter, which
  // records a NULL.
  if (date) Write(field, DateToSQLDateTime(date), kDBOpen);
}

QV_EXPORT Variant CursorFieldValueGetter(DatabaseField* field) { return FieldVariant(field, kDBOpen); }

QV_EXPORT void CursorFieldValueSetter(DatabaseField* field, int32_t, Variant value) {
  // The Variant's type picks both the text form and the type code stored with the edit. The typed
  // setters store kDBOpen instead.
  switch (VarType(value)) {
    // The empty string alone would look like empty text; kDBNull marks the edit as NULL.
    case 0: Write(field, MORVstring(), kDBNull); return;
    case 2: Write(field, Decimal(VariantToInt32(value)), kDBInt32); return;
    case 3: Write(field, Decimal(VariantToInt64(value)), kDBInt64); return;
    case 5: Write(field, NumberToStr(NumberMode::Automatic, 7, VariantToDouble(value)), kDBDouble); return;
    case 7: {
      RuntimeObject* date = VariantToDate(value);
      Write(field, DateToSQLDateTime(date), kDBDate);
      // VariantToDate returned a reference of its own, which is dropped once the text has been
      // made.
      RuntimeUnlockObject(date);
      return;
    }
    case 8: Write(field, MORVstring::Adopt(VariantToString(value)), kDBString); return;
    case 11: Write(field, BooleanText(VariantToBoolean(value)), kDBBoolean); return;
    default: Write(field, MORVstring::Adopt(VariantToString(value)), kDBOpen); return;
  }
}

QV_EXPORT StringRecord* cursorFieldNativeValueGetter(DatabaseField* field) {
  // Gives the engine's bytes even while an edit of the column is pending.
  return FieldNativeBytes(field).Detach();
}
