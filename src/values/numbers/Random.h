#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Export.h"

// The Random object's fields after its header: an additive lagged-Fibonacci
// generator (lags 24 and 55) over words modulo 100,000,000.
struct RandomState {
  uint32_t a[55];
  int16_t j;
  double seed;

  void Reseed(double newSeed);  // the state follows from the seed alone
  double Next();                // uniform in [0, 1)
  double Gaussian();            // standard normal, by the 128-layer Ziggurat
};
static_assert(offsetof(RandomState, a) == 0, "state words first");
static_assert(offsetof(RandomState, j) == 220, "index after the 55 words");
static_assert(offsetof(RandomState, seed) == 224, "seed aligned to 8");
static_assert(sizeof(RandomState) == 232, "Random fields");

// Seed from the performance counter and the calendar clock.
double ClockSeed();

struct RuntimeObject;
QV_EXPORT void RandomConstructor(RuntimeObject* random);
QV_EXPORT double RandomSeedGetter(RuntimeObject* random);
QV_EXPORT void RandomSeedSetter(RuntimeObject* random, int32_t unused, double seed);
QV_EXPORT void RandomizeSeed(RuntimeObject* random);
QV_EXPORT double RandomNumber(RuntimeObject* random);
QV_EXPORT int32_t RandomNumberLessThan(RuntimeObject* random, int32_t n);
QV_EXPORT int32_t RandomNumberInRangeMinMax(RuntimeObject* random, int32_t min, int32_t max);
QV_EXPORT double RandomGaussian(RuntimeObject* random);
