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

// The long-date picture with "dddd" and "MMMM" shortened to three letters,
// quoted text kept, until nothing changes. out holds at least length + 1 bytes.
void AbbreviatedDatePicture(const char* picture, char* out, uint32_t capacity);

// Where month, day and year stand (0, 1, 2) in a short-date picture: in the
// order their letters first appear, missing ones after in that order.
struct DateOrder {
  int32_t month, day, year;
};
DateOrder DateOrderFromPicture(const char* picture);

// Up to three tokens of a date text: digit runs, and the first run of three or
// more letters as a month name (its first three letters kept).
struct DateTokens {
  int32_t count;
  int32_t monthNameToken;  // index of the month-name token, -1 for none
  char monthName[4];
  int64_t values[3];  // the digit tokens' values
  uint32_t lengths[3];
};
DateTokens TokenizeDateText(const uint8_t* text, uint32_t length);
