#include <benchmark/benchmark.h>

#include <cstring>

#include "core/RuntimeClass.h"
#include "values/MemoryBlock.h"
#include "values/NativeFields.h"

// Typed MemoryBlock reads and writes, with their bounds check and byte-order
// choice, against memcpy of the same 4 and 8 bytes.
namespace {

constexpr int32_t kSize = 4096;

RuntimeObject* NewBlock() {
  static RuntimeClass* cls = [] {
    RuntimeClass* made = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    made->name = kMemoryBlockClassName;
    made->size = InstanceSizeWith<MemoryBlockFields>();
    made->initializer = MemoryBlockInitializer;
    made->finalizer = MemoryBlockFinalizer;
    return made;
  }();
  (void)cls;
  return newMemoryBlock(kSize);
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
    offset = (offset + 4) % kSize;
  }
}
BENCHMARK(BM_MemcpyBaseline);

void BM_GetSetUInt32(benchmark::State& state) {
  RuntimeObject* block = NewBlock();
  int32_t offset = 0;
  for (auto _ : state) {
    memorySetUInt32(block, offset, memoryGetUInt32(block, offset) + 1);
    benchmark::ClobberMemory();
    offset = (offset + 4) % kSize;
  }
  RuntimeUnlockObject(block);
}
BENCHMARK(BM_GetSetUInt32);

void BM_GetSetUInt32BigEndian(benchmark::State& state) {
  RuntimeObject* block = NewBlock();
  MemoryBlockLittleEndianSetter(block, 0, false);
  int32_t offset = 0;
  for (auto _ : state) {
    memorySetUInt32(block, offset, memoryGetUInt32(block, offset) + 1);
    benchmark::ClobberMemory();
    offset = (offset + 4) % kSize;
  }
  RuntimeUnlockObject(block);
}
BENCHMARK(BM_GetSetUInt32BigEndian);

void BM_GetSetDouble(benchmark::State& state) {
  RuntimeObject* block = NewBlock();
  int32_t offset = 0;
  for (auto _ : state) {
    memorySetDouble(block, offset, memoryGetDouble(block, offset) + 1);
    benchmark::ClobberMemory();
    offset = (offset + 8) % kSize;
  }
  RuntimeUnlockObject(block);
}
BENCHMARK(BM_GetSetDouble);

}  // namespace
