/*
 * Measures the cost that rnd adds to the raw generator step, with both loops making the same
 * number of draws.
 */
#include <benchmark/benchmark.h>

#include "values/numbers/MathFunctions.h"
#include "values/numbers/RndGenerator.h"

// Ten million Rnd draws against the bare generator step they are made of.
namespace {

constexpr int64_t kDraws = 10000000;

void BM_GeneratorStepBaseline(benchmark::State& state) {
  int32_t generator = 1;
  for (auto _ : state) {
    // Each state is the input of the next step, so the steps must run one after another.
    for (int64_t i = 0; i < kDraws; ++i) generator = RndGeneratorNextState(generator);
    benchmark::DoNotOptimize(generator);
  }
}
BENCHMARK(BM_GeneratorStepBaseline)->Unit(benchmark::kMillisecond);

void BM_Rnd(benchmark::State& state) {
  srnd(1);
  for (auto _ : state) {
    // Summing uses every draw, so none can be dropped as unused.
    double sum = 0;
    for (int64_t i = 0; i < kDraws; ++i) sum += rnd();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Rnd)->Unit(benchmark::kMillisecond);

}  // namespace
