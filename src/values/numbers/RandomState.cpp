/*
 * Produces uniform and normal random numbers from a ring of 55 words, and seeds from the clock.
 * Reseed fills the ring with a linear congruential step, and Next replaces one word per draw.
 * Gaussian uses a varying number of draws, so mixing it with other calls shifts the later
 * sequence.
 */
#include <windows.h>

#include <cmath>
#include <ctime>

#include "values/numbers/Random.h"
#include "values/numbers/RuntimeNumericFoundation.h"

namespace {

constexpr uint32_t kModulus = 100000000;
constexpr int kWords = 55;
constexpr int kLayers = 128;
constexpr double kTailStart = 3.442619855899;
constexpr double kLayerArea = 9.91256303526217e-3;

// p * 31415821 mod 10^8, in 10,000-digit halves so nothing overflows 32 bits.
uint32_t Multiply(uint32_t p) {
  // 31415821 is 3141 * 10000 + 5821, and the product of the upper halves drops out as a multiple
  // of 10^8: p 10001 gives 89625821.
  uint32_t p1 = p / 10000, p0 = p % 10000;
  return ((((p1 * 5821 + p0 * 3141) % 10000) * 10000) + p0 * 5821) % kModulus;
}

// Layer edges and ratios, built on first use and kept for the process.
struct Ziggurat {
  double x[kLayers + 1];
  double k[kLayers];
  bool built = false;

  void Build() {
    x[1] = kTailStart;
    x[0] = kLayerArea / std::exp(-kTailStart * kTailStart / 2);
    for (int i = 2; i < kLayers; ++i)
      x[i] = std::sqrt(-2 * std::log(kLayerArea / x[i - 1] + std::exp(-x[i - 1] * x[i - 1] / 2)));
    x[kLayers] = 0;
    // When |u| is below this ratio, u * x[i] also lies inside the next edge, hence under the
    // curve, and needs no further test.
    for (int i = 0; i < kLayers; ++i) k[i] = x[i + 1] / x[i];
    built = true;
  }
};
Ziggurat gZiggurat;

}  // namespace

void RandomState::Reseed(double newSeed) {
  seed = newSeed;
  // Makes the first draw use index 1, since 56 % 55 is 1.
  j = kWords;
  a[0] = static_cast<uint32_t>(RuntimeCvtReal64ToSInt64(newSeed));
  for (int i = 1; i < kWords; ++i) a[i] = (Multiply(a[i - 1]) + 1) % kModulus;
}

double RandomState::Next() {
  j = static_cast<int16_t>((j + 1) % kWords);
  a[j] = (a[(j + 54) % kWords] + a[(j + 23) % kWords]) % kModulus;
  return RoundedToDouble(a[j] / 1e8);
}

double RandomState::Gaussian() {
  if (!gZiggurat.built) gZiggurat.Build();
  const double* x = gZiggurat.x;
  const double* k = gZiggurat.k;
  double u = 2 * Next() - 1;
  int i = static_cast<int>(kLayers * Next());
  if (std::fabs(u) < k[i]) return u * x[i];
  while (i != 0) {
    double value = u * x[i];
    double f1 = std::exp(-(x[i + 1] * x[i + 1] - value * value) / 2);
    double draw = Next();
    double f0 = std::exp(-(x[i] * x[i] - value * value) / 2);
    // Accepts when a random height between the layer's two edges falls below the density at value.
    if (f1 + draw * (f0 - f1) < 1) return value;
    u = 2 * Next() - 1;
    i = static_cast<int>(kLayers * Next());
    if (std::fabs(u) < k[i]) return u * x[i];
  }
  double t, y;
  do {
    t = std::log(Next()) / kTailStart;
    y = -2 * std::log(Next());
  } while (t * t > y);
  // t is negative, so the result lies beyond kTailStart on the side u chose.
  return u >= 0 ? kTailStart - t : t - kTailStart;
}

double ClockSeed() {
  static double frequency = 0;
  if (frequency == 0) {
    LARGE_INTEGER value;
    QueryPerformanceFrequency(&value);
    frequency = static_cast<double>(value.QuadPart);
  }
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  double seconds = static_cast<double>(counter.QuadPart) / frequency;
  int64_t mixed =
      static_cast<int64_t>(seconds * 1000000.0) ^ static_cast<int64_t>(_time64(nullptr));
  // The remainder is below 2^32 - 1, so the seed fits an unsigned 32-bit word.
  return static_cast<double>(mixed % 4294967295LL);
}
