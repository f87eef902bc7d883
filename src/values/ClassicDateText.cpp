#include "values/ClassicDateText.h"

namespace {

struct Span {
  const uint8_t* data;
  uint32_t length;
};

uint32_t CountFields(Span s, uint8_t separator) {
  if (s.length == 0) return 0;
  uint32_t fields = 1;
  for (uint32_t i = 0; i < s.length; ++i) fields += s.data[i] == separator;
  return fields;
}

// The 1-based field n; empty when there is none.
Span Field(Span s, uint8_t separator, uint32_t n) {
  uint32_t start = 0, index = 1;
  for (uint32_t i = 0; i <= s.length; ++i) {
    if (i < s.length && s.data[i] != separator) continue;
    if (index == n) return Span{s.data + start, i - start};
    ++index;
    start = i + 1;
  }
  return Span{s.data, 0};
}

// Leading spaces, an optional sign, then the digits up to the first other byte.
int64_t DecimalValue(Span s) {
  uint32_t i = 0;
  while (i < s.length && s.data[i] == ' ') ++i;
  bool negative = i < s.length && s.data[i] == '-';
  if (i < s.length && (s.data[i] == '-' || s.data[i] == '+')) ++i;
  uint64_t value = 0;
  for (; i < s.length && s.data[i] >= '0' && s.data[i] <= '9'; ++i) value = value * 10 + (s.data[i] - '0');
  return static_cast<int64_t>(negative ? 0 - value : value);
}

bool ReadDate(Span s, SqlDateFields* out) {
  if (CountFields(s, '-') != 3) return false;
  Span day = Field(s, '-', 3);
  if (day.length > 2) day.length = 2;
  out->year = DecimalValue(Field(s, '-', 1));
  out->month = DecimalValue(Field(s, '-', 2));
  out->day = DecimalValue(day);
  return true;
}

}  // namespace

bool ParseSqlDate(const uint8_t* text, uint32_t length, SqlDateFields* out) {
  *out = SqlDateFields{};
  return ReadDate(Span{text, length}, out);
}

bool ParseSqlDateTime(const uint8_t* text, uint32_t length, SqlDateFields* out) {
  *out = SqlDateFields{};
  Span whole{text, length};
  if (!ReadDate(Field(whole, ' ', 1), out)) return false;
  Span time = Field(whole, ' ', 2);
  if (time.length == 0) return true;
  if (CountFields(time, ':') != 3) return false;
  out->hour = DecimalValue(Field(time, ':', 1));
  out->minute = DecimalValue(Field(time, ':', 2));
  out->second = DecimalValue(Field(time, ':', 3));
  return true;
}
