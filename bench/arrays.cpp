/*
 * Measures the runtime's arrays against vectors and hand-written loops for element access,
 * appending, sorting and shuffling. Inputs come from a fixed scrambling formula or a fixed seed,
 * so each run works on the same data. The sort benchmarks rebuild their input for each pass with
 * the clock paused, since a sorted array would be a different test; the shuffles keep reusing one
 * array. Arrays are created by their last index rather than their length, and are let go through
 * Release.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "core/objects/RuntimeObject.h"
#include "growth_support.h"
#include "strings/functions/ClassicStringFunctions.h"
#include "strings/classic/StringRecord.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/numbers/RndGenerator.h"
#include "values/arrays/RuntimeArray.h"

// Arrays against the plain loops and standard containers compiled code would
// otherwise use: element access through the direct procedures, appending,
// sorting (with the same comparison as the baseline) and shuffling.
namespace {

constexpr int32_t kMillion = 1000000;
constexpr int32_t kStrings = 100000;
constexpr int32_t kAccessCount = 4096;

using WordGet = int32_t (*)(ArrayObject*, int32_t);
using WordSet = void (*)(ArrayObject*, int32_t, int32_t);

void Release(ArrayObject* array) { RuntimeUnlockObject(&array->header); }

// Multiplying by an odd number modulo 2^32 maps different k to different values, so the result has
// no duplicates. The product is taken unsigned, where overflow wraps: k = 0 gives 0, k = 1 gives
// 2654435761, which is -1640531535 as an int32_t, and k = 2 gives 1013904226.
std::vector<int32_t> Scrambled(int32_t count) {
  std::vector<int32_t> values(count);
  for (int32_t k = 0; k < count; ++k) values[k] = int32_t(uint32_t(k) * 2654435761u);
  return values;
}

// CreateArray takes the last index, so 1,000,000 values ask for 999,999 and an empty vector would
// ask for -1. The elements are copied as raw bytes, which fits because both sides hold 32-bit
// integers.
ArrayObject* IntArrayOf(const std::vector<int32_t>& values) {
  ArrayObject* array = CreateArray(1, RuntimeArray::kInteger, int32_t(values.size()) - 1);
  memcpy(array->data, values.data(), values.size() * sizeof(int32_t));
  return array;
}

void BM_RawArraySetGetBaseline(benchmark::State& state) {
  std::vector<int32_t> raw(kAccessCount);
  int32_t* data = raw.data();
  // Lets the address escape, so that the ClobberMemory in the loop counts as touching these
  // elements.
  benchmark::DoNotOptimize(data);
  for (auto _ : state) {
    int64_t sum = 0;
    for (int32_t k = 0; k < kAccessCount; ++k) {
      if (k >= 0 && k < kAccessCount) data[k] = k;
      // Forces the store to happen and the value to be read back. Without it the compiler could
      // add k directly and fold the loop away.
      benchmark::ClobberMemory();
      sum += data[k];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kAccessCount);
}
BENCHMARK(BM_RawArraySetGetBaseline);

void BM_DirectProcedureSetGet(benchmark::State& state) {
  ArrayObject* array = CreateArray(1, RuntimeArray::kInteger, kAccessCount - 1);
  // The procedures are looked up once, outside the timed loop, and come back untyped. The casts
  // must agree with the array's element type, here 32-bit integers.
  auto get = reinterpret_cast<WordGet>(RuntimeArrayDirectGetGetProc(array));
  auto set = reinterpret_cast<WordSet>(RuntimeArrayDirectGetSetProc(array));
  for (auto _ : state) {
    int64_t sum = 0;
    for (int32_t k = 0; k < kAccessCount; ++k) {
      set(array, k, k);
      sum += get(array, k);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kAccessCount);
  Release(array);
}
BENCHMARK(BM_DirectProcedureSetGet);

void BM_VectorPushBackBaseline(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh vector for each pass keeps every regrowth, and the final freeing, inside the
    // measured time.
    std::vector<int32_t> values;
    for (int32_t k = 0; k < kMillion; ++k) values.push_back(k);
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_VectorPushBackBaseline)->Unit(benchmark::kMillisecond);

void BM_HalfAgainPushBackBaseline(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<int32_t> values;
    for (int32_t k = 0; k < kMillion; ++k) PushBackGrowingByHalf(values, k);
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_HalfAgainPushBackBaseline)->Unit(benchmark::kMillisecond);

void BM_IntArrayAppend(benchmark::State& state) {
  for (auto _ : state) {
    // A last index of -1 makes an empty array, so all the growing falls to the appends. The
    // release is timed as well, as the vector's destructor is in the baselines.
    ArrayObject* array = CreateArray(1, RuntimeArray::kInteger, -1);
    for (int32_t k = 0; k < kMillion; ++k) RuntimeIntArrayAppend(array, uint32_t(k));
    benchmark::DoNotOptimize(array->data);
    Release(array);
  }
}
BENCHMARK(BM_IntArrayAppend)->Unit(benchmark::kMillisecond);

// Scrambled, sorted, reversed and all-equal input.
std::vector<int32_t> SortInput(int64_t kind) {
  std::vector<int32_t> input = Scrambled(kMillion);
  // Kind 0 matches none of the tests and stays scrambled.
  if (kind == 1) std::sort(input.begin(), input.end());
  // Sorting through reverse iterators leaves the largest value first.
  if (kind == 2) std::sort(input.rbegin(), input.rend());
  if (kind == 3) std::fill(input.begin(), input.end(), 7);
  return input;
}

void BM_StdSortInt32Baseline(benchmark::State& state) {
  const std::vector<int32_t> input = SortInput(state.range(0));
  for (auto _ : state) {
    // The copy is made off the clock, and each pass needs one because the sort before it left its
    // values in order.
    state.PauseTiming();
    std::vector<int32_t> values = input;
    state.ResumeTiming();
    std::sort(values.begin(), values.end());
    benchmark::DoNotOptimize(values.data());
  }
}

void BM_SortInt32(benchmark::State& state) {
  const std::vector<int32_t> input = SortInput(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    ArrayObject* array = IntArrayOf(input);
    state.ResumeTiming();
    array->ops->sort(array);
    state.PauseTiming();
    Release(array);
    state.ResumeTiming();
  }
}

// Each input's sort right after std::sort of the same input, its baseline.
BENCHMARK(BM_StdSortInt32Baseline)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortInt32)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortInt32Baseline)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortInt32)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortInt32Baseline)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortInt32)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdSortInt32Baseline)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortInt32)->Arg(3)->Unit(benchmark::kMillisecond);

std::vector<MORVstring> ScrambledStrings() {
  std::vector<MORVstring> strings;
  for (int32_t value : Scrambled(kStrings)) {
    // Printed as unsigned, so no text has a minus sign: the first two are "item 0" and "item
    // 2654435761". The common prefix makes each comparison read past five equal characters before
    // it can find a difference.
    std::string text = "item " + std::to_string(uint32_t(value));
    strings.push_back(MORVstring(text.c_str(), kEncodingUTF8));
  }
  return strings;
}

void BM_StdSortStringsBaseline(benchmark::State& state) {
  const std::vector<MORVstring> input = ScrambledStrings();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<MORVstring> values = input;
    state.ResumeTiming();
    // std::sort needs a strict order, so equal strings must give false; hence the test for below
    // zero.
    std::sort(values.begin(), values.end(), [](const MORVstring& a, const MORVstring& b) {
      return RuntimeStringCompare(a.Record(), b.Record()) < 0;
    });
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_StdSortStringsBaseline)->Unit(benchmark::kMillisecond);

void BM_SortStrings(benchmark::State& state) {
  const std::vector<MORVstring> input = ScrambledStrings();
  for (auto _ : state) {
    state.PauseTiming();
    ArrayObject* array = CreateArray(1, RuntimeArray::kString, kStrings - 1);
    auto** elements = static_cast<StringRecord**>(array->data);
    // Each element gets a retained record, so that releasing the array does not use up the
    // references that input still needs for the next pass.
    for (int32_t k = 0; k < kStrings; ++k) elements[k] = input[k].RetainGet();
    state.ResumeTiming();
    array->ops->sort(array);
    state.PauseTiming();
    Release(array);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SortStrings)->Unit(benchmark::kMillisecond);

void BM_StdShuffleBaseline(benchmark::State& state) {
  std::vector<int32_t> values(kMillion);
  std::iota(values.begin(), values.end(), 0);
  uint32_t seed = 1;
  for (auto _ : state) {
    for (int32_t k = kMillion - 1; k >= 1; --k) {
      // The seed wraps modulo 2^32. The remainder by k + 1 keeps the index within 0 to k, so an
      // element may stay in place. From seed 1 the first step gives 1015568748, and modulo
      // 1,000,000 that swaps element 999,999 with element 568,748.
      seed = seed * 1664525u + 1013904223u;
      std::swap(values[k], values[seed % uint32_t(k + 1)]);
    }
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_StdShuffleBaseline)->Unit(benchmark::kMillisecond);

// The same shuffle with the generator Shuffle is bound to, the minimal
// standard one of Rnd in its textbook form (Schrage's steps), stepped and
// scaled inline: what the shuffle does by its nature.
void BM_MinimalStandardShuffleBaseline(benchmark::State& state) {
  std::vector<int32_t> values(kMillion);
  std::iota(values.begin(), values.end(), 0);
  int32_t seed = 1;
  for (auto _ : state) {
    for (int32_t k = kMillion - 1; k >= 1; --k) {
      // Splitting the seed keeps 16807 * seed within 32 bits: the first product is at most 16807 *
      // 127772 = 2147464004. A result of zero or less is brought back into range by adding
      // 2147483647. Seed 1 gives 16807.
      int32_t t = 16807 * (seed % 127773) - 2836 * (seed / 127773);
      seed = t <= 0 ? t + 2147483647 : t;
      // The low 20 bits are scaled to 0 to k by a multiplication and a shift instead of a
      // division. The product needs 64 bits: 16807 * 1,000,000 = 16,807,000,000, which shifted
      // right by 20 gives index 16028.
      std::swap(values[k], values[(uint64_t{uint32_t(seed) & 0xFFFFF} * uint32_t(k + 1)) >> 20]);
    }
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_MinimalStandardShuffleBaseline)->Unit(benchmark::kMillisecond);

void BM_ShuffleMillion(benchmark::State& state) {
  std::vector<int32_t> input(kMillion);
  std::iota(input.begin(), input.end(), 0);
  ArrayObject* array = IntArrayOf(input);
  // A fixed starting state makes runs repeatable. It is set once, so each pass goes on from the
  // generator's last state and shuffles the order the pass before it left.
  RndGeneratorSetState(1);
  for (auto _ : state) {
    array->ops->shuffle(array);
    benchmark::DoNotOptimize(array->data);
  }
  Release(array);
}
BENCHMARK(BM_ShuffleMillion)->Unit(benchmark::kMillisecond);

}  // namespace
