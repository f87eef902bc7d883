/*
 * Looks up math functions by export name and checks them at domain edges, signed zeros, halves and
 * NaN. Single-argument functions share one table whose results are compared as bit patterns. The
 * rnd and srnd tests work on one state shared by both functions, so each seeds before it draws. As
 * srnd returns the state it replaces, a seed's effect is read from the following call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "support/CaseName.h"
#include "support/Framework.h"
#include "values/NumbersTestSupport.h"

namespace {

using Unary = double (*)(double);

uint64_t Bits(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

struct UnaryCase {
  const char* name;
  const char* exportName;
  double argument;
  double expected;
};

class MathFunction : public testing::TestWithParam<UnaryCase> {};

// Compared bit for bit so that -0 and NaN payloads count.
TEST_P(MathFunction, GivesTheExpectedBits) {
  auto fn = Framework::Export<Unary>(GetParam().exportName);
  // Stops the case here, since calling a missing export would crash the whole run.
  ASSERT_NE(fn, nullptr) << GetParam().exportName;
  EXPECT_EQ(Bits(fn(GetParam().argument)), Bits(GetParam().expected))
      << GetParam().exportName << "(" << GetParam().argument << ")";
}

// A NaN with a clear sign and every payload bit set. quiet_NaN() has other payload bits and would
// fail the bitwise comparison, so the pattern is copied in directly.
const double kDomainNaN = [] {
  const uint64_t bits = 0x7FFFFFFFFFFFFFFFull;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}();

// The rounding rows follow floor(x + 0.5): -2.5 gives floor(-2.0) = -2, where std::round would
// give -3. For 0.49999999999999994 the sum itself rounds to 1.0, so the result is 1. For -0.5 the
// expected zero is the positive one, which the bit comparison tells from -0.
INSTANTIATE_TEST_SUITE_P(
    Edges, MathFunction,
    testing::Values(UnaryCase{"ACosJustAboveOneIsNaN", "RuntimeACos", 1.0000001, kDomainNaN},
                    UnaryCase{"ACosOfOne", "RuntimeACos", 1.0, 0.0},
                    UnaryCase{"ASinBelowMinusOneIsNaN", "RuntimeASin", -1.5, kDomainNaN},
                    UnaryCase{"ASinOfOne", "RuntimeASin", 1.0, std::asin(1.0)},
                    UnaryCase{"RoundMinusHalfUpToZero", "RuntimeRound", -0.5, 0.0},
                    UnaryCase{"RoundHalfUp", "RuntimeRound", 0.5, 1.0},
                    UnaryCase{"RoundTwoAndAHalfUp", "RuntimeRound", 2.5, 3.0},
                    UnaryCase{"RoundJustBelowHalfUp", "RuntimeRound", 0.49999999999999994,
                              1.0},  // the sum is a Double
                    UnaryCase{"RoundMinusTwoAndAHalfUp", "RuntimeRound", -2.5, -2.0},
                    UnaryCase{"AbsKeepsNegativeZero", "RuntimeAbs", -0.0, -0.0},
                    UnaryCase{"AbsOfNegative", "RuntimeAbs", -3.25, 3.25},
                    UnaryCase{"Sqrt", "RuntimeSqrt", 2.25, 1.5},
                    UnaryCase{"FloorOfNegative", "RuntimeFloor", -1.5, -2.0},
                    UnaryCase{"CeilOfNegative", "RuntimeCeil", -1.5, -1.0},
                    UnaryCase{"ExpOfZero", "RuntimeExp", 0.0, 1.0},
                    UnaryCase{"LogOfOne", "RuntimeLog", 1.0, 0.0}),
    CaseName());

TEST(MathFunctions, ArcFunctionsPassNaNThrough) {
  auto acos = Framework::Export<Unary>("RuntimeACos");
  EXPECT_TRUE(std::isnan(acos(std::numeric_limits<double>::quiet_NaN())));
}

TEST(MathFunctions, SignOfEdgeValues) {
  auto sign = Framework::Export<int32_t (*)(double)>("RuntimeSign");
  EXPECT_EQ(sign(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(sign(-0.0), 0);
  EXPECT_EQ(sign(-1e-300), -1);
  EXPECT_EQ(sign(std::numeric_limits<double>::infinity()), 1);
}

TEST(MathFunctions, TwoArgumentFunctions) {
  auto atan2 = Framework::Export<double (*)(double, double)>("RuntimeATan2");
  auto pow = Framework::Export<double (*)(double, double)>("RuntimePow");
  // Swapped arguments would give 0 here instead of half of pi.
  EXPECT_DOUBLE_EQ(atan2(1.0, 0.0), std::acos(0.0)) << "y comes first";
  EXPECT_EQ(pow(2.0, 10.0), 1024.0);
}

}  // namespace

namespace {

using Draw = double (*)();
using Seed = double (*)(double);

TEST(Rnd, FollowsTheMinimalStandardStatesAfterSrnd) {
  auto rnd = Framework::Export<Draw>("rnd");
  auto srnd = Framework::Export<Seed>("srnd");
  srnd(1);
  // Each state is the previous one times 16807 modulo 2^31 - 1, so 1 leads to 16807 and then
  // 282475249. A draw returns only the low 20 bits of the state divided by 2^20; the first is
  // 16807 / 1048576.
  for (int32_t state : {16807, 282475249, 1622650073})
    EXPECT_EQ(rnd(), (state & 0xFFFFF) / 1048576.0) << state;
  EXPECT_EQ(srnd(12345.9), 1622650073.0) << "returns the state it replaces";
  EXPECT_EQ(srnd(-7.9), 12345.0) << "truncates toward zero";
  // The -7 belongs to the call before, which truncated -7.9. The effect of 1e10, too large for an
  // Int32, appears on the next line.
  EXPECT_EQ(srnd(1e10), -7.0);
  EXPECT_EQ(srnd(-1e10), -2147483648.0) << "out of range sets the lowest Int32";
  EXPECT_EQ(srnd(std::numeric_limits<double>::quiet_NaN()), -2147483648.0);
  EXPECT_EQ(srnd(0), -2147483648.0);
}

TEST(Rnd, EqualSeedsGiveEqualSequences) {
  auto rnd = Framework::Export<Draw>("rnd");
  auto srnd = Framework::Export<Seed>("srnd");
  double first[5], second[5];
  srnd(99);
  for (double& value : first) value = rnd();
  srnd(99);
  for (double& value : second) value = rnd();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(first[i], second[i]);
    EXPECT_GE(first[i], 0.0);
    // The largest 20-bit value over 2^20, so 1.0 is never reached.
    EXPECT_LE(first[i], 1.0 - 1.0 / 1048576.0);
  }
}

TEST(Rnd, SeedZeroSeedsFromTheClockOnTheNextDraw) {
  auto rnd = Framework::Export<Draw>("rnd");
  auto srnd = Framework::Export<Seed>("srnd");
  // State 0 means not yet seeded: the next draw must replace it, which the final srnd shows by
  // returning something other than 0.
  srnd(0);
  double value = rnd();
  EXPECT_GE(value, 0.0);
  EXPECT_NE(srnd(5), 0.0) << "the draw left a seeded state";
}

}  // namespace
