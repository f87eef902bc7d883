#include "strings/numbers/ValParser.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "strings/numbers/RadixText.h"

namespace {

bool IsBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool IsExponentMarker(uint8_t c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }
bool IsSign(uint8_t c) { return c == '+' || c == '-'; }

void SetFlag(uint8_t* invalid, uint8_t value) {
  if (invalid) *invalid = value;
}

// The part of the text looked at.
struct Cursor {
  const uint8_t* p;
  const uint8_t* end;
  bool AtEnd() const { return p == end; }
};

// The text up to the limit, without the leading blanks.
Cursor Blankless(const uint8_t* text, size_t n) {
  if (n > kValTextLimit) n = kValTextLimit;
  const uint8_t* end = text + n;
  const uint8_t* p = text;
  while (p < end && IsBlank(*p)) ++p;
  return {p, end};
}

// The same, ended at the first zero byte.
Cursor Trimmed(const uint8_t* text, size_t n) {
  if (n > kValTextLimit) n = kValTextLimit;
  const uint8_t* end = static_cast<const uint8_t*>(memchr(text, 0, n));
  return Blankless(text, end ? static_cast<size_t>(end - text) : n);
}

double RadixValue(Cursor c, uint8_t* invalid) {
  Radix radix;
  switch (c.p[1] | 0x20) {
    case 'h': radix = Radix::Hexadecimal; break;
    case 'o': radix = Radix::Octal; break;
    case 'b': radix = Radix::Binary; break;
    default:
      SetFlag(invalid, 1);
      return 0;
  }
  uint32_t bits = ParseRadixText(radix, c.p + 2, static_cast<int32_t>(c.end - c.p - 2), invalid);
  return static_cast<int32_t>(bits);
}

// How far the first significant digit of a decimal form lies from the point:
// the count of integer digits from it, or minus the zeros that lead the fraction.
int32_t MagnitudeExponent(const uint8_t* p, const uint8_t* end) {
  while (p < end && *p == '0') ++p;
  if (p < end && IsDigit(*p)) {
    int32_t digits = 0;
    for (; p < end && IsDigit(*p); ++p) ++digits;
    return digits;
  }
  int32_t zeros = 0;
  if (p < end && *p == '.')
    for (++p; p < end && *p == '0'; ++p) ++zeros;
  return -zeros;
}

const uint8_t* SkipDigits(const uint8_t* p, const uint8_t* end) {
  while (p < end && IsDigit(*p)) ++p;
  return p;
}

// The decimal form read so far, handed to the conversion from the text's own
// bytes; only a "d" exponent is copied, to become "e". The sign is kept apart.
// Overflow gives infinity, underflow zero. Reading stops at a zero byte, which
// belongs to no part of the form.
double DecimalValue(Cursor c) {
  bool negative = false;
  if (!c.AtEnd() && IsSign(*c.p)) negative = *c.p++ == '-';
  const uint8_t* begin = c.p;
  const uint8_t* q = SkipDigits(begin, c.end);
  bool digitSeen = q != begin;
  if (q < c.end && *q == '.') {
    const uint8_t* fraction = q + 1;
    q = SkipDigits(fraction, c.end);
    digitSeen = digitSeen || q != fraction;
  }
  if (!digitSeen) return 0;
  const uint8_t* mantissaEnd = q;
  int64_t exponent = 0;
  if (q < c.end && IsExponentMarker(*q)) {
    const uint8_t* e = q + 1;
    bool exponentNegative = e < c.end && IsSign(*e) && *e++ == '-';
    if (e < c.end && IsDigit(*e)) {
      for (; e < c.end && IsDigit(*e); ++e)
        if (exponent < 100000) exponent = exponent * 10 + (*e - '0');
      if (exponentNegative) exponent = -exponent;
      q = e;
    }
  }
  const char* first = reinterpret_cast<const char*>(begin);
  const char* last = reinterpret_cast<const char*>(q);
  char buffer[kValTextLimit + 1];
  if (q != mantissaEnd && (*mantissaEnd | 0x20) == 'd') {
    size_t n = static_cast<size_t>(q - begin);
    memcpy(buffer, begin, n);
    buffer[mantissaEnd - begin] = 'e';
    first = buffer;
    last = buffer + n;
  }
  double value = 0;
  auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range)
    value = MagnitudeExponent(begin, mantissaEnd) + exponent > 0 ? HUGE_VAL : 0.0;
  return negative ? -value : value;
}

// Check mode: digits and "," in the integer part, a fraction, an exponent whose
// digits may be mixed with blanks.
bool IsWellFormed(Cursor c) {
  if (c.AtEnd()) return false;
  uint8_t first = *c.p;
  if (!IsDigit(first) && !IsSign(first) && first != '.') return false;
  bool inFraction = false;
  if (IsSign(first) || first == '.') {
    inFraction = first == '.';
    if (++c.p == c.end) return false;
  }
  bool integerDigit = false;
  for (; !inFraction && !c.AtEnd(); ++c.p) {
    if (IsDigit(*c.p)) integerDigit = true;
    else if (*c.p == '.') inFraction = true;
    else if (IsExponentMarker(*c.p) && integerDigit) break;
    else if (*c.p != ',') return false;
  }
  while (inFraction && !c.AtEnd() && IsDigit(*c.p)) ++c.p;
  if (c.AtEnd()) return true;
  if (!IsExponentMarker(*c.p)) return false;
  if (++c.p == c.end) return false;
  if (IsSign(*c.p)) ++c.p;
  for (; !c.AtEnd(); ++c.p)
    if (!IsDigit(*c.p) && !IsBlank(*c.p)) return false;
  return true;
}

int DigitValue(uint8_t c) {
  if (IsDigit(c)) return c - '0';
  if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
  return 99;
}

}  // namespace

double ValParse(const uint8_t* text, size_t n, uint8_t* invalid) {
  if (!text) {
    SetFlag(invalid, 1);
    return 0;
  }
  if (!invalid) {
    // A decimal form ends at a zero byte by itself, so the plain read needs no
    // search for one.
    Cursor c = Blankless(text, n);
    if (c.end - c.p < 2 || *c.p != '&') return DecimalValue(c);
  }
  Cursor c = Trimmed(text, n);
  if (c.end - c.p >= 2 && *c.p == '&') return RadixValue(c, invalid);
  if (invalid) *invalid = IsWellFormed(c) ? 0 : 1;
  return DecimalValue(c);
}

int64_t CLongParse(const uint8_t* text, size_t n) {
  if (!text || n == 0) return 0;
  const uint8_t* p = text;
  const uint8_t* end = text + n;
  unsigned radix = 10;
  bool negative = false;
  if (*p == '&') {
    if (n < 2) return 0;
    switch (p[1] | 0x20) {
      case 'b': radix = 2; break;
      case 'h': radix = 16; break;
      case 'o': radix = 8; break;
      default: return 0;
    }
    p += 2;
  } else if (*p == '-') {
    negative = true;
    ++p;
  }
  uint64_t accumulator = 0;
  for (; p < end; ++p) {
    unsigned digit = static_cast<unsigned>(DigitValue(*p));
    if (digit >= radix) break;
    accumulator = accumulator * radix + digit;
  }
  return static_cast<int64_t>(negative ? 0 - accumulator : accumulator);
}
