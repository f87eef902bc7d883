#pragma once
#include <cstddef>
#include <cstdint>

// Integer digits in UTF-16 text, read and written without a locale. Plain
// code over the units given, so it also builds natively for fuzzing.

enum class DigitsStatus { kOk, kLoneMinus, kBadCharacter };

struct DigitsResult {
  DigitsStatus status;
  uint64_t bits;     // the low `width` bits of the number the digits spell
  uint32_t badCode;  // the first code point that is no digit
};

// Decimal digits, after one '-' when `takesSign`; the value wraps modulo
// 2^width and a noted sign negates it modulo 2^width.
DigitsResult ParseDecimalUnits(const uint16_t* units, size_t length, bool takesSign,
                               unsigned width);
// Digits of radix 2, 8 or 16 (either letter case); no sign, prefix or blank.
DigitsResult ParseRadixUnits(const uint16_t* units, size_t length, unsigned radix,
                             unsigned width);

// Writes the decimal digits of value to the end of out[24] and returns where
// they begin. Nine digits at a time come from one 64-bit division, the rest
// from 32-bit arithmetic, which a 32-bit processor does far faster, two digits
// per division.
char* DecimalDigits(uint64_t value, char (&out)[24]);
// Writes the digits of `bits` in radix 2, 8 or 16 (upper-case letters) to the
// end of out[64] and returns where they begin.
char* RadixDigits(uint64_t bits, unsigned radix, char (&out)[64]);

// The code point at units[i], stepping i past it; a lone surrogate stands for
// itself.
uint32_t NextCodePoint(const uint16_t* units, size_t length, size_t& i);
