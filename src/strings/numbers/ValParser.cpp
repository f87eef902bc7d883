#include "strings/numbers/ValParser.h"

#include <charconv>
#include <cmath>

#include "strings/numbers/RadixText.h"

namespace {

bool IsBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool IsExponentMarker(uint8_t c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }
bool IsSign(uint8_t c) { return c == '+' || c == '-'; }

void SetFlag(uint8_t* invalid, uint8_t value) {
  if (invalid) *invalid = value;
}

// The text as looked at: at most the limit, up to a zero byte, without the
// leading blanks.
struct Cursor {
  const uint8_t* p;
  const uint8_t* end;
  bool AtEnd() const { return p == end; }
};

Cursor Trimmed(const uint8_t* text, size_t n) {
  if (!text) n = 0;
  if (n > kValTextLimit) n = kValTextLimit;
  const uint8_t* end = text + n;
  for (const uint8_t* q = text; q < end; ++q)
    if (*q == 0) end = q;
  const uint8_t* p = text;
  while (p < end && IsBlank(*p)) ++p;
  return {p, end};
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

// The decimal form read so far: "d" exponents become "e", the sign is kept
// apart. Overflow gives infinity, underflow zero.
double DecimalValue(Cursor c) {
  char buffer[kValTextLimit + 1];
  size_t n = 0;
  bool negative = false;
  if (!c.AtEnd() && IsSign(*c.p)) negative = *c.p++ == '-';
  int32_t integerDigits = 0, leadingFractionZeros = 0;
  bool digitSeen = false, nonZeroSeen = false;
  for (; !c.AtEnd() && IsDigit(*c.p); ++c.p) {
    buffer[n++] = static_cast<char>(*c.p);
    digitSeen = true;
    nonZeroSeen = nonZeroSeen || *c.p != '0';
    if (nonZeroSeen) ++integerDigits;
  }
  if (!c.AtEnd() && *c.p == '.') {
    buffer[n++] = '.';
    for (++c.p; !c.AtEnd() && IsDigit(*c.p); ++c.p) {
      buffer[n++] = static_cast<char>(*c.p);
      digitSeen = true;
      if (!nonZeroSeen && *c.p == '0') ++leadingFractionZeros;
      nonZeroSeen = nonZeroSeen || *c.p != '0';
    }
  }
  if (!digitSeen) return 0;
  int64_t exponent = 0;
  if (!c.AtEnd() && IsExponentMarker(*c.p)) {
    const uint8_t* q = c.p + 1;
    bool exponentNegative = q < c.end && IsSign(*q) && *q++ == '-';
    if (q < c.end && IsDigit(*q)) {
      buffer[n++] = 'e';
      if (exponentNegative) buffer[n++] = '-';
      for (; q < c.end && IsDigit(*q); ++q) {
        buffer[n++] = static_cast<char>(*q);
        if (exponent < 100000) exponent = exponent * 10 + (*q - '0');
      }
      if (exponentNegative) exponent = -exponent;
    }
  }
  double value = 0;
  auto result = std::from_chars(buffer, buffer + n, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    int64_t magnitudeExponent = integerDigits > 0 ? integerDigits : -leadingFractionZeros;
    value = magnitudeExponent + exponent > 0 ? HUGE_VAL : 0.0;
  }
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
