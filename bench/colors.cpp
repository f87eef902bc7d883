#include <benchmark/benchmark.h>

#include "graphics/colors/Color.h"

// HSV construction against packing the same components directly, and against
// a plain HSV-to-RGB conversion that does the same arithmetic.
namespace {

void BM_PackBaseline(benchmark::State& state) {
  uint32_t i = 0;
  for (auto _ : state) {
    uint32_t r = i & 255, g = (i >> 3) & 255, b = (i >> 5) & 255;
    benchmark::DoNotOptimize((r << 16) | (g << 8) | b);
    ++i;
  }
}
BENCHMARK(BM_PackBaseline);

// The textbook conversion: the sextant of the hue picks the order of v, p, q
// and t, each scaled to a byte.
__attribute__((noinline)) uint32_t PlainHsvToRgb(double h, double s, double v) {
  double x = 6.0 * h;
  int sextant = static_cast<int>(x);
  double f = x - sextant;
  double p = v * (1.0 - s), q = v * (1.0 - s * f), t = v * (1.0 - s * (1.0 - f));
  double r, g, b;
  switch (sextant) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
  }
  auto byte = [](double unit) { return static_cast<uint32_t>(unit * 255.0 + 0.5); };
  return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

void BM_PlainHsvBaseline(benchmark::State& state) {
  double h = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlainHsvToRgb(h, 0.75, 0.5));
    h = h >= 0.99 ? 0.0 : h + 0.01;
  }
}
BENCHMARK(BM_PlainHsvBaseline);

void BM_RuntimeHSV(benchmark::State& state) {
  double h = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RuntimeHSV(h, 0.75, 0.5));
    h = h >= 0.99 ? 0.0 : h + 0.01;
  }
}
BENCHMARK(BM_RuntimeHSV);

}  // namespace
