/*
 * Holds the integer-based number formatter to the output of std::to_chars. The formatter may
 * decline a value by returning length zero, so the comparisons apply only where it answers. Fixed
 * tables and random values look for differences, and the last test pins down which inputs must be
 * answered and which declined.
 */
#include "strings/numbers/ScaledNumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Exact(double value, bool fixed, int32_t precision) {
  // Ample for the longest text requested here: a double has at most 309 digits before the point,
  // and no more than 20 decimals are asked of this function.
  char text[1200];
  auto format = fixed ? std::chars_format::fixed : std::chars_format::scientific;
  auto result = std::to_chars(text, text + sizeof text, value, format, precision);
  return std::string(text, result.ptr);
}

// The integer text, or "" where it leaves the value to the general conversion.
std::string Scaled(double value, bool fixed, int32_t precision) {
  char text[1200];
  size_t n = ScaledNumberText(text, sizeof text, fixed, precision, value);
  return std::string(text, n);
}

// Wherever the integer text answers, it is the general conversion's text.
void ExpectAgrees(double value, bool fixed, int32_t precision) {
  std::string scaled = Scaled(value, fixed, precision);
  // An empty answer passes, so agreement alone would not notice a formatter that declined
  // everything.
  if (!scaled.empty())
    EXPECT_EQ(scaled, Exact(value, fixed, precision))
        << value << (fixed ? " fixed " : " scientific ") << precision;
}

TEST(ScaledNumberTextTest, AgreesOnHalvesCarriesAndPowers) {
  const double values[] = {0.0,     -0.0,        0.125,    0.375,    2.5,      3.5,
                           0.5,     1.5,         -2.5,     9.995,    9.9999999, 999999.95,
                           1e6,     1250000.0,   1350000,  0.1,      1.0 / 3,  2.0 / 3,
                           1e-5,    9.87654e-12, 1e15,     1e18,     9.2e18,   4503599627370495.5,
                           1e300,   123456.789,  -0.001,   0.0049,   0.005,    0.0051};
  for (double value : values)
    for (int32_t precision = 0; precision <= 20; ++precision) {
      ExpectAgrees(value, true, precision);
      ExpectAgrees(value, false, precision);
    }
}

TEST(ScaledNumberTextTest, AgreesOnRandomValuesAndPrecisions) {
  // The constant seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(41);
  for (int i = 0; i < 200000; ++i) {
    uint64_t bits = random();
    double value;
    // Raw bit patterns bring in NaN, infinities and subnormals. The second kind divides whole
    // numbers by 10^0 to 10^63, giving decimal fractions. The third scales whole numbers by 2^-64
    // to 2^63, giving exact binary fractions that can fall on rounding ties.
    switch (i % 3) {
      case 0: memcpy(&value, &bits, sizeof value); break;
      case 1: value = double(int64_t(bits % 20000001) - 10000000) / std::pow(10.0, int(bits >> 58)); break;
      default: value = std::ldexp(double(bits % 100000), int(bits >> 57) - 64);
    }
    ExpectAgrees(value, bits & 1, int32_t((bits >> 40) % 20));
  }
}

TEST(ScaledNumberTextTest, AnswersCommonNumbersAndLeavesTheRest) {
  EXPECT_EQ(Scaled(1234.5678, true, 2), "1234.57");
  EXPECT_EQ(Scaled(-0.001, true, 2), "-0.00");
  EXPECT_EQ(Scaled(1370000.25, false, 6), "1.370000e+06");
  // At six decimals 9.9999995 rounds up to 10, so the carry must also raise the exponent from 6 to
  // 7.
  EXPECT_EQ(Scaled(9999999.5, false, 6), "1.000000e+07");
  EXPECT_EQ(Scaled(0.0, false, 3), "0.000e+00");
  const double left[] = {std::numeric_limits<double>::denorm_min(),
                         std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN(), 1e300};
  for (double value : left) EXPECT_EQ(Scaled(value, true, 2), "") << value;
  EXPECT_EQ(Scaled(0.1, true, 25), "");
  char small[4];
  // "12.50" needs five characters, so a buffer of four gets length zero and no shortened text.
  EXPECT_EQ(ScaledNumberText(small, sizeof small, true, 2, 12.5), 0u);
}

}  // namespace
