#include "strings/numbertext/CurrencyText.h"

#include <charconv>

namespace {

constexpr uint64_t kMaxWhole = 922337203685477ull;
constexpr uint64_t kMaxFraction = 5807;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

uint32_t FormatCurrencyPlain(int64_t value, char (&out)[24]) {
  bool negative = value < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char digits[24] = "0000";
  char* end = std::to_chars(digits + 4, digits + sizeof digits, magnitude).ptr;
  // With the four zeros in front, the last four digits are always the fraction.
  char* fraction = end - 4;
  const char* whole = magnitude < 10000 ? fraction - 1 : digits + 4;
  while (end > fraction && end[-1] == '0') --end;
  char* p = out;
  if (negative) *p++ = '-';
  for (const char* q = whole; q < fraction; ++q) *p++ = *q;
  if (end > fraction) *p++ = '.';
  for (const char* q = fraction; q < end; ++q) *p++ = *q;
  *p = '\0';
  return static_cast<uint32_t>(p - out);
}

namespace {

// The parse behind both readers; `rounding` takes any number of fraction
// digits and rounds the magnitude at the fifth, halves away from zero.
int64_t ParseCurrency(const char* bytes, bool rounding, bool* valid) {
  const char* p = bytes;
  while (IsBlank(*p)) ++p;
  bool negative = *p == '-';
  if (negative) ++p;
  bool ok = IsDigit(*p);
  uint64_t whole = 0;
  for (; IsDigit(*p); ++p) {
    if (whole <= kMaxWhole) whole = whole * 10 + static_cast<uint64_t>(*p - '0');
  }
  uint64_t fraction = 0;
  if (*p == '.') {
    ++p;
    ok = ok && IsDigit(*p);
    uint64_t scale = 1000;
    int count = 0;
    for (; IsDigit(*p); ++p, ++count) {
      if (count == 4 && rounding && *p >= '5') ++fraction;  // may carry into the whole part
      fraction += static_cast<uint64_t>(*p - '0') * scale;
      scale /= 10;
    }
    ok = ok && (count <= 4 || rounding);
  }
  ok = ok && *p == '\0';
  if (fraction >= 10000) {
    whole += fraction / 10000;
    fraction %= 10000;
  }
  // The minimum value's magnitude is one more than the maximum's, so the text
  // written for the minimum reads back.
  uint64_t maxFraction = kMaxFraction + (negative ? 1 : 0);
  if (whole > kMaxWhole || (whole == kMaxWhole && fraction > maxFraction)) {
    ok = false;
    whole = kMaxWhole;
    fraction = kMaxFraction;
  }
  *valid = ok;
  uint64_t magnitude = whole * 10000 + fraction;
  return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

}  // namespace

int64_t ParseCurrencyText(const char* bytes, bool* valid) { return ParseCurrency(bytes, false, valid); }

int64_t ParseCurrencyTextRounded(const char* bytes, bool* valid) {
  return ParseCurrency(bytes, true, valid);
}
