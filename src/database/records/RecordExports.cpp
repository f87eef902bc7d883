/*
 * Reads and writes typed values on a database record, where every column is stored as a String
 * with a type code. Setters format the value and tag it through DatabaseRecordSetColumn; getters
 * look the column up by name and parse its text, without checking the type code. The indexed calls
 * walk the same list, so a position depends on how the columns were added. databaseInsertRecord
 * hands that list to the engine or to InsertStatement.
 */
#include <cmath>
#include <cstdint>

#include "core/Export.h"
#include "database/engine/Database.h"
#include "database/records/DatabaseRecord.h"
#include "database/records/LibraryStatements.h"
#include "strings/functions/StringCodes.h"
#include "strings/numbers/NumberStrings.h"
#include "strings/numbertext/CurrencyText.h"
#include "values/date/ClassicDate.h"

namespace {

// A missing column and a column with a null value look the same to the getters.
MORVstring ColumnValue(DatabaseRecord* record, StringRecord* name) {
  DBRecordColumn* column = FindRecordColumn(record, name);
  return MORVstring(column ? column->value : nullptr);
}

// The value as a NUL-terminated UTF-8 text for the number parsers.
std::string ColumnText(DatabaseRecord* record, StringRecord* name) {
  return SQLBytes(ColumnValue(record, name));
}

void Set(DatabaseRecord* record, StringRecord* name, const MORVstring& value, int32_t type) {
  DatabaseRecordSetColumn(record, name, value.Record(), type);
}

// Zero-based walk: index 2 steps twice and returns the third column. Past the end the pointer is
// null, and a negative index skips the loop and fails the final test.
DBRecordColumn* ColumnAt(DatabaseRecord* record, int32_t index) {
  DBRecordColumn* column = record ? record->columns : nullptr;
  for (; column && index > 0; --index) column = column->next;
  return index == 0 ? column : nullptr;
}

}  // namespace

QV_EXPORT StringRecord* getDatabaseRecordColumn(DatabaseRecord* record, StringRecord* name) {
  return ColumnValue(record, name).Detach();
}
QV_EXPORT void setDatabaseRecordColumn(DatabaseRecord* record, StringRecord* name, StringRecord* value) {
  DatabaseRecordSetColumn(record, name, value, kDBString);
}
QV_EXPORT void SetDatabaseRecordBlobColumn(DatabaseRecord* record, StringRecord* name, StringRecord* value) {
  DatabaseRecordSetColumn(record, name, value, kDBBinary);
}

QV_EXPORT uint8_t GetDatabaseRecordBooleanColumn(DatabaseRecord* record, StringRecord* name) {
  // Only "true", in any letter case, reads as true; "1" and a missing column read as false.
  return ColumnValue(record, name).EqualsCStringNoCase("true");
}
QV_EXPORT void SetDatabaseRecordBooleanColumn(DatabaseRecord* record, StringRecord* name, uint8_t value) {
  Set(record, name, MORVstring(value ? "true" : "false", kEncodingASCII), kDBBoolean);
}

QV_EXPORT double getDatabaseRecordDoubleColumn(DatabaseRecord* record, StringRecord* name) {
  return StringValParse(ColumnValue(record, name).Record(), nullptr);
}
QV_EXPORT void setDatabaseRecordDoubleColumn(DatabaseRecord* record, StringRecord* name, double value) {
  Set(record, name, NumberToStr(NumberMode::Automatic, 20, value), kDBDouble);
}

QV_EXPORT int32_t getDatabaseRecordIntegerColumn(DatabaseRecord* record, StringRecord* name) {
  // Parsed as 64 bits and then narrowed, so only the low 32 bits remain: 4294967297 reads as 1.
  return static_cast<int32_t>(ParseDecimalInt64(ColumnText(record, name).c_str()));
}
QV_EXPORT void setDatabaseRecordIntegerColumn(DatabaseRecord* record, StringRecord* name, int32_t value) {
  // Adopt takes over the reference of the new String, and the column keeps one of its own.
  Set(record, name, MORVstring::Adopt(StringStrInt32(value)), kDBInt32);
}

QV_EXPORT int64_t GetDatabaseRecordInt64Column(DatabaseRecord* record, StringRecord* name) {
  return runCLong(ColumnValue(record, name).Record());
}
QV_EXPORT void SetDatabaseRecordInt64Column(DatabaseRecord* record, StringRecord* name, int64_t value) {
  Set(record, name, MORVstring::Adopt(StringStrInt64(value)), kDBInt64);
}

// The setter and the engines write numbers in the locale-free notation, so
// the getter reads that notation whatever the user's separators, as the
// Double column does: a "," decimal locale would otherwise read "1.5e2" as
// 1500. A decimal text is rounded to four places by its digits; any other
// form (an exponent, say) is read as Val reads it. Both round halves away
// from zero.
QV_EXPORT int64_t GetDatabaseRecordCurrencyColumn(DatabaseRecord* record, StringRecord* name) {
  bool valid = false;
  // The result counts ten-thousandths: "2.5" gives 25000, and "1.23455" rounds to 12346.
  int64_t value = ParseCurrencyTextRounded(ColumnText(record, name).c_str(), &valid);
  if (valid) return value;
  // "1.5e2" is not plain decimal text, so it is read as 150 and scaled to 1500000.
  double scaled = StringValParse(ColumnValue(record, name).Record(), nullptr) * 10000.0;
  // The special cases must come before llround, whose result is unspecified for NaN or a value
  // outside the 64-bit range. The upper test uses >= because 2^63 itself is one more than
  // INT64_MAX.
  if (std::isnan(scaled)) return 0;
  if (scaled <= -0x1p63) return INT64_MIN;
  if (scaled >= 0x1p63) return INT64_MAX;
  return std::llround(scaled);
}
QV_EXPORT void SetDatabaseRecordCurrencyColumn(DatabaseRecord* record, StringRecord* name, int64_t value) {
  Set(record, name, MORVstring::Adopt(StringStrCurrency(value)), kDBCurrency);
}

QV_EXPORT RuntimeObject* getDatabaseRecordDateColumn(DatabaseRecord* record, StringRecord* name) {
  return NewDateFromSQLDateTime(ColumnValue(record, name));
}
QV_EXPORT void setDatabaseRecordDateColumn(DatabaseRecord* record, StringRecord* name, RuntimeObject* date) {
  // A nil date leaves the column as it was, neither cleared nor added.
  if (date) Set(record, name, DateToSQLDateTime(date), kDBDate);
}

QV_EXPORT void databaseRecordDestructor(DatabaseRecord* record) {
  while (DBRecordColumn* column = record ? record->columns : nullptr) {
    // The head moves on before its node is freed, so the record ends with a null list and a second
    // call finds nothing to release.
    record->columns = column->next;
    StringRelease(column->name);
    StringRelease(column->value);
    delete column;
  }
}

QV_EXPORT int32_t getDatabaseRecordFieldCount(DatabaseRecord* record) {
  int32_t count = 0;
  for (DBRecordColumn* column = record ? record->columns : nullptr; column; column = column->next) ++count;
  return count;
}
// Counts from 0, as GetDatabaseRecordFieldType does, whereas getDatabaseRecordIndString counts
// from 1. The returned name carries a reference for the caller.
QV_EXPORT StringRecord* GetDatabaseRecordFieldName(DatabaseRecord* record, int32_t index) {
  DBRecordColumn* column = index >= 0 ? ColumnAt(record, index) : nullptr;
  return StringRetain(column ? column->name : nullptr);
}
QV_EXPORT int32_t GetDatabaseRecordFieldType(DatabaseRecord* record, int32_t index) {
  DBRecordColumn* column = index >= 0 ? ColumnAt(record, index) : nullptr;
  // -1 means that no column has this index.
  return column ? column->type : -1;
}
QV_EXPORT StringRecord* getDatabaseRecordIndString(DatabaseRecord* record, int32_t index) {
  // Index 1 is the first column. The subtraction runs only for an index of at least 1, so it
  // cannot overflow.
  DBRecordColumn* column = index >= 1 ? ColumnAt(record, index - 1) : nullptr;
  return StringRetain(column ? column->value : nullptr);
}

// Opens the database lazily and does nothing if that fails. The engine's own insert routine is
// preferred; otherwise the statement is built here and run through DatabaseExecute.
QV_EXPORT void databaseInsertRecord(Database* database, StringRecord* table, DatabaseRecord* record) {
  if (!DatabaseEnsureOpen(database)) return;
  DBRecordColumn* columns = record ? record->columns : nullptr;
  if (database->engine && database->engine->insertRecord) {
    database->engine->insertRecord(database->engineHandle, table, columns);
    return;
  }
  DatabaseExecute(database, InsertStatement(MORVstring(table), columns).Record());
}
