#include <benchmark/benchmark.h>

#include "graphics/Color.h"

// HSV construction against packing the same components directly.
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

void BM_RuntimeHSV(benchmark::State& state) {
  double h = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RuntimeHSV(h, 0.75, 0.5));
    h = h >= 0.99 ? 0.0 : h + 0.01;
  }
}
BENCHMARK(BM_RuntimeHSV);

}  // namespace
