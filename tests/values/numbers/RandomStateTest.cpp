/*
 * Tests the random generator's state directly, without a runtime object around it: how a seed
 * fills the table, how a draw advances it, and how its uniform and Gaussian numbers are spread.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "values/numbers/Random.h"

namespace {

TEST(RandomState, SeedingFollowsTheCongruentialRecurrence) {
  RandomState state;
  state.Reseed(1);
  EXPECT_EQ(state.a[0], 1u);
  EXPECT_EQ(state.a[1], 31415822u);
  // Each word is the one before times 31415821 plus 1, modulo 10^8. The product passes 32 bits,
  // hence the ull operands.
  EXPECT_EQ(state.a[2], (31415822ull * 31415821 + 1) % 100000000);
  EXPECT_EQ(state.j, 55);
  state.Reseed(12345.7);
  EXPECT_EQ(state.seed, 12345.7);
  EXPECT_EQ(state.a[0], 12345u);
  state.Reseed(4294967296.0 + 3);
  EXPECT_EQ(state.a[0], 3u) << "keeps the low 32 bits";
  EXPECT_LT(state.a[1], 100000000u);
}

TEST(RandomState, FirstNumberAddsTheLaggedWords) {
  RandomState state;
  state.Reseed(1);
  // The first draw moves j from 55 to 1 and overwrites a[1] with this sum, returned divided by
  // 10^8 and therefore below 1.
  uint32_t expected = (state.a[0] + state.a[24]) % 100000000;
  EXPECT_EQ(state.Next(), expected / 1e8);
  EXPECT_EQ(state.a[1], expected);
  EXPECT_EQ(state.j, 1);
}

TEST(RandomState, EqualSeedsGiveEqualSequences) {
  RandomState one, two;
  one.Reseed(42);
  two.Reseed(42);
  for (int i = 0; i < 200; ++i) {
    double value = one.Next();
    ASSERT_EQ(value, two.Next()) << i;
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    ASSERT_EQ(one.Gaussian(), two.Gaussian()) << i;
  }
}

TEST(RandomState, GaussianIsStandardNormalWithATail) {
  RandomState state;
  // A fixed seed makes the statistics repeatable. Over 200000 draws the mean's standard error is
  // about 0.0022, well inside the 0.01 allowed.
  state.Reseed(2024);
  const int count = 200000;
  double sum = 0, squares = 0;
  int beyondTail = 0;
  for (int i = 0; i < count; ++i) {
    double value = state.Gaussian();
    sum += value;
    squares += value * value;
    if (std::fabs(value) > 3.442619855899) ++beyondTail;
  }
  double mean = sum / count;
  EXPECT_NEAR(mean, 0.0, 0.01);
  EXPECT_NEAR(std::sqrt(squares / count - mean * mean), 1.0, 0.01);
  EXPECT_GT(beyondTail, 0);
  EXPECT_LT(beyondTail, count / 500) << "about 0.06% lie beyond the tail edge";
}

TEST(RandomState, ClockSeedIsAnIntegerBelowTheModulus) {
  double seed = ClockSeed();
  EXPECT_EQ(seed, std::trunc(seed));
  EXPECT_LT(std::fabs(seed), 4294967295.0);
}

}  // namespace
