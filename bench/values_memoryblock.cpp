#include <benchmark/benchmark.h>

#include <cstring>

#include "values/memoryblock/MemoryBlock.h"
#include "values/memoryblock/NativeFields.h"
#include "values_support.h"

// Typed MemoryBlock reads and writes, with their bounds check and byte-order
// choice, against memcpy of the same 4 bytes.
namespace {

constexpr int32_t kSize = 4096;

RuntimeObject* NewBlock(bool littleEndian) {
  static RuntimeClass* cls =
      BenchClassNamed(kMemoryBlockClassName, InstanceSizeWith<MemoryBlockFields>(),
                      MemoryBlockInitializer, MemoryBlockFinalizer);
  (void)cls;
  RuntimeObject* block = newMemoryBlock(kSize);
  MemoryBlockLittleEndianSetter(block, 0, littleEndian);
  return block;
}

void BM_MemcpyBaseline(benchmark::State& state) {
  static uint8_t buffer[kSize];
  int32_t offset = 0;
  for (auto _ : state) {
    uint32_t value;
    std::memcpy(&value, buffer + offset, 4);
    ++value;
    std::memcpy(buffer + offset, &value, 4);
    benchmark::ClobberMemory();
    offset = (offset + 8) % kSize;
  }
}
BENCHMARK(BM_MemcpyBaseline);

template <typename T, T (*Get)(RuntimeObject*, int32_t), void (*Set)(RuntimeObject*, int32_t, T)>
void GetSet(benchmark::State& state, bool littleEndian) {
  RuntimeObject* block = NewBlock(littleEndian);
  int32_t offset = 0;
  for (auto _ : state) {
    Set(block, offset, Get(block, offset) + 1);
    benchmark::ClobberMemory();
    offset = (offset + 8) % kSize;
  }
  RuntimeUnlockObject(block);
}

void BM_GetSetUInt32(benchmark::State& state) {
  GetSet<uint32_t, memoryGetUInt32, memorySetUInt32>(state, true);
}
BENCHMARK(BM_GetSetUInt32);

void BM_GetSetUInt32BigEndian(benchmark::State& state) {
  GetSet<uint32_t, memoryGetUInt32, memorySetUInt32>(state, false);
}
BENCHMARK(BM_GetSetUInt32BigEndian);

void BM_GetSetDouble(benchmark::State& state) {
  GetSet<double, memoryGetDouble, memorySetDouble>(state, true);
}
BENCHMARK(BM_GetSetDouble);

}  // namespace
