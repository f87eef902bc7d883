#pragma once
#include <cstdint>

// The SQL date texts "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss", read byte by
// byte; plain C++ so that it can be fuzzed on its own.
struct SqlDateFields {
  int64_t year, month, day;
  int64_t hour, minute, second;
};

// The date form: exactly three "-" fields; the day is read from the first two
// characters of the third, so a time after it is ignored.
bool ParseSqlDate(const uint8_t* text, uint32_t length, SqlDateFields* out);
// The date-time form: a date part and an optional time part of exactly three
// ":" fields, separated by a space; a missing time part is midnight.
bool ParseSqlDateTime(const uint8_t* text, uint32_t length, SqlDateFields* out);
