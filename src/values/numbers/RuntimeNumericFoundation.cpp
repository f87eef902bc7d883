/*
 * Carries out conversions and arithmetic on 64-bit integers and Currency counts, with a defined
 * result where plain C++ would trap or be undefined. Out-of-range conversions funnel through
 * TruncateToInt64, wrapping products through WrappingMultiply and most zero divisors through
 * ArbitraryQuotient, so the exported functions are largely thin wrappers over these helpers.
 * Results that the x87 unit might hold with extra precision pass through RoundedToDouble or
 * RoundedToSingle. Nothing is kept between calls except the C runtime's rand sequence, which a
 * zero divisor advances.
 */
#include "values/numbers/RuntimeNumericFoundation.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/exceptions/Assert.h"

namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;
constexpr int64_t kInt64Min = INT64_MIN;
constexpr int32_t kUlpLimit = 4 * 1024 * 1024;

// Truncation toward zero; values outside the Int64 range and NaN give the
// x87 "integer indefinite" pattern that compiled code has always seen.
int64_t TruncateToInt64(double value) {
  // The upper bound is exclusive because 2^63 itself is no Int64. A NaN fails both comparisons and
  // so falls through to kInt64Min.
  if (value >= -kTwoTo63 && value < kTwoTo63) return static_cast<int64_t>(value);
  return kInt64Min;
}

// Division by zero must not fault the program: it yields an arbitrary value
// scaled from the C runtime's generator over the whole signed or unsigned range.
uint64_t ArbitraryQuotient(double range) {
  double scaled = std::floor(static_cast<double>(std::rand()) / 32767.0 * range);
  // From 2^63 up, the value is lowered by 2^63 before the cast and the top bit is put back. A draw
  // of 32767 over a range of 2^63 gives exactly 2^63, which a signed caller sees as Int64 min.
  if (scaled >= kTwoTo63) return static_cast<uint64_t>(scaled - kTwoTo63) ^ (1ull << 63);
  return static_cast<uint64_t>(scaled);
}

int64_t SignedDivide(int64_t a, int64_t b) {
  if (b == 0) return static_cast<int64_t>(ArbitraryQuotient(kTwoTo63));
  // The hardware division traps on Int64 min / -1, so -1 is handled by negating in unsigned
  // arithmetic.
  if (b == -1) return static_cast<int64_t>(0ull - static_cast<uint64_t>(a));  // wraps for Int64 min
  return a / b;
}

int64_t WrappingMultiply(int64_t a, int64_t b) {
  // Signed overflow is undefined in C++, while the unsigned product simply keeps the low 64 bits,
  // which are the same for both.
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// Maps a float's bits onto one integer line where -0 and +0 coincide and
// neighbouring values differ by one.
template <typename Int, typename Float>
Int OrderedBits(Float value) {
  using Unsigned = std::make_unsigned_t<Int>;
  Int bits;
  std::memcpy(&bits, &value, sizeof bits);
  if (bits >= 0) return bits;
  Unsigned signBit = Unsigned(1) << (sizeof(Int) * 8 - 1);
  // The bits of negative floats grow as the value falls, so they are mirrored below zero: for a
  // Single, -0 (0x80000000) becomes 0 and its neighbour 0x80000001 becomes -1.
  return static_cast<Int>(signBit - static_cast<Unsigned>(bits));
}

template <typename Int, typename Float>
bool AlmostEquals(Float a, Float b, int64_t maxUlps) {
  if (!(maxUlps > 0 && maxUlps < kUlpLimit))
    AssertFailed(__FILE__, __LINE__, "maxUlps > 0 and maxUlps < 4 * 1024 * 1024", "", "");
  using Unsigned = std::make_unsigned_t<Int>;
  // Subtracting as unsigned wraps instead of overflowing. For 1.0f (0x3F800000) and the next float
  // up, the difference is 0xFFFFFFFF, which the negation below turns into a distance of 1.
  Unsigned difference =
      static_cast<Unsigned>(OrderedBits<Int>(a)) - static_cast<Unsigned>(OrderedBits<Int>(b));
  if (static_cast<Int>(difference) < 0) difference = Unsigned(0) - difference;
  // Should AssertFailed return, a negative maxUlps must still fail here, as the cast would make it
  // a huge limit.
  return maxUlps >= 0 && difference <= static_cast<uint64_t>(maxUlps);
}

}  // namespace

Currency RuntimeCvtSInt32ToCurrency(int32_t value) { return int64_t{value} * kCurrencyScale; }
Currency RuntimeCvtUInt32ToCurrency(uint32_t value) { return int64_t{value} * kCurrencyScale; }
Currency RuntimeCvtSInt64ToCurrency(int64_t value) {
  // Whole values beyond about 922 trillion no longer fit once scaled by 10000, and they wrap.
  return WrappingMultiply(value, kCurrencyScale);
}

double RuntimeCvtUInt32ToReal64(uint32_t value) { return value; }
float RuntimeCvtUInt32ToReal32(uint32_t value) { return RoundedToSingle(value); }
float RuntimeCvtInt64ToReal32(int64_t value) { return RoundedToSingle(static_cast<float>(value)); }
float RuntimeCvtUInt64ToReal32(uint64_t value) {
  return RoundedToSingle(static_cast<float>(value));
}
double RuntimeCvtSInt64ToReal64(int64_t value) {
  return RoundedToDouble(static_cast<double>(value));
}
double RuntimeCvtUInt64ToReal64(uint64_t value) {
  return RoundedToDouble(static_cast<double>(value));
}

int64_t RuntimeCvtReal32ToSInt64(float value) { return TruncateToInt64(value); }
int64_t RuntimeCvtReal64ToSInt64(double value) { return TruncateToInt64(value); }

uint64_t RuntimeCvtReal64ToUInt64(double value) {
  // Negative values take the signed path, so -1.0 becomes 0xFFFFFFFFFFFFFFFF. NaN and values from
  // 2^64 up both end as 1 << 63.
  if (value >= kTwoTo63)
    return static_cast<uint64_t>(TruncateToInt64(value - kTwoTo63)) | (1ull << 63);
  return static_cast<uint64_t>(TruncateToInt64(value));
}

Currency RuntimeCvtReal64ToCurrency(double value) {
  // The product is cut to a Double before rounding so that extra precision cannot move a tie. Ties
  // go away from zero: 0.03125 scales to 312.5 and gives 313, and -0.03125 gives -313.
  return TruncateToInt64(std::round(RoundedToDouble(value * 10000.0)));
}
Currency RuntimeCvtReal32ToCurrency(float value) { return RuntimeCvtReal64ToCurrency(value); }

// The fraction is dropped toward zero: -15000 (-1.5) gives -1.
int64_t RuntimeCvtCurrencyToSInt64(Currency value) { return value / kCurrencyScale; }
double RuntimeCvtCurrencyToReal64(Currency value) {
  return RoundedToDouble(RoundedToDouble(static_cast<double>(value)) / 10000.0);
}

int64_t RuntimeMulSInt64(int64_t a, int64_t b) { return WrappingMultiply(a, b); }

int64_t RuntimeDivSInt64(int64_t a, int64_t b) { return SignedDivide(a, b); }

uint64_t RuntimeDivUInt64(uint64_t a, uint64_t b) {
  return b == 0 ? ArbitraryQuotient(kTwoTo64) : a / b;
}

int64_t RuntimeModSInt64(int64_t a, int64_t b) {
  if (b == 0) return static_cast<int64_t>(ArbitraryQuotient(kTwoTo63));
  // Any remainder by -1 is 0, and answering without a division avoids the trap on Int64 min.
  return b == -1 ? 0 : a % b;
}

uint64_t RuntimeModUInt64(uint64_t a, uint64_t b) {
  return b == 0 ? ArbitraryQuotient(kTwoTo64) : a % b;
}

uint64_t RuntimeShiftLeftInt64(uint64_t value, int32_t count) {
  // Only the low byte of the count matters: 256 shifts by 0, and -1 becomes 255 and clears the
  // value. Shifts of 64 or more are undefined in C++, hence the separate answer.
  uint32_t bits = static_cast<uint32_t>(count) & 0xFF;
  return bits >= 64 ? 0 : value << bits;
}

int64_t RuntimeShiftRightInt64(int64_t value, int32_t count) {
  uint32_t bits = static_cast<uint32_t>(count) & 0xFF;
  if (bits >= 64) return value < 0 ? -1 : 0;
  return value >> bits;
}

Currency RuntimeMulCurrency(Currency a, Currency b) {
  // The product carries the scale twice, so one division restores it: 1.5 * 2 is 15000 * 20000 =
  // 300000000, then 30000.
  return SignedDivide(WrappingMultiply(a, b), kCurrencyScale);
}

// Scaling the divisor down instead of the dividend up keeps larger dividends
// from overflowing, at the cost of the divisor's last one or two digits.
Currency RuntimeDivCurrency(Currency a, Currency b) {
  if (b == 0) return int64_t{std::rand()} * kCurrencyScale;
  // In each branch the two factors multiply to 10000. For 6 / 1.5, 60000 * 100 over 15000 / 100 is
  // 6000000 / 150 = 40000, which is 4. Negative divisors match neither threshold and take the last
  // line.
  if (b >= 100) return SignedDivide(WrappingMultiply(a, 100), b / 100);
  if (b >= 10) return SignedDivide(WrappingMultiply(a, 1000), b / 10);
  return SignedDivide(WrappingMultiply(a, kCurrencyScale), b);
}

bool RuntimeSingleAlmostEquals(float a, float b, int32_t maxUlps) {
  return AlmostEquals<int32_t>(a, b, maxUlps);
}

bool RuntimeDoubleAlmostEquals(double a, double b, int64_t maxUlps) {
  return AlmostEquals<int64_t>(a, b, maxUlps);
}
