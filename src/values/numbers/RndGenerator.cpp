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
  gState = seed == 0 ? 1 : seed;
  for (int i = 0; i < kWarmUpDraws; ++i) Advance();
}

}  // namespace

int32_t RndGeneratorState() { return gState; }

void RndGeneratorSetState(int32_t state) { gState = state; }

int32_t RndGeneratorNextState(int32_t state) {
  // A state inside the modulus steps to 16807 state mod (2^31 - 1), which a
  // 64-bit product folds at once; others take Schrage's steps as they are.
  if (state > 0 && state < kModulus) {
    uint64_t product = uint64_t{16807} * uint32_t(state);
    uint32_t folded = uint32_t(product & kModulus) + uint32_t(product >> 31);
    return int32_t(folded >= uint32_t(kModulus) ? folded - kModulus : folded);
  }
  int32_t hi = state / kQuotient;
  int32_t lo = state % kQuotient;
  int32_t t = 16807 * lo - kRemainder * hi;
  return t <= 0 ? t + kModulus : t;
}

double RndGeneratorDraw() {
  if (gState == 0) SeedFromClock();
  return Advance();
}

// The fraction is (state & 0xFFFFF) / 2^20 exactly, and its product with
// k + 1 is exact in a double, so truncating it is this shift.
int32_t RndGeneratorDrawIndex(int32_t k) {
  if (gState == 0) SeedFromClock();
  gState = RndGeneratorNextState(gState);
  uint64_t scaled = uint64_t(uint32_t(gState) & 0xFFFFF) * (uint64_t(uint32_t(k)) + 1);
  return static_cast<int32_t>(scaled >> 20);
}
