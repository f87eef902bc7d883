/*
 * Checks how doubles and scaled currency integers become text, comparing whole strings with
 * literal expected ones. The helpers run a conversion into a byte buffer and copy it out as a
 * string, so a case needs only a value and its text. Digit counting is instead compared with a
 * plain division loop.
 */
#include "strings/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::string Text(const GrowableBytes& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.Data()), bytes.Length());
}

std::string Str(double value, NumberMode mode = NumberMode::Automatic, int32_t digits = 7) {
  GrowableBytes out;
  NumberToStr(out, mode, digits, value);
  return Text(out);
}

struct StrCase {
  double value;
  const char* text;
};

TEST(NumberToStrTest, AutomaticSevenDigitsSwitchesFormAtTheLimits) {
  // The form depends on the value before rounding: 1000000.5 exceeds 1000000 and gets an exponent,
  // while 999999.99 is below it and still rounds to 1000000. At the low end 0.00001 stays plain
  // and 0.0000099 does not.
  const StrCase cases[] = {
      {1234567, "1.234567e+6"}, {1000000, "1000000"},     {1000000.5, "1.000000e+6"},
      {123456.789, "123456.8"}, {999999.99, "1000000"},   {0.5, "0.5"},
      {-0.5, "-0.5"},           {100, "100"},             {-2, "-2"},
      {0.00001, "0.00001"},     {0.0000099, "9.900000e-6"}, {0.000001, "1.000000e-6"},
      {0.0, "0"},               {-0.0, "0"},              {1e20, "1.000000e+20"},
  };
  for (const StrCase& c : cases) EXPECT_EQ(Str(c.value), c.text) << c.value;
}

TEST(NumberToStrTest, ExponentModeLeavesAZeroExponentWithoutDigits) {
  EXPECT_EQ(Str(1, NumberMode::Exponent, 17), "1.0000000000000000e+");
  EXPECT_EQ(Str(0.125, NumberMode::Exponent, 3), "1.25e-1");
}

TEST(NumberToStrTest, NonFiniteValues) {
  EXPECT_EQ(Str(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(Str(-std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(Str(std::numeric_limits<double>::infinity()), "inf");
}

// Away from a power of ten the count comes from a table; next to one, from
// the divisions. Both give what dividing by ten gives.
TEST(IntegerDigitCountTest, TableAndDivisionsAgree) {
  auto divided = [](double magnitude) {
    int32_t k = 0;
    for (; magnitude >= 1.0; ++k) magnitude /= 10.0;
    return k;
  };
  // Each power is tried with the doubles just below and above it, where the count changes: just
  // under 10 has one digit, 10 has two. The factor 3.7 lands well away from a power.
  for (double power = 1; power <= 1e17; power *= 10) {
    for (double m : {power, std::nextafter(power, 0.0), std::nextafter(power, 1e300), power * 3.7})
      EXPECT_EQ(IntegerDigitCount(m), divided(m)) << m;
  }
  EXPECT_EQ(IntegerDigitCount(0.5), 0);
  EXPECT_EQ(IntegerDigitCount(1e300), 301);
  // Infinity needs a literal result, since dividing it by ten never ends the reference loop.
  EXPECT_EQ(IntegerDigitCount(std::numeric_limits<double>::infinity()), 0);
}

TEST(NumberTextTest, NegativeValuesRoundingToZeroLoseTheirSign) {
  // The buffer is reused, so a call must replace the former text, not append to it.
  GrowableBytes out;
  NumberText(out, true, 2, -0.001);
  EXPECT_EQ(Text(out), "0.00");
  NumberText(out, true, 2, -0.006);
  EXPECT_EQ(Text(out), "-0.01");
}

TEST(NumberTextTest, WideFixedTextsAreExact) {
  GrowableBytes out;
  NumberText(out, true, 40, 0.1);
  EXPECT_EQ(Text(out), "0.1000000000000000055511151231257827021182");
  NumberText(out, true, 0, 1e308);
  EXPECT_EQ(out.Length(), 309u);
}

TEST(CurrencyTextTest, FractionIsTrimmedAndTheMinimumKeepsAllDigits) {
  // Values count ten-thousandths: 500 is 500 / 10000 = 0.05. The minimum has no positive
  // counterpart in 64 bits, so it cannot simply be negated.
  const struct {
    int64_t value;
    const char* text;
  } cases[] = {
      {12345678, "1234.5678"}, {50000, "5"},       {500, "0.05"},        {-1, "-0.0001"},
      {0, "0"},                {10000, "1"},       {123, "0.0123"},      {-123456, "-12.3456"},
      {std::numeric_limits<int64_t>::min(), "-922337203685477.5808"},
  };
  GrowableBytes out;
  for (const auto& c : cases) {
    CurrencyText(out, c.value);
    EXPECT_EQ(Text(out), c.text) << c.value;
  }
}

}  // namespace
