#include <benchmark/benchmark.h>

#include <cstring>

#include "values/memoryblock/MemoryBlock.h"
#include "values/memoryblock/NativeFields.h"
#include "values_support.h"

// Typed MemoryBlock reads and writes, with their bounds check and byte-order
// choice, against memcpy of the same 4 bytes, the same reads and writes
// bounds-checked inline, a bare pair of calls, and the checked reads and
// writes as a pair of calls into out-of-line code.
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

// Runs step at offsets walking through the block, eight bytes apart.
template <typename Step>
void AtEachOffset(benchmark::State& state, Step step) {
  int32_t offset = 0;
  for (auto _ : state) {
    step(offset);
    benchmark::ClobberMemory();
    offset = (offset + 8) % kSize;
  }
}

void BM_MemcpyBaseline(benchmark::State& state) {
  static uint8_t buffer[kSize];
  AtEachOffset(state, [](int32_t offset) {
    uint32_t value;
    std::memcpy(&value, buffer + offset, 4);
    ++value;
    std::memcpy(buffer + offset, &value, 4);
  });
}
BENCHMARK(BM_MemcpyBaseline);

// The same four bytes read and written by bounds-checked inline code: what
// the exports do, without the calls.
struct CheckedBytes {
  uint8_t* data;
  int32_t size;
};

bool InBounds(const CheckedBytes* bytes, int32_t offset) {
  return bytes->data && offset >= 0 && int64_t{offset} + 4 <= bytes->size;
}

void BM_CheckedInlineBaseline(benchmark::State& state) {
  static uint8_t buffer[kSize];
  CheckedBytes bytes{buffer, kSize};
  CheckedBytes* volatile held = &bytes;
  AtEachOffset(state, [&](int32_t offset) {
    CheckedBytes* b = held;
    if (InBounds(b, offset)) {
      uint32_t value;
      std::memcpy(&value, b->data + offset, 4);
      ++value;
      if (InBounds(b, offset)) std::memcpy(b->data + offset, &value, 4);
    }
  });
}
BENCHMARK(BM_CheckedInlineBaseline);

// The floor of any pair of calls on this machine: two direct calls into
// out-of-line code that neither checks nor reorders anything.
__attribute__((noipa)) uint32_t BareGet(const uint8_t* data, int32_t offset) {
  uint32_t value;
  std::memcpy(&value, data + offset, 4);
  return value;
}

__attribute__((noipa)) void BareSet(uint8_t* data, int32_t offset, uint32_t value) {
  std::memcpy(data + offset, &value, 4);
}

void BM_BareCallPairBaseline(benchmark::State& state) {
  static uint8_t buffer[kSize];
  AtEachOffset(state,
               [](int32_t offset) { BareSet(buffer, offset, BareGet(buffer, offset) + 1); });
}
BENCHMARK(BM_BareCallPairBaseline);

// The same reads and writes as a pair of calls through function pointers into
// out-of-line code: an export call pair with its checks.
__attribute__((noinline)) uint32_t CheckedGet(CheckedBytes* bytes, int32_t offset) {
  uint32_t value = 0;
  if (InBounds(bytes, offset)) std::memcpy(&value, bytes->data + offset, 4);
  return value;
}

__attribute__((noinline)) void CheckedSet(CheckedBytes* bytes, int32_t offset, uint32_t value) {
  if (InBounds(bytes, offset)) std::memcpy(bytes->data + offset, &value, 4);
}

void BM_CallPairBaseline(benchmark::State& state) {
  static uint8_t buffer[kSize];
  CheckedBytes bytes{buffer, kSize};
  uint32_t (*volatile get)(CheckedBytes*, int32_t) = CheckedGet;
  void (*volatile set)(CheckedBytes*, int32_t, uint32_t) = CheckedSet;
  AtEachOffset(state, [&](int32_t offset) { set(&bytes, offset, get(&bytes, offset) + 1); });
}
BENCHMARK(BM_CallPairBaseline);

template <typename T, T (*Get)(RuntimeObject*, int32_t), void (*Set)(RuntimeObject*, int32_t, T)>
void GetSet(benchmark::State& state, bool littleEndian) {
  RuntimeObject* block = NewBlock(littleEndian);
  AtEachOffset(state, [block](int32_t offset) { Set(block, offset, Get(block, offset) + 1); });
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
