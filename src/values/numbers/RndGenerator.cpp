/*
 * Keeps one process-wide generator state and turns each step of it into a 20-bit fraction. State 0
 * stands for unseeded, so a draw or a request for the seeded state seeds it first, while reading
 * or setting the raw state does not.
 */
#include "values/numbers/RndGenerator.h"

#include <windows.h>

namespace {

// Framework code runs one thread at a time, so the state needs no guard.
int32_t gState = 0;

constexpr int32_t kModulus = 2147483647;  // 2^31 - 1
constexpr int32_t kQuotient = 127773;     // kModulus / 16807
constexpr int32_t kRemainder = 2836;      // kModulus % 16807
constexpr int kWarmUpDraws = 7;

double Advance() {
  gState = RndGeneratorNextState(gState);
  return static_cast<double>(gState & 0xFFFFF) * (1.0 / 1048576.0);
}

void SeedFromClock() {
  int32_t seed = static_cast<int32_t>(GetTickCount() & 0x7FFFFFFF);
  // A seed of 0 would read as unseeded, so it becomes 1.
  gState = seed == 0 ? 1 : seed;
  for (int i = 0; i < kWarmUpDraws; ++i) Advance();
}

}  // namespace

int32_t RndGeneratorState() { return gState; }

void RndGeneratorSetState(int32_t state) { gState = state; }

int32_t RndGeneratorNextState(int32_t state) {
  if (state > 0 && state < kModulus) return RndGeneratorStepInside(state);
  int32_t hi = state / kQuotient;
  int32_t lo = state % kQuotient;
  // Neither product overflows: lo is at most 127772 in size, and 16807 * 127772 = 2147464004 is
  // still below 2^31. A state of -1 gives hi 0, lo -1 and t -16807, which the next line lifts to
  // 2147466840.
  int32_t t = 16807 * lo - kRemainder * hi;
  return t <= 0 ? t + kModulus : t;
}

double RndGeneratorDraw() {
  if (gState == 0) SeedFromClock();
  return Advance();
}

int32_t RndGeneratorSeededState() {
  if (gState == 0) SeedFromClock();
  return gState;
}
