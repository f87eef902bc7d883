/*
 * Writes a double as fixed or scientific decimal text with 64-bit integer arithmetic, and turns to
 * std::to_chars where that gives no answer. The bits are split into sign and magnitude, the
 * magnitude is scaled by a power of ten and rounded once to a whole number, and the digits of that
 * number are laid out with a point or an exponent. A length of 0 carries a refusal outward from
 * the arithmetic and from the writers, which check the room before their first byte, so the
 * fallback starts on an untouched buffer. For 0.1 with six decimals the whole number is 100000 and
 * the text 0.100000.
 */
#include "strings/numbers/ScaledNumberText.h"

#include <charconv>
#include <cstring>

#include "strings/numbertext/IntegerDigits.h"

namespace {

// 10^19 is the largest power of ten below 2^64, so the table ends there and larger scales are
// refused before they can index it.
constexpr int32_t kMaxScale = 19;
constexpr uint64_t kPowersOfTen[kMaxScale + 1] = {
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
    10000000000000000ull,
    100000000000000000ull,
    1000000000000000000ull,
    10000000000000000000ull};
// Divisions by up to 10^18 keep twice the remainder inside 64 bits.
constexpr int32_t kMaxDivisorPower = 18;
// Whole numbers stay below 2^63. This also cuts off some 19-digit results: 9.3 with 18 decimals in
// scientific form would need 9.3 × 10^18, which is above the limit of about 9.22 × 10^18, and is
// refused.
constexpr uint64_t kLimit = 1ull << 63;

struct Wide {
  uint64_t high, low;
};

// The 128-bit product from four 32×32-bit ones, which a 32-bit processor
// multiplies directly; two when b fits in 32 bits (up to 10^9).
Wide Multiply(uint64_t a, uint64_t b) {
  uint64_t a0 = uint32_t(a), a1 = a >> 32, b0 = uint32_t(b), b1 = b >> 32;
  if (b1 == 0) {
    // The sum cannot overflow: a product of two 32-bit numbers leaves room for one more 32-bit
    // addend.
    uint64_t p0 = a0 * b0, middle = (p0 >> 32) + a1 * b0;
    return {middle >> 32, (middle << 32) | uint32_t(p0)};
  }
  uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  // Three addends below 2^32 each, so their sum fits easily; its upper half is the carry into the
  // high word.
  uint64_t middle = (p00 >> 32) + uint32_t(p01) + uint32_t(p10);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | uint32_t(p00)};
}

// `half` means the dropped part is at least a half, `beyondHalf` that something lies past the half
// bit. An exact tie goes to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
uint64_t RoundHalfEven(uint64_t quotient, bool half, bool beyondHalf) {
  return quotient + (half && (beyondHalf || (quotient & 1)));
}

// p / 2^shift rounded, for 0 < shift < 128; false when wider than 64 bits.
bool ShiftRounded(Wide p, int32_t shift, uint64_t& whole) {
  uint64_t quotient;
  bool half, beyondHalf;
  // The three cases keep each shift count between 0 and 63, since shifting a 64-bit value by 64 is
  // undefined. The bit just below the quotient is the half, and the bits under it decide between a
  // tie and more.
  if (shift < 64) {
    if (p.high >> shift) return false;
    quotient = (p.low >> shift) | (p.high << (64 - shift));
    half = (p.low >> (shift - 1)) & 1;
    beyondHalf = (p.low & ((1ull << (shift - 1)) - 1)) != 0;
  } else if (shift == 64) {
    quotient = p.high;
    half = p.low >> 63;
    beyondHalf = (p.low << 1) != 0;
  } else {
    int32_t s = shift - 64;
    quotient = p.high >> s;
    half = (p.high >> (s - 1)) & 1;
    beyondHalf = (p.high & ((1ull << (s - 1)) - 1)) != 0 || p.low != 0;
  }
  whole = RoundHalfEven(quotient, half, beyondHalf);
  return true;
}

// Compares twice the remainder with the divisor, so the divisor must not exceed 2^63. For 25 / 10
// the remainder 5 doubles to 10, a tie, and the even quotient 2 stays.
uint64_t DivideRounded(uint64_t n, uint64_t divisor) {
  uint64_t quotient = n / divisor, twice = 2 * (n - quotient * divisor);
  return RoundHalfEven(quotient, twice >= divisor, twice > divisor);
}

// mantissa × 2^exponent × 10^scale, for scale >= 0.
bool Multiplied(uint64_t mantissa, int32_t exponent, int32_t scale, uint64_t& whole) {
  Wide p = Multiply(mantissa, kPowersOfTen[scale]);
  if (exponent >= 0) {
    // The shift is exact and needs no rounding; it is allowed only when the result stays below
    // 2^63.
    if (p.high || exponent >= 63 || (p.low >> (63 - exponent))) return false;
    whole = p.low << exponent;
    return true;
  }
  if (exponent <= -128) {
    // p is below 2^117, so the quotient is less than a half.
    whole = 0;
    return true;
  }
  return ShiftRounded(p, -exponent, whole);
}

// mantissa × 2^exponent / 10^power.
bool Divided(uint64_t mantissa, int32_t exponent, int32_t power, uint64_t& whole) {
  uint64_t divisor = kPowersOfTen[power];
  if (exponent >= 0) {
    if (exponent >= 63 || (mantissa >> (63 - exponent))) return false;
    whole = DivideRounded(mantissa << exponent, divisor);
  } else {
    // The negative power of two goes into the divisor rather than shifting the mantissa right,
    // which would drop bits before the rounding. The shifted divisor has to stay below 2^63 for
    // DivideRounded.
    int32_t shift = -exponent;
    if (shift >= 63 || (divisor >> (63 - shift))) return false;
    whole = DivideRounded(mantissa, divisor << shift);
  }
  return true;
}

uint64_t BitsOf(double value) {
  uint64_t bits;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

constexpr uint64_t kSignBit = 1ull << 63;

// floor(log10(2^e)) for the binary exponent e of a magnitude's bits: the
// decimal exponent of its first digit, or one less.
int32_t DecimalExponentAtMost(uint64_t magnitude) {
  int32_t binary = int32_t(magnitude >> 52) - 1023;
  // 78913 / 2^18 is just under log10(2), and the right shift rounds down for negative exponents
  // too, so 0.5 gives -1. Both 9 and 12 have the binary exponent 3 and give 0, which is one too
  // low for 12.
  return (binary * 78913) >> 18;
}

// round(magnitude × 10^scale) from the bits of a non-negative magnitude.
bool WholeOfBits(uint64_t bits, int32_t scale, uint64_t& whole) {
  if (bits == 0) {
    whole = 0;
    return true;
  }
  int32_t field = int32_t(bits >> 52);
  // Field 0 is a subnormal here, as zero has already been answered, and 0x7FF marks infinity or
  // NaN; neither has the implied leading bit added below.
  if (field == 0 || field >= 0x7FF || scale > kMaxScale || scale < -kMaxDivisorPower) return false;
  uint64_t mantissa = (bits & ((1ull << 52) - 1)) | (1ull << 52);
  // 1075 is the exponent bias 1023 plus the 52 fraction bits, because the mantissa is taken as an
  // integer.
  int32_t exponent = field - 1075;
  bool fits = scale >= 0 ? Multiplied(mantissa, exponent, scale, whole)
                         : Divided(mantissa, exponent, -scale, whole);
  return fits && whole < kLimit;
}

// Digits with a point before the last `decimals` of them, zeros in front as needed.
size_t WriteFixed(char* out, size_t room, bool negative, const char* digits, int32_t length,
                  int32_t decimals) {
  // At least one digit stands before the point. The digit 5 with two decimals shows three places,
  // two of them filled with zeros, and gives 0.05.
  int32_t shown = length > decimals ? length : decimals + 1;
  size_t needed = size_t(negative) + size_t(shown) + (decimals > 0);
  if (needed > room) return 0;
  char* p = out;
  if (negative) *p++ = '-';
  for (int32_t i = 0; i < shown; ++i) {
    if (i == shown - decimals) *p++ = '.';
    int32_t from = i - (shown - length);
    *p++ = from >= 0 ? digits[from] : '0';
  }
  return size_t(p - out);
}

// decimals + 1 digits as d.ddde±XX.
size_t WriteScientific(char* out, size_t room, bool negative, const char* digits,
                       int32_t decimals, int32_t exponent) {
  // The last 5 bytes are for "e", the sign and up to three exponent digits. A room that would just
  // hold a two-digit exponent is therefore refused as well.
  size_t needed = size_t(negative) + 1 + (decimals > 0 ? size_t(decimals) + 1 : 0) + 5;
  if (needed > room) return 0;
  char* p = out;
  if (negative) *p++ = '-';
  *p++ = digits[0];
  if (decimals > 0) *p++ = '.';
  for (int32_t i = 1; i <= decimals; ++i) *p++ = digits[i];
  *p++ = 'e';
  *p++ = exponent < 0 ? '-' : '+';
  int32_t magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude >= 100) *p++ = char('0' + magnitude / 100);
  *p++ = char('0' + magnitude / 10 % 10);
  *p++ = char('0' + magnitude % 10);
  return size_t(p - out);
}

size_t FixedText(char* out, size_t room, bool negative, int32_t decimals, uint64_t magnitude) {
  uint64_t whole;
  // WholeOfBits answers a zero before looking at the scale, so without this check a zero with a
  // huge precision would reach WriteFixed, where decimals + 1 could overflow.
  if (decimals > kMaxScale || !WholeOfBits(magnitude, decimals, whole)) return 0;
  char digits[24];
  char* first = DecimalDigits(whole, digits);
  return WriteFixed(out, room, negative, first, int32_t(digits + sizeof digits - first), decimals);
}

size_t ScientificText(char* out, size_t room, bool negative, int32_t decimals,
                      uint64_t magnitude) {
  // The code below reads the table at decimals + 1, so decimals must stay under 19.
  if (decimals >= kMaxScale) return 0;
  uint64_t whole = 0;
  int32_t exponent = 0;
  char digits[24];
  const char* first = digits;
  if (magnitude == 0) {
    memset(digits, '0', size_t(decimals) + 1);
  } else {
    exponent = DecimalExponentAtMost(magnitude);
    int32_t scale = decimals - exponent;
    if (scale < -kMaxDivisorPower || !WholeOfBits(magnitude, scale, whole)) return 0;
    // A first digit one place higher than guessed, or rounded up into it.
    if (whole >= kPowersOfTen[decimals + 1]) {
      ++exponent;
      // Scaled again from the bits, because dividing the rounded number by ten would round twice.
      // For 9.996 with two decimals, 999.6 rounds to 1000, which is a digit too many; the second
      // pass rounds 99.96 to 100 and gives 1.00e+01.
      if (!WholeOfBits(magnitude, --scale, whole)) return 0;
    }
    if (whole < kPowersOfTen[decimals] || whole >= kPowersOfTen[decimals + 1]) return 0;
    first = DecimalDigits(whole, digits);
  }
  return WriteScientific(out, room, negative, first, decimals, exponent);
}

}  // namespace

// The sign, finiteness and magnitude come from the bits, which the x87 unit
// would otherwise examine one question at a time.
size_t ScaledNumberText(char* out, size_t room, bool fixed, int32_t precision, double value) {
  uint64_t bits = BitsOf(value), magnitude = bits & ~kSignBit;
  if (precision < 0 || (magnitude >> 52) == 0x7FF) return 0;
  // Taken from the sign bit and not from a comparison, so negative zero keeps its "-".
  bool negative = bits >> 63;
  return fixed ? FixedText(out, room, negative, precision, magnitude)
               : ScientificText(out, room, negative, precision, magnitude);
}

size_t NumberCharsText(char* out, size_t room, bool fixed, int32_t precision, double value) {
  // A finished text has at least one character, so 0 can only mean no answer.
  if (size_t quick = ScaledNumberText(out, room, fixed, precision, value)) return quick;
  auto format = fixed ? std::chars_format::fixed : std::chars_format::scientific;
  auto result = std::to_chars(out, out + room, value, format, precision);
  return result.ec == std::errc() ? static_cast<size_t>(result.ptr - out) : 0;
}
