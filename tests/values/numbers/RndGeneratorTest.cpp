/*
 * Checks a random number step that multiplies a 31-bit state by 16807 modulo 2147483647, then the
 * fraction and index draws built on it. The drawing tests share one global state, so they set it
 * before drawing and read it back to count the steps taken. A state of zero counts as unseeded and
 * takes its seed from the clock.
 */
#include <gtest/gtest.h>

#include <vector>
#include <windows.h>

#include "values/numbers/RndGenerator.h"

namespace {

int32_t Steps(int32_t state, int count) {
  for (int i = 0; i < count; ++i) state = RndGeneratorNextState(state);
  return state;
}

TEST(RndGenerator, MinimalStandardSequenceFromOne) {
  EXPECT_EQ(RndGeneratorNextState(1), 16807);
  EXPECT_EQ(Steps(1, 2), 282475249);
  EXPECT_EQ(Steps(1, 3), 1622650073);
  EXPECT_EQ(Steps(1, 10000), 1043618065);
  // The largest state still steps inside the modulus.
  EXPECT_EQ(RndGeneratorNextState(2147483646), 2147466840);
}

TEST(RndGenerator, DrawIsLow20BitsOfTheNewState) {
  RndGeneratorSetState(282475249);
  double f = RndGeneratorDraw();
  EXPECT_EQ(RndGeneratorState(), 1622650073);
  EXPECT_DOUBLE_EQ(f, (1622650073 & 0xFFFFF) / 1048576.0);
  // The largest fraction is 1048575/1048576, so scaling it by k + 1 stays below k + 1.
  EXPECT_LE(f, 1.0 - 1.0 / 1048576.0);
}

// Schrage's steps, which the states inside the modulus take as one product.
int32_t SchrageStep(int32_t state) {
  // 2147483647 is 16807 * 127773 + 2836, so splitting the state this way keeps both products
  // within 32 bits.
  int32_t hi = state / 127773, lo = state % 127773;
  int32_t t = 16807 * lo - 2836 * hi;
  // A result of zero becomes the modulus, so the states 0 and 2147483647 both step to 2147483647.
  return t <= 0 ? t + 2147483647 : t;
}

TEST(RndGenerator, ProductStepsAgreeWithSchragesSteps) {
  for (int32_t state : {1, 2, 16807, 127772, 127773, 127774, 1043618065, 2147483645, 2147483646,
                        0, -1, -2147483647 - 1, 2147483647})
    EXPECT_EQ(RndGeneratorNextState(state), SchrageStep(state)) << state;
  for (int32_t state = 1, i = 0; i < 100000; ++i, state = SchrageStep(state))
    ASSERT_EQ(RndGeneratorNextState(state), SchrageStep(state)) << state;
}

// The integer draws of indices give what scaling the fraction gives, from
// the same state, for small and large ranges, and leave the state where the
// same number of fraction draws leaves it.
TEST(RndGenerator, IndexDrawsAgreeWithTheScaledFraction) {
  // The last range stops one short of INT32_MAX so that k + 1 cannot overflow. A range of 0 always
  // yields 0 but still uses up a draw.
  const int32_t ranges[] = {0, 1, 2, 9, 999, 1048575, 1048576, 999999937, INT32_MAX - 1};
  // Zero is no start here, because a draw from it would seed from the clock and the two passes
  // could differ.
  for (int32_t start : {1, 16807, 2147483646, -5, 2147483647}) {
    RndGeneratorSetState(start);
    std::vector<int32_t> expected;
    for (int i = 0; i < 2000; ++i)
      for (int32_t k : ranges) expected.push_back(int32_t(RndGeneratorDraw() * double(k + 1)));
    int32_t after = RndGeneratorState();
    RndGeneratorSetState(start);
    {
      RndIndexDraws draws;
      size_t next = 0;
      for (int i = 0; i < 2000; ++i)
        for (int32_t k : ranges) {
          int32_t drawn = draws.UpTo(k);
          ASSERT_EQ(drawn, expected[next++]) << start << " " << i << " " << k;
          ASSERT_LE(drawn, k);
        }
    }
    EXPECT_EQ(RndGeneratorState(), after) << start;
  }
}

TEST(RndGenerator, UnseededDrawSeedsFromClockAndWarmsUp) {
  RndGeneratorSetState(0);
  DWORD before = GetTickCount();
  RndGeneratorDraw();
  DWORD after = GetTickCount();
  int32_t state = RndGeneratorState();
  bool matched = false;
  for (DWORD t = before; t <= after && !matched; ++t) {
    // The seed is the tick count cut to 31 bits, with 0 replaced by 1. The tick may advance during
    // the draw, so each value between the two readings is tried.
    int32_t seed = static_cast<int32_t>(t & 0x7FFFFFFF);
    matched = Steps(seed == 0 ? 1 : seed, 8) == state;
  }
  EXPECT_TRUE(matched) << "state " << state << " is not 8 steps from the clock";
}

}  // namespace
