#include <benchmark/benchmark.h>

#include "core/exceptions/Raise.h"
#include "core/exceptions/RuntimeException.h"

// A raise at call depth 20 against a plain chain of calls of the same depth.
namespace {

constexpr int kDepth = 20;

__attribute__((noinline)) int PlainChain(int depth) {
  if (depth == 0) return 1;
  int result = PlainChain(depth - 1);
  benchmark::DoNotOptimize(result);
  return result + 1;
}

__attribute__((noinline)) int RaisingChain(int depth) {
  if (depth == 0) {
    RaiseNilObjectException();
    return 0;
  }
  int result = RaisingChain(depth - 1);
  benchmark::DoNotOptimize(result);
  return result + 1;
}

void IgnoreUnhandled(RuntimeObject*) {}

void BM_CallChainBaseline(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PlainChain(kDepth));
}
BENCHMARK(BM_CallChainBaseline);

void BM_RaiseAtDepth20(benchmark::State& state) {
  SetUnhandledExceptionHook(IgnoreUnhandled);
  for (auto _ : state) benchmark::DoNotOptimize(RaisingChain(kDepth));
  SetUnhandledExceptionHook(ReportUnhandledToStandardError);
}
BENCHMARK(BM_RaiseAtDepth20);

}  // namespace
