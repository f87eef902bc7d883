#include <gtest/gtest.h>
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
  EXPECT_LE(f, 1.0 - 1.0 / 1048576.0);
}

// Schrage's steps, which the states inside the modulus take as one product.
int32_t SchrageStep(int32_t state) {
  int32_t hi = state / 127773, lo = state % 127773;
  int32_t t = 16807 * lo - 2836 * hi;
  return t <= 0 ? t + 2147483647 : t;
}

TEST(RndGenerator, ProductStepsAgreeWithSchragesSteps) {
  for (int32_t state : {1, 2, 16807, 127772, 127773, 127774, 1043618065, 2147483645, 2147483646,
                        0, -1, -2147483647 - 1, 2147483647})
    EXPECT_EQ(RndGeneratorNextState(state), SchrageStep(state)) << state;
  for (int32_t state = 1, i = 0; i < 100000; ++i, state = SchrageStep(state))
    ASSERT_EQ(RndGeneratorNextState(state), SchrageStep(state)) << state;
}

// The integer draw of an index gives what scaling the fraction gives, from
// the same state, for small and large ranges.
TEST(RndGenerator, IndexDrawAgreesWithTheScaledFraction) {
  int32_t state = 1;
  for (int i = 0; i < 2000; ++i) {
    state = RndGeneratorNextState(state);
    for (int32_t k : {0, 1, 2, 9, 999, 1048575, 1048576, 999999937, INT32_MAX - 1}) {
      RndGeneratorSetState(state);
      int32_t expected = int32_t(RndGeneratorDraw() * double(k + 1));
      RndGeneratorSetState(state);
      ASSERT_EQ(RndGeneratorDrawIndex(k), expected) << state << " " << k;
      ASSERT_LE(expected, k);
    }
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
    int32_t seed = static_cast<int32_t>(t & 0x7FFFFFFF);
    matched = Steps(seed == 0 ? 1 : seed, 8) == state;
  }
  EXPECT_TRUE(matched) << "state " << state << " is not 8 steps from the clock";
}

}  // namespace
