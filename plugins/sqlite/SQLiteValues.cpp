// Column values by storage class, converted when the library asks for a type.
#include <cmath>
#include <cstdio>

#include "SQLitePlugin.h"

namespace {

// Reads "yyyy-mm-dd" with an optional " hh:mm:ss"; false for other text.
bool ParseDate(const unsigned char* text, uint16_t parts[6], bool* withTime) {
  int p[6] = {};
  int used = 0;
  const char* s = reinterpret_cast<const char*>(text);
  // The %n marks store how far the text was read and are not counted in the result. "2024-03-05"
  // gives 3 with used at 10; "2024-03-05 14:30:00" gives 6 with used at 19. A time without seconds
  // gives 5 and is refused.
  int n = std::sscanf(s, "%4d-%2d-%2d%n %2d:%2d:%2d%n", &p[0], &p[1], &p[2], &used, &p[3], &p[4], &p[5], &used);
  if (n != 3 && n != 6) return false;
  // A fraction such as ".250" is accepted and dropped, while "2024-03-05T14:30:00" stops at the
  // "T" and stays text.
  if (s[used] != 0 && s[used] != '.') return false;
  // The year 2024 is 0x07E8 and is stored as 0xE807, which puts the byte 07 first in little-endian
  // memory.
  for (int i = 0; i < 6; ++i) parts[i] = static_cast<uint16_t>(p[i] << 8 | p[i] >> 8);  // big-endian
  *withTime = n == 6;
  return true;
}

// The value is stored in the cursor because the caller gets a pointer that must outlive this call.
// The slots share a union, so the next value overwrites it.
template <typename T>
void Deliver(T* slot, T value, void** data) {
  *slot = value;
  *data = slot;
}

// The type is the requested one on entry and the delivered one on return; requests not listed get
// kDBInt64.
void DeliverInteger(Cursor* cursor, int64_t value, void** data, uint8_t* type) {
  switch (*type) {
    case kDBInt32: Deliver(&cursor->value.int32, static_cast<int32_t>(value), data); return;
    case kDBDouble: Deliver(&cursor->value.real, static_cast<double>(value), data); return;
    // Currency counts ten-thousandths: 12 is delivered as 120000.
    case kDBCurrency: Deliver(&cursor->value.int64, value * 10000, data); return;
    case kDBBoolean: Deliver(&cursor->value.boolean, static_cast<uint8_t>(value != 0), data); return;
    default: *type = kDBInt64; Deliver(&cursor->value.int64, value, data); return;
  }
}

void DeliverReal(Cursor* cursor, double value, void** data, uint8_t* type) {
  switch (*type) {
    case kDBInt32: Deliver(&cursor->value.int32, static_cast<int32_t>(value), data); return;
    case kDBInt64: Deliver(&cursor->value.int64, static_cast<int64_t>(value), data); return;
    // Rounded, not cut, so 19.99 gives 199900 even if the product falls just below it; the integer
    // casts above drop the fraction.
    case kDBCurrency: Deliver(&cursor->value.int64, std::llround(value * 10000), data); return;
    default: *type = kDBDouble; Deliver(&cursor->value.real, value, data); return;
  }
}

void DeliverText(Cursor* cursor, sqlite3_stmt* statement, int32_t column, void** data, uint8_t* type,
                 int32_t* length) {
  // Fetched before sqlite3_column_bytes is asked, so that the byte count is that of the UTF-8
  // form.
  const unsigned char* text = sqlite3_column_text(statement, column);
  bool withTime = false;
  // Text that is no date falls through and is delivered as a string, even though a date was
  // requested.
  if (*type == kDBDate && text && ParseDate(text, cursor->value.date, &withTime)) {
    *type = withTime ? kDBTimestamp : kDBDate;
    *data = cursor->value.date;
    return;
  }
  // As a String in UTF-8, so the program sees the text's encoding.
  cursor->text = Utf8String(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
  *type = kDBStringHandle;
  *data = &cursor->text;
  *length = 0;
}

}  // namespace

void DeliverValue(Cursor* cursor, int32_t column, void** data, uint8_t* type, int32_t* length) {
  sqlite3_stmt* statement = cursor->statement;
  *data = nullptr;
  *length = 0;
  // The storage class is that of this row's value, which in SQLite can differ from row to row. It
  // is read before any conversion, after which it would be undefined.
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: DeliverInteger(cursor, sqlite3_column_int64(statement, column), data, type); return;
    case SQLITE_FLOAT: DeliverReal(cursor, sqlite3_column_double(statement, column), data, type); return;
    case SQLITE_TEXT: DeliverText(cursor, statement, column, data, type, length); return;
    case SQLITE_BLOB:
      *type = kDBBinary;
      *data = const_cast<void*>(sqlite3_column_blob(statement, column));
      *length = sqlite3_column_bytes(statement, column);
      // The blob is not copied: the pointer is SQLite's own and ends with the next step or the
      // finalize. An empty blob gives a null pointer and length 0.
      return;
    default: *type = kDBNull; return;
  }
}
