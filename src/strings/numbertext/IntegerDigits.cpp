/*
 * Converts between integers and digit characters with unsigned 64-bit arithmetic. Both parsers run
 * one accumulating loop that stops at the first character that is no digit of the radix and cuts
 * the value to the requested width at the end; the decimal one first takes off a minus sign. Both
 * writers fill the caller's buffer from its end backwards, so the digits run from the returned
 * pointer to the end of the buffer, with no terminator.
 */
#include "strings/numbertext/IntegerDigits.h"

namespace {

// "00" to "99": two digits from one division.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* PutPair(char* p, uint32_t pair) {
  p -= 2;
  p[0] = kDigitPairs[2 * pair];
  p[1] = kDigitPairs[2 * pair + 1];
  return p;
}

// Shifting a 64-bit value by 64 is undefined in C++, so the full width gets its mask without a
// shift.
uint64_t WidthMask(unsigned width) { return width >= 64 ? ~0ull : (1ull << width) - 1; }

int DigitValue(uint32_t code, unsigned radix) {
  int value = -1;
  if (code >= '0' && code <= '9') value = static_cast<int>(code - '0');
  else if (code >= 'A' && code <= 'F') value = static_cast<int>(code - 'A' + 10);
  else if (code >= 'a' && code <= 'f') value = static_cast<int>(code - 'a' + 10);
  // Letters are matched whatever the radix and sorted out here: 'A' gives 10, which passes in
  // radix 16 and becomes -1 in radix 10.
  return value < static_cast<int>(radix) ? value : -1;
}

// Accumulates from units[i] on; wrap-around of the 64-bit accumulator keeps
// the low bits exact for every narrower width.
DigitsResult Accumulate(const uint16_t* units, size_t length, size_t i, unsigned radix,
                        unsigned width) {
  uint64_t value = 0;
  while (i < length) {
    uint32_t code = NextCodePoint(units, length, i);
    int digit = DigitValue(code, radix);
    if (digit < 0) return {DigitsStatus::kBadCharacter, 0, code};
    value = value * radix + static_cast<uint64_t>(digit);
  }
  return {DigitsStatus::kOk, value & WidthMask(width), 0};
}

}  // namespace

uint32_t NextCodePoint(const uint16_t* units, size_t length, size_t& i) {
  uint32_t code = units[i++];
  // The pair 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The length test keeps a
  // high surrogate at the end of the text from reading past it.
  if (code >= 0xD800 && code <= 0xDBFF && i < length && units[i] >= 0xDC00 &&
      units[i] <= 0xDFFF) {
    code = 0x10000 + ((code - 0xD800) << 10) + (units[i++] - 0xDC00);
  }
  return code;
}

DigitsResult ParseDecimalUnits(const uint16_t* units, size_t length, bool takesSign,
                               unsigned width) {
  size_t start = 0;
  bool negative = takesSign && length > 0 && units[0] == '-';
  if (negative) {
    if (length == 1) return {DigitsStatus::kLoneMinus, 0, 0};
    start = 1;
  }
  DigitsResult result = Accumulate(units, length, start, 10, width);
  if (negative && result.status == DigitsStatus::kOk) {
    // With width 8, "-1" gives (0 - 1) & 0xFF = 0xFF, the bit pattern of -1 in an int8_t.
    result.bits = (0 - result.bits) & WidthMask(width);
  }
  return result;
}

DigitsResult ParseRadixUnits(const uint16_t* units, size_t length, unsigned radix,
                             unsigned width) {
  return Accumulate(units, length, 0, radix, width);
}

char* DecimalDigits(uint64_t value, char (&out)[24]) {
  char* p = out + sizeof out;
  while (value > UINT32_MAX) {
    uint64_t high = value / 1000000000u;
    auto low = static_cast<uint32_t>(value - high * 1000000000u);
    // Four pairs take eight of the nine digits and leave the ninth in low. The count is fixed so
    // that inner zeros are kept: 5000000000 splits into high 5 and low 0, which is written as nine
    // zeros.
    for (int i = 0; i < 4; ++i, low /= 100) p = PutPair(p, low % 100);
    *--p = static_cast<char>('0' + low);
    value = high;
  }
  auto rest = static_cast<uint32_t>(value);
  for (; rest >= 100; rest /= 100) p = PutPair(p, rest % 100);
  if (rest >= 10) return PutPair(p, rest);
  *--p = static_cast<char>('0' + rest);
  return p;
}

char* RadixDigits(uint64_t bits, unsigned radix, char (&out)[64]) {
  static const char kDigits[] = "0123456789ABCDEF";
  char* p = out + sizeof out;
  // The body runs once even for zero, giving "0". A full 64-bit value in radix 2 fills the buffer
  // exactly.
  do {
    *--p = kDigits[bits % radix];
    bits /= radix;
  } while (bits != 0);
  return p;
}
