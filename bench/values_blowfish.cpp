/*
 * Compares Blowfish throughput on the bare tables with that of the call working on runtime
 * objects. Both use the one key schedule from Keyed and report bytes over the same 16 MiB, so
 * their rates can be compared directly.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "values/memoryblock/BlowFish.h"
#include "values/memoryblock/MemoryBlock.h"
#include "values/memoryblock/NativeFields.h"
#include "values_support.h"

// Encrypting a 16 MiB MemoryBlock block by block against the cipher's bare
// round function over a plain buffer of the same size.
namespace {

constexpr int32_t kBytes = 16 * 1024 * 1024;

const BlowfishTables& Keyed() {
  static BlowfishTables tables = [] {
    BlowfishTables made;
    const uint8_t key[] = "benchmark key";
    // The 1 taken off leaves out the string's terminator, so the key is 13 bytes long.
    made.Key(key, sizeof key - 1);
    return made;
  }();
  return tables;
}

void BM_RawRoundsBaseline(benchmark::State& state) {
  std::vector<uint32_t> words(kBytes / 4, 0x01234567);
  for (auto _ : state) {
    // A cipher block is two 32-bit words. The 4,194,304 words are an even count, so words[i + 1]
    // stays in range.
    for (size_t i = 0; i < words.size(); i += 2) Keyed().Encipher(words[i], words[i + 1]);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_RawRoundsBaseline)->Unit(benchmark::kMillisecond);

void BM_EncipherByBlock(benchmark::State& state) {
  BenchClassNamed(kMemoryBlockClassName, InstanceSizeWith<MemoryBlockFields>(),
                  MemoryBlockInitializer, MemoryBlockFinalizer);
  // The cipher object receives a copy of the keyed tables in its fields, so no key setup is timed.
  RuntimeObject* cipher = RuntimeNewObject(
      BenchClassNamed("Blowfish", InstanceSizeWith<BlowfishTables>(), nullptr, nullptr));
  *NativeFieldsOf<BlowfishTables>(cipher) = Keyed();
  RuntimeObject* data = newMemoryBlock(kBytes);
  for (auto _ : state) {
    BlowfishEncipherByBlock(cipher, data);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
  RuntimeUnlockObject(data);
  RuntimeUnlockObject(cipher);
}
BENCHMARK(BM_EncipherByBlock)->Unit(benchmark::kMillisecond);

}  // namespace
