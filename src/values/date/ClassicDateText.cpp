/*
 * Takes date texts and date pictures apart without calling the platform. The SQL parsers cut the
 * bytes into separated fields and turn them into numbers; they check the shape of the text but not
 * the ranges of its values. For locale texts, DateOrderFromPicture gives the positions of month,
 * day and year, and TokenizeDateText the numbers and month name to be matched with them.
 * AbbreviatedDatePicture turns a long date picture into one with short day and month names.
 */
#include "values/date/ClassicDateText.h"

namespace {

struct Span {
  const uint8_t* data;
  uint32_t length;
};

// One more than the separators, so "2024-01-05" has 3 and "--" also has 3, all empty. An empty
// span has none.
uint32_t CountFields(Span s, uint8_t separator) {
  if (s.length == 0) return 0;
  uint32_t fields = 1;
  for (uint32_t i = 0; i < s.length; ++i) fields += s.data[i] == separator;
  return fields;
}

// The 1-based field n; empty when there is none.
Span Field(Span s, uint8_t separator, uint32_t n) {
  uint32_t start = 0, index = 1;
  // Runs one step past the last byte so that the end of the text closes the last field: field 3 of
  // "10:20:30" is "30".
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
  // Unsigned, so that an overlong run of digits wraps with defined behaviour. No digits at all
  // give 0.
  uint64_t value = 0;
  for (; i < s.length && s.data[i] >= '0' && s.data[i] <= '9'; ++i) value = value * 10 + (s.data[i] - '0');
  return static_cast<int64_t>(negative ? 0 - value : value);
}

bool ReadDate(Span s, SqlDateFields* out) {
  // A minus sign counts as a separator too, so a negative year makes four fields and is refused.
  if (CountFields(s, '-') != 3) return false;
  Span day = Field(s, '-', 3);
  // Text attached to the day is cut off: "2024-01-05T10" still gives day 5.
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
  // A date alone is accepted and means midnight, as the time fields were zeroed above.
  if (time.length == 0) return true;
  // Hours, minutes and seconds must all be there; "10:20" is refused.
  if (CountFields(time, ':') != 3) return false;
  out->hour = DecimalValue(Field(time, ':', 1));
  out->minute = DecimalValue(Field(time, ':', 2));
  out->second = DecimalValue(Field(time, ':', 3));
  return true;
}

namespace {

// ASCII alone counts here, so bytes of accented UTF-8 letters act as separators in
// TokenizeDateText.
bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool IsLetter(uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One shortening pass; the result's length.
uint32_t ShortenOnce(const char* in, char* out, uint32_t capacity) {
  uint32_t n = 0;
  bool quoted = false;
  for (uint32_t i = 0; in[i] && n + 1 < capacity;) {
    char c = in[i];
    if (c == '\'') quoted = !quoted;
    // Each comparison runs only if the one before matched, so the look-ahead stops at the
    // terminator. Letters inside quotes are literal text and stay.
    bool four = !quoted && (c == 'd' || c == 'M') && in[i + 1] == c && in[i + 2] == c && in[i + 3] == c;
    if (!four) {
      out[n++] = c;
      ++i;
      continue;
    }
    for (int k = 0; k < 3 && n + 1 < capacity; ++k) out[n++] = c;
    i += 4;
  }
  out[n] = 0;
  return n;
}

uint32_t Length(const char* s) {
  uint32_t n = 0;
  while (s[n]) ++n;
  return n;
}

}  // namespace

void AbbreviatedDatePicture(const char* picture, char* out, uint32_t capacity) {
  char scratch[256];
  uint32_t length = Length(picture);
  if (capacity == 0) return;
  uint32_t shortened = ShortenOnce(picture, out, capacity);
  // One pass may leave a run of four behind: "ddddd" becomes "dddd" and then "ddd". The loop ends
  // when a pass no longer shortens the text, and the capacity test makes sure the copy fits in
  // scratch.
  while (shortened < length && capacity <= sizeof scratch) {
    length = shortened;
    for (uint32_t i = 0; i <= length; ++i) scratch[i] = out[i];
    shortened = ShortenOnce(scratch, out, capacity);
  }
}

DateOrder DateOrderFromPicture(const char* picture) {
  int32_t slots[3] = {-1, -1, -1};  // month, day, year
  const char letters[3] = {'M', 'd', 'y'};
  int32_t next = 0;
  // The first appearance of a letter takes the next position and repeats are ignored: "dd/MM/yyyy"
  // gives day 0, month 1, year 2.
  for (uint32_t i = 0; picture && picture[i]; ++i)
    for (int32_t k = 0; k < 3; ++k)
      if (picture[i] == letters[k] && slots[k] < 0) slots[k] = next++;
  // Letters not found take the remaining positions, so a null picture gives month, day, year.
  for (int32_t k = 0; k < 3; ++k)
    if (slots[k] < 0) slots[k] = next++;
  return DateOrder{slots[0], slots[1], slots[2]};
}

// Collects up to three tokens and ignores what follows. "5 March 2024" gives value 5, then "Mar"
// as token 1, then value 2024; the value and length at the name's position stay 0.
DateTokens TokenizeDateText(const uint8_t* text, uint32_t length) {
  DateTokens t = {};
  t.monthNameToken = -1;
  for (uint32_t i = 0; i < length && t.count < 3;) {
    uint32_t start = i;
    if (IsDigit(text[i])) {
      // Longer runs than any calendar field saturate instead of wrapping.
      int64_t value = 0;
      for (; i < length && IsDigit(text[i]); ++i)
        value = value > 100000000 ? value : value * 10 + (text[i] - '0');
      t.values[t.count] = value;
      // The length counts leading zeros, which lets FullYear tell "05" from "0005".
      t.lengths[t.count++] = i - start;
    } else if (IsLetter(text[i])) {
      while (i < length && IsLetter(text[i])) ++i;
      // Short words are skipped, such as the "th" of "5th", and so is every word after the first
      // accepted one.
      if (i - start < 3 || t.monthNameToken >= 0) continue;
      for (uint32_t k = 0; k < 3; ++k) t.monthName[k] = static_cast<char>(text[start + k]);
      t.monthNameToken = t.count++;
    } else {
      ++i;
    }
  }
  return t;
}
