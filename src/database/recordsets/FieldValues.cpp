/*
 * Reads a column of the current row as text, as a Variant or as bytes. The public readers first
 * make sure there is a row, and all but FieldNativeBytes then prefer a pending edit. Otherwise
 * WithEngineValue fetches the value and passes it to TextOf, VariantOf or a lambda, which decode
 * it and build a result of their own before the engine's memory is released.
 */
#include "database/recordsets/FieldValues.h"

#include "database/recordsets/EngineValue.h"
#include "strings/numbers/NumberStrings.h"
#include "values/date/ClassicDate.h"

namespace {

constexpr TextEncodingCode kEngineBytes = kEncodingUndetermined;

bool HasNoRow(RecordSet* recordSet) {
  // bof counts as no row too, so neither the engine nor a pending edit is consulted before the
  // first row.
  return !recordSet || recordSet->eof || recordSet->bof || !recordSet->table ||
         !recordSet->table->columnValue;
}

// Asks the engine for the column's value, hands it to `use`, then releases it.
template <typename Result, typename Use>
Result WithEngineValue(RecordSet* recordSet, int32_t column, uint8_t requested, Use use) {
  DBCursorDefinition* table = recordSet->table;
  void* data = nullptr;
  // In and out: the engine sees the requested type and may replace it with the type it delivers,
  // which is what the decoding goes by.
  uint8_t type = requested;
  int32_t length = 0;
  table->columnValue(recordSet->cursor, column, &data, &type, &length);
  Result result = use(EngineValue{type, static_cast<const uint8_t*>(data), length});
  // Comes after use, because the decoded value points into the engine's memory. The result must
  // therefore hold no pointer into it.
  if (table->releaseValue) table->releaseValue(recordSet->cursor);
  return result;
}

MORVstring Decimal(int64_t value) { return MORVstring::Adopt(StringStrInt64(value)); }

MORVstring TextOf(const EngineValue& raw) {
  DecodedEngineValue value = DecodeEngineValue(raw);
  switch (value.kind) {
    case EngineValueKind::kInteger: return Decimal(value.integer);
    case EngineValueKind::kFloat:
      // A single carries about 7 significant digits; more would show rounding noise, such as 0.1
      // as 0.1000000015.
      return NumberToStr(NumberMode::Automatic, value.single ? 7 : 10, value.real);
    case EngineValueKind::kCurrency: return MORVstring::Adopt(StringStrCurrency(value.integer));
    case EngineValueKind::kBoolean: return MORVstring(value.integer ? "true" : "false", kEncodingASCII);
    case EngineValueKind::kBytes: return MORVstring::FromBytes(value.bytes, value.length, kEngineBytes);
    case EngineValueKind::kString:
      return MORVstring(static_cast<StringRecord*>(const_cast<void*>(value.string)));
    case EngineValueKind::kDate: return EngineDateText(value.date, raw.type);
    case EngineValueKind::kNil: break;
  }
  return MORVstring();
}

Variant VariantOf(const EngineValue& raw) {
  DecodedEngineValue value = DecodeEngineValue(raw);
  switch (value.kind) {
    case EngineValueKind::kInteger:
      // The delivered type decides the box, not the requested one: an engine that answers an Int64
      // request with a 32-bit integer gives an Int32 Variant.
      return raw.type == kDBInt64 ? Int64ToVariant(value.integer)
                              : Int32ToVariant(static_cast<int32_t>(value.integer));
    case EngineValueKind::kFloat: return DoubleToVariant(value.real);
    case EngineValueKind::kCurrency: return CurrencyToVariant(value.integer);
    case EngineValueKind::kBoolean: return BooleanToVariant(value.integer != 0);
    case EngineValueKind::kBytes:
    case EngineValueKind::kString: return StringToVariant(TextOf(raw).Record());
    case EngineValueKind::kDate: {
      const int32_t* p = value.date.part;
      // Parts the code lacks become 0, so a time of 14:30:05 calls NewDateFromFields(0, 0, 0, 14,
      // 30, 5).
      auto part = [p](int i) { return p[i] < 0 ? 0 : p[i]; };
      RuntimeObject* date = NewDateFromFields(part(0), part(1), part(2), part(3), part(4), part(5));
      Variant boxed = ObjectToVariant(date);
      // The Variant holds the date by itself, so the reference from its creation is dropped.
      RuntimeUnlockObject(date);
      return boxed;
    }
    case EngineValueKind::kNil: break;
  }
  return nullptr;
}

}  // namespace

MORVstring ColumnText(RecordSet* recordSet, int32_t column) {
  if (HasNoRow(recordSet)) return MORVstring();
  // The row check comes first, so a pending edit is visible only while the record set stands on a
  // row.
  if (DBPendingEdit* edit = FindPendingEdit(recordSet, column)) return MORVstring(edit->value);
  return WithEngineValue<MORVstring>(recordSet, column, kDBOpen, TextOf);
}

MORVstring FieldText(DatabaseField* field) {
  return field ? ColumnText(field->recordSet, field->column) : MORVstring();
}

Variant FieldVariant(DatabaseField* field, uint8_t requested) {
  RecordSet* recordSet = field ? field->recordSet : nullptr;
  if (HasNoRow(recordSet)) return nullptr;
  if (DBPendingEdit* edit = FindPendingEdit(recordSet, field->column))
    return StringToVariant(edit->value);
  return WithEngineValue<Variant>(recordSet, field->column, requested, VariantOf);
}

MORVstring FieldImageBytes(RecordSet* recordSet, int32_t column) {
  if (HasNoRow(recordSet)) return MORVstring();
  if (DBPendingEdit* edit = FindPendingEdit(recordSet, column)) return MORVstring(edit->value);
  return WithEngineValue<MORVstring>(recordSet, column, kDBOpen, [](const EngineValue& raw) {
    // Numbers, booleans and dates are refused, since TextOf would turn them into text such as
    // "42", which is no image data.
    bool image = raw.type == kDBString || raw.type == kDBBinary || raw.type == kDBLongBinary ||
                 raw.type == kDBLongText || raw.type == kDBStringHandle;
    return image ? TextOf(raw) : MORVstring();
  });
}

MORVstring FieldNativeBytes(DatabaseField* field) {
  RecordSet* recordSet = field ? field->recordSet : nullptr;
  if (HasNoRow(recordSet)) return MORVstring();
  return WithEngineValue<MORVstring>(
      recordSet, field->column, kDBOpen, [](const EngineValue& raw) {
        // For a String, data points to the handle, so copying raw.data would give the pointer's
        // bytes and not the text.
        if (raw.type == kDBStringHandle) return TextOf(raw);
        if (!raw.data || raw.length < 0) return MORVstring();
        // No conversion takes place: an integer column gives its binary bytes, not its digits.
        return MORVstring::FromBytes(raw.data, raw.length, kEngineBytes);
      });
}
