/*
 * Classifies a literal in one pass from left to right. Text starting with "&" goes to the radix
 * check; for the rest, digit runs are read through a shared position that each step moves on. The
 * value is built up only to test whether it fits an integer.
 */
#include "app/globals/TypeOfNumeric.h"

#include <cmath>

namespace {

bool IsDigitOfRadix(uint8_t c, uint8_t radix) {
  switch (radix) {
    case 'h': return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    case 'o': return c >= '0' && c <= '7';
    default: return c == '0' || c == '1';
  }
}

bool IsDecimal(uint8_t c) { return c >= '0' && c <= '9'; }

NumericLiteralKind RadixLiteral(const uint8_t* text, uint32_t length) {
  if (length < 2) return kNotNumeric;
  // Setting bit 0x20 lower-cases the letter: "H" (0x48) becomes "h" (0x68).
  uint8_t radix = static_cast<uint8_t>(text[1] | 0x20);
  if (radix != 'h' && radix != 'o' && radix != 'b') return kNotNumeric;
  for (uint32_t i = 2; i < length; ++i)
    if (!IsDigitOfRadix(text[i], radix)) return kNotNumeric;
  return kIntegerLiteral;
}

// Reads decimal digits into the value; the count read.
uint32_t ReadDigits(const uint8_t* text, uint32_t length, uint32_t* at, double* value) {
  uint32_t start = *at;
  while (*at < length && IsDecimal(text[*at])) *value = *value * 10 + (text[(*at)++] - '0');
  return *at - start;
}

}  // namespace

NumericLiteralKind TypeOfNumericLiteral(const uint8_t* text, uint32_t length) {
  if (!text || length == 0) return kNotNumeric;
  if (text[0] == '&') return RadixLiteral(text, length);
  if (!IsDecimal(text[0]) && text[0] != '.') return kNotNumeric;
  uint32_t at = 0;
  double mantissa = 0;
  uint32_t digits = ReadDigits(text, length, &at, &mantissa);
  bool isFloat = false;
  if (at < length && text[at] == '.') {
    isFloat = true;
    ++at;
    double fraction = 0;
    uint32_t fractionDigits = ReadDigits(text, length, &at, &fraction);
    // For "12.25" the fraction reads as 25 with 2 digits, so 12 + 25 / 100 gives 12.25.
    mantissa += fraction / std::pow(10.0, fractionDigits);
    digits += fractionDigits;
  }
  // Rejects a lone "."; "5." and ".5" both have a digit and go on.
  if (digits == 0) return kNotNumeric;
  double exponent = 0;
  if (at < length && (text[at] == 'e' || text[at] == 'E')) {
    isFloat = true;
    bool negative = ++at < length && text[at] == '-';
    if (at < length && (text[at] == '+' || text[at] == '-')) ++at;
    ReadDigits(text, length, &at, &exponent);
    if (negative) exponent = -exponent;
  }
  // Whatever was left unread spoils the literal: "12x" stops at 2 of 3.
  if (at != length) return kNotNumeric;
  double value = mantissa * std::pow(10.0, exponent);
  // "2147483647" is still an integer, "2147483648" a float; "1.0" is a float for its point alone.
  if (isFloat || value > 2147483647.0 || value < -2147483647.0) return kFloatLiteral;
  return kIntegerLiteral;
}
