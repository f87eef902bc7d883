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
