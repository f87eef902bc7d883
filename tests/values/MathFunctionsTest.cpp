#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "support/Framework.h"

namespace {

using Unary = double (*)(double);

uint64_t Bits(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

struct UnaryCase {
  const char* exportName;
  double argument;
  double expected;
};

class MathFunction : public testing::TestWithParam<UnaryCase> {};

// Compared bit for bit so that -0 and NaN payloads count.
TEST_P(MathFunction, GivesTheExpectedBits) {
  auto fn = Framework::Export<Unary>(GetParam().exportName);
  ASSERT_NE(fn, nullptr) << GetParam().exportName;
  EXPECT_EQ(Bits(fn(GetParam().argument)), Bits(GetParam().expected))
      << GetParam().exportName << "(" << GetParam().argument << ")";
}

const double kDomainNaN = [] {
  const uint64_t bits = 0x7FFFFFFFFFFFFFFFull;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}();

INSTANTIATE_TEST_SUITE_P(
    Edges, MathFunction,
    testing::Values(UnaryCase{"RuntimeACos", 1.0000001, kDomainNaN},
                    UnaryCase{"RuntimeACos", 1.0, 0.0},
                    UnaryCase{"RuntimeASin", -1.5, kDomainNaN},
                    UnaryCase{"RuntimeASin", 1.0, std::asin(1.0)},
                    UnaryCase{"RuntimeRound", -0.5, 0.0},
                    UnaryCase{"RuntimeRound", 0.5, 1.0},
                    UnaryCase{"RuntimeRound", 2.5, 3.0},
                    UnaryCase{"RuntimeRound", -2.5, -2.0},
                    UnaryCase{"RuntimeAbs", -0.0, -0.0},
                    UnaryCase{"RuntimeAbs", -3.25, 3.25},
                    UnaryCase{"RuntimeSqrt", 2.25, 1.5},
                    UnaryCase{"RuntimeFloor", -1.5, -2.0},
                    UnaryCase{"RuntimeCeil", -1.5, -1.0},
                    UnaryCase{"RuntimeExp", 0.0, 1.0},
                    UnaryCase{"RuntimeLog", 1.0, 0.0}));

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
  EXPECT_DOUBLE_EQ(atan2(1.0, 0.0), std::acos(0.0)) << "y comes first";
  EXPECT_EQ(pow(2.0, 10.0), 1024.0);
}

}  // namespace
