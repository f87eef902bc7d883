/*
 * Checks numeric functions of the runtime, fetched by export name and called through typed
 * function pointers. They cover conversions between floating point, integers and Currency, 64-bit
 * arithmetic, division by zero and comparison by units in the last place. Currency is a 64-bit
 * integer counting ten-thousandths, so 15000 means 1.5. Conversions from Double and the 64-bit
 * operations run from tables of cases, while the other tests call the exports directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "values/NumbersTestSupport.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"
#include "support/Framework.h"

namespace {

// This is the bit pattern 0x8000000000000000, which x86 conversion instructions give for NaN and
// for values that do not fit. Read as unsigned it is 2^63.
constexpr int64_t kIndefinite = INT64_MIN;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The expected result is kept as raw 64 bits so that signed, unsigned and Currency conversions fit
// one table. A signed -2 is therefore written as uint64_t(-2).
struct FromDoubleCase {
  const char* name;
  const char* exportName;
  double value;
  uint64_t expected;
};

class DoubleTo64 : public testing::TestWithParam<FromDoubleCase> {};

TEST_P(DoubleTo64, GivesTheTruncatedOrRoundedBits) {
  auto convert = DllExport<uint64_t (*)(double)>(GetParam().exportName);
  EXPECT_EQ(convert(GetParam().value), GetParam().expected)
      << GetParam().exportName << "(" << GetParam().value << ")";
}

// Minus 2^63 does fit a signed 64-bit integer, but its bits equal the indefinite pattern, so that
// row cannot tell a conversion from a refusal. The Currency rows scale by 10000 and round halves
// away from zero: 2.00025 becomes 20002.5 and then 20003, where rounding to even would give 20002.
// 1e15 is refused because 1e19 exceeds the signed 64-bit range.
INSTANTIATE_TEST_SUITE_P(
    Limits, DoubleTo64,
    testing::Values(
        FromDoubleCase{"SInt64Truncates", "RuntimeCvtReal64ToSInt64", -2.9, uint64_t(-2)},
        FromDoubleCase{"SInt64NaNIsIndefinite", "RuntimeCvtReal64ToSInt64", kNaN,
                       uint64_t(kIndefinite)},
        FromDoubleCase{"SInt64TwoToThe63IsIndefinite", "RuntimeCvtReal64ToSInt64",
                       9223372036854775808.0, uint64_t(kIndefinite)},
        FromDoubleCase{"SInt64MinusTwoToThe63IsIndefinite", "RuntimeCvtReal64ToSInt64",
                       -9223372036854775808.0, uint64_t(kIndefinite)},
        FromDoubleCase{"SInt64HugeNegativeIsIndefinite", "RuntimeCvtReal64ToSInt64", -1e300,
                       uint64_t(kIndefinite)},
        FromDoubleCase{"UInt64LargestBelowTwoToThe64", "RuntimeCvtReal64ToUInt64",
                       1.8446744073709550e19, 18446744073709549568ull},
        FromDoubleCase{"UInt64TwoToThe63", "RuntimeCvtReal64ToUInt64", 9223372036854775808.0,
                       1ull << 63},
        FromDoubleCase{"UInt64Truncates", "RuntimeCvtReal64ToUInt64", 1.5, 1},
        FromDoubleCase{"UInt64HugeIsIndefinite", "RuntimeCvtReal64ToUInt64", 1e30,
                       uint64_t(kIndefinite)},
        FromDoubleCase{"CurrencyRoundsHalfUp", "RuntimeCvtReal64ToCurrency", 0.00005, 1},
        FromDoubleCase{"CurrencyRoundsNegativeHalfAwayFromZero", "RuntimeCvtReal64ToCurrency",
                       -0.00005, uint64_t(-1)},
        FromDoubleCase{"CurrencyRounds", "RuntimeCvtReal64ToCurrency", 1.23456, 12346},
        FromDoubleCase{"CurrencyRoundsTheDoubleProduct", "RuntimeCvtReal64ToCurrency", 2.00025,
                       20003},  // the Double product is a half
        FromDoubleCase{"CurrencyRoundsHalfAboveFive", "RuntimeCvtReal64ToCurrency", 5.00005, 50001},
        FromDoubleCase{"CurrencyNaNIsIndefinite", "RuntimeCvtReal64ToCurrency", kNaN,
                       uint64_t(kIndefinite)},
        FromDoubleCase{"CurrencyTooLargeIsIndefinite", "RuntimeCvtReal64ToCurrency", 1e15,
                       uint64_t(kIndefinite)}),
    CaseName());

TEST(SingleConversions, TruncateAndMarkTheOutOfRange) {
  auto toInt64 = DllExport<int64_t (*)(float)>("RuntimeCvtReal32ToSInt64");
  auto toUInt64 = DllExport<uint64_t (*)(float)>("RuntimeCvtReal32ToUInt64");
  auto toUInt32 = DllExport<uint32_t (*)(float)>("RuntimeCvtReal32ToUInt32");
  auto toCurrency = DllExport<int64_t (*)(float)>("RuntimeCvtReal32ToCurrency");
  EXPECT_EQ(toInt64(-7.75f), -7);
  // 9.3e18 lies above 2^63 but below 2^64, so it would fit the unsigned result. The Single
  // conversion still gives the indefinite pattern, while the Double one converts such values in
  // full.
  EXPECT_EQ(toUInt64(9.3e18f), 1ull << 63) << "no top-bit rule for Single";
  EXPECT_EQ(toUInt64(std::nanf("")), 1ull << 63);
  // A float holds 24 significant bits, so the literal is already rounded to 2^32 before the call.
  EXPECT_EQ(toUInt32(4294967297.0f), 0u) << "low 32 bits of 2^32";
  // Minus one keeps the low 32 bits of its signed integer form, which are all ones.
  EXPECT_EQ(toUInt32(-1.0f), 0xFFFFFFFFu);
  EXPECT_EQ(toCurrency(2.5f), 25000);
}

TEST(IntegerConversions, ToFloatingPointAndCurrency) {
  auto u32ToReal64 = DllExport<double (*)(uint32_t)>("RuntimeCvtUInt32ToReal64");
  auto u64ToReal64 = DllExport<double (*)(uint64_t)>("RuntimeCvtUInt64ToReal64");
  auto s64ToReal64 = DllExport<double (*)(int64_t)>("RuntimeCvtSInt64ToReal64");
  auto u64ToReal32 = DllExport<float (*)(uint64_t)>("RuntimeCvtUInt64ToReal32");
  auto s64ToReal32 = DllExport<float (*)(int64_t)>("RuntimeCvtInt64ToReal32");
  auto u32ToReal32 = DllExport<float (*)(uint32_t)>("RuntimeCvtUInt32ToReal32");
  EXPECT_EQ(u32ToReal64(0xFFFFFFFFu), 4294967295.0);
  // 2^64 - 1 needs 64 significant bits and a Double has 53, so the result rounds up to 2^64.
  EXPECT_EQ(u64ToReal64(0xFFFFFFFFFFFFFFFFull), 18446744073709551616.0);
  EXPECT_EQ(s64ToReal64(-3), -3.0);
  EXPECT_EQ(u64ToReal32(1ull << 63), 9223372036854775808.0f);
  // Read back as Doubles, so that a result left wider than its type shows.
  double single = s64ToReal32((1ll << 24) + 1);
  // 2^24 + 1 lies halfway between the floats 16777216 and 16777218, and the tie goes to the one
  // with the even significand.
  EXPECT_EQ(single, 16777216.0) << "nearest, ties to even";
  single = u32ToReal32(0xFFFFFFFFu);
  EXPECT_EQ(single, 4294967296.0);
  single = u64ToReal32((1ull << 40) + 1);
  // Floats near 2^40 are 131072 apart, so the added one must vanish. A result left at Double width
  // would still show 1099511627777.
  EXPECT_EQ(single, 1099511627776.0);
  double wide = s64ToReal64((1ll << 53) + 1);
  // 2^53 + 1 is the first integer a Double cannot hold, again a tie that goes to the even
  // neighbour.
  EXPECT_EQ(wide, 9007199254740992.0);
  wide = u64ToReal64((1ull << 63) + 1);
  EXPECT_EQ(wide, 9223372036854775808.0);

  auto s32ToCurrency = DllExport<int64_t (*)(int32_t)>("RuntimeCvtSInt32ToCurrency");
  auto u32ToCurrency = DllExport<int64_t (*)(uint32_t)>("RuntimeCvtUInt32ToCurrency");
  auto u64ToCurrency = DllExport<int64_t (*)(uint64_t)>("RuntimeCvtUInt64ToCurrency");
  // The product needs 64 bits: the smallest 32-bit integer times 10000 is far outside the 32-bit
  // range.
  EXPECT_EQ(s32ToCurrency(INT32_MIN), -21474836480000ll);
  EXPECT_EQ(u32ToCurrency(0xFFFFFFFFu), 42949672950000ll);
  // 10000 is 16 * 625, so the product is 625 * 2^66 and its low 64 bits are zero.
  EXPECT_EQ(u64ToCurrency(1ull << 62), 0) << "keeps the low 64 bits";
}

TEST(CurrencyConversions, TruncateTowardZero) {
  auto toInt64 = DllExport<int64_t (*)(int64_t)>("RuntimeCvtCurrencyToSInt64");
  auto toInt32 = DllExport<int32_t (*)(int64_t)>("RuntimeCvtCurrencyToSInt32");
  auto toUInt32 = DllExport<uint32_t (*)(int64_t)>("RuntimeCvtCurrencyToUInt32");
  auto toReal64 = DllExport<double (*)(int64_t)>("RuntimeCvtCurrencyToReal64");
  // -15000 is -1.5, which truncates to -1; rounding down would give -2.
  EXPECT_EQ(toInt64(-15000), -1);
  EXPECT_EQ(toInt64(19999), 1);
  EXPECT_EQ(toInt32(42949672960000ll + 70000), 7) << "low 32 bits of 2^32 + 7";
  EXPECT_EQ(toUInt32(-10000), 0xFFFFFFFFu);
  EXPECT_EQ(toReal64(-15000), -1.5);
  // The amount is above 2^53, so it loses low bits on becoming a Double. Doubles near 2^60 are 256
  // apart, and the added 12345 turns into 12288 before the division.
  EXPECT_EQ(toReal64((1ll << 60) + 12345), 115292150460685.92) << "a Double divided by 10000";
}

// Operands and results are signed here even for the unsigned exports, where -1 stands for 2^64 -
// 1.
struct Int64Case {
  const char* name;
  const char* exportName;
  int64_t a;
  int64_t b;
  int64_t expected;
};

class Int64Arithmetic : public testing::TestWithParam<Int64Case> {};

TEST_P(Int64Arithmetic, GivesTheWrappedResult) {
  // One signed signature serves the unsigned exports too, since the 64 bits pass through unchanged
  // and the comparison is on bits.
  auto op = DllExport<int64_t (*)(int64_t, int64_t)>(GetParam().exportName);
  EXPECT_EQ(op(GetParam().a, GetParam().b), GetParam().expected)
      << GetParam().exportName << "(" << GetParam().a << ", " << GetParam().b << ")";
}

// Products keep their low 64 bits: 2^62 * 4 is 2^64, which leaves 0. Unsigned rows read -1 as
// 18446744073709551615, so its remainder by 10 is 5. Shift counts use their low byte, so 256 acts
// as 0 and -200 as 56, while counts from 64 to 255 push out every bit and leave zero or copies of
// the sign. Currency products drop a factor of 10000 and truncate: -15000 * 10001 / 10000 is
// -15001.5, giving -15001.
INSTANTIATE_TEST_SUITE_P(
    Table, Int64Arithmetic,
    testing::Values(
        Int64Case{"MulSInt64Wraps", "RuntimeMulSInt64", 1ll << 62, 4, 0},
        Int64Case{"MulUInt64Wraps", "RuntimeMulUInt64", -1, -1, 1},
        Int64Case{"DivSInt64TruncatesTowardZero", "RuntimeDivSInt64", -7, 2, -3},
        Int64Case{"DivSInt64MinByMinusOneWraps", "RuntimeDivSInt64", INT64_MIN, -1, INT64_MIN},
        Int64Case{"DivUInt64IsUnsigned", "RuntimeDivUInt64", -1, 2, INT64_MAX},
        Int64Case{"ModSInt64TakesTheDividendSign", "RuntimeModSInt64", -7, 2, -1},
        Int64Case{"ModSInt64NegativeDivisor", "RuntimeModSInt64", 7, -2, 1},
        Int64Case{"ModSInt64MinByMinusOne", "RuntimeModSInt64", INT64_MIN, -1, 0},
        Int64Case{"ModUInt64IsUnsigned", "RuntimeModUInt64", -1, 10, 5},
        Int64Case{"ShiftLeftToTheTopBit", "RuntimeShiftLeftInt64", 1, 63, INT64_MIN},
        Int64Case{"ShiftLeftBy64Clears", "RuntimeShiftLeftInt64", 1, 64, 0},
        Int64Case{"ShiftLeftBy255Clears", "RuntimeShiftLeftInt64", 1, 255, 0},
        Int64Case{"ShiftLeftBy256UsesTheLowByte", "RuntimeShiftLeftInt64", 1, 256, 1},
        Int64Case{"ShiftLeftByNegativeUsesTheLowByte", "RuntimeShiftLeftInt64", 1, -200, 1ll << 56},
        Int64Case{"ShiftRightIsArithmetic", "RuntimeShiftRightInt64", -8, 1, -4},
        Int64Case{"ShiftRightNegativeBy100", "RuntimeShiftRightInt64", -8, 100, -1},
        Int64Case{"ShiftRightPositiveBy100", "RuntimeShiftRightInt64", 8, 100, 0},
        Int64Case{"MulCurrency", "RuntimeMulCurrency", 15000, 25000, 37500},
        Int64Case{"MulCurrencyNegative", "RuntimeMulCurrency", -15000, 10001, -15001},
        Int64Case{"DivCurrency", "RuntimeDivCurrency", 10000, 50, 2000000},
        Int64Case{"DivCurrencyFraction", "RuntimeDivCurrency", 10000, 12345, 8130},
        Int64Case{"DivCurrencyBySmall", "RuntimeDivCurrency", 10000, 5, 20000000},
        Int64Case{"DivCurrencyByNegative", "RuntimeDivCurrency", 10000, -20000, -5000}),
    CaseName());

// No single value is promised for a zero divisor, so the test accepts a range and repeats the
// calls to catch results that vary. The unsigned calls just have to return.
TEST(DivisionByZero, ReturnsAValueInsteadOfFaulting) {
  auto divSigned = DllExport<int64_t (*)(int64_t, int64_t)>("RuntimeDivSInt64");
  auto modSigned = DllExport<int64_t (*)(int64_t, int64_t)>("RuntimeModSInt64");
  auto divUnsigned = DllExport<uint64_t (*)(uint64_t, uint64_t)>("RuntimeDivUInt64");
  auto modUnsigned = DllExport<uint64_t (*)(uint64_t, uint64_t)>("RuntimeModUInt64");
  auto divCurrency = DllExport<int64_t (*)(int64_t, int64_t)>("RuntimeDivCurrency");
  for (int i = 0; i < 50; ++i) {
    int64_t quotient = divSigned(5, 0);
    EXPECT_TRUE(quotient >= 0 || quotient == INT64_MIN) << quotient;
    int64_t remainder = modSigned(5, 0);
    EXPECT_TRUE(remainder >= 0 || remainder == INT64_MIN) << remainder;
    divUnsigned(5, 0);
    modUnsigned(5, 0);
    int64_t currency = divCurrency(10000, 0);
    // The Currency result must be a whole number of units, from 0 to 32767, hence a multiple of
    // 10000.
    EXPECT_EQ(currency % 10000, 0);
    EXPECT_GE(currency, 0);
    EXPECT_LE(currency, 32767 * 10000ll);
  }
}

TEST(AlmostEquals, ComparesUnitsInTheLastPlace) {
  auto single = DllExport<bool (*)(float, float, int32_t)>("RuntimeSingleAlmostEquals");
  auto dbl = DllExport<bool (*)(double, double, int64_t)>("RuntimeDoubleAlmostEquals");
  float one = 1.0f;
  float nextAbove = std::nextafter(one, 2.0f);
  float twoAbove = std::nextafter(nextAbove, 2.0f);
  EXPECT_TRUE(single(one, nextAbove, 1));
  EXPECT_FALSE(single(one, twoAbove, 1));
  // The two zeros differ in their sign bit, yet they must count as the same point on the scale.
  EXPECT_TRUE(single(0.0f, -0.0f, 1));
  EXPECT_TRUE(single(-std::numeric_limits<float>::denorm_min(),
                     std::numeric_limits<float>::denorm_min(), 2))
      << "values either side of zero are two steps apart";
  // Crossing zero counts the steps on both sides: -1 and 1 are 2130706432 floats apart, far beyond
  // 1000.
  EXPECT_FALSE(single(-1.0f, 1.0f, 1000));
  double d = 1e10;
  // Two steps up from d pass a limit of 2 and fail a limit of 1, which shows that the limit is
  // inclusive.
  EXPECT_TRUE(dbl(d, std::nextafter(std::nextafter(d, 2e10), 2e10), 2));
  EXPECT_FALSE(dbl(d, std::nextafter(std::nextafter(d, 2e10), 2e10), 1));
  EXPECT_TRUE(dbl(-0.0, 0.0, 1));
}

// An out-of-range limit is reported through an assertion, but the comparison still runs and
// returns its answer. The watcher has to exist before the first call to collect the reports.
TEST(AlmostEquals, ReportsAnUlpCountOutOfRangeAndStillCompares) {
  auto single = DllExport<bool (*)(float, float, int32_t)>("RuntimeSingleAlmostEquals");
  auto dbl = DllExport<bool (*)(double, double, int64_t)>("RuntimeDoubleAlmostEquals");
  AssertionWatcher watcher;
  EXPECT_TRUE(single(0.0f, -0.0f, 0)) << "both map to the same integer";
  EXPECT_FALSE(single(1.0f, std::nextafter(1.0f, 2.0f), 0));
  // The upper limit is exclusive, so 4194304 itself is already reported.
  EXPECT_TRUE(dbl(1.0, std::nextafter(1.0, 2.0), 4 * 1024 * 1024));
  std::vector<std::string> reports = watcher.Reports();
  // The three calls above each leave one report, two for a limit of 0 and one for the upper limit.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_NE(reports[0].find("Failure Condition: maxUlps > 0 and maxUlps < 4 * 1024 * 1024"),
            std::string::npos)
      << reports[0];
  EXPECT_NE(reports[0].find("RuntimeNumericFoundation"), std::string::npos) << reports[0];
}

}  // namespace
