#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"

// Reference counting against plain counter arithmetic, and object creation
// with destruction against the bare heap calls beneath them.
namespace {

struct Counted {
  RuntimeObject header;
  int32_t field;
};

RuntimeClass* PlainClass() {
  static RuntimeClass* cls = [] {
    RuntimeClass* made = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    made->name = "Plain";
    made->size = sizeof(Counted);
    return made;
  }();
  return cls;
}

void BM_IncrementDecrementBaseline(benchmark::State& state) {
  Counted counted{};
  counted.header.refCount = 1;
  RuntimeObject* volatile object = &counted.header;
  for (auto _ : state) {
    if (object && object->refCount != 0) ++object->refCount;
    if (object && object->refCount > 0) --object->refCount;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_IncrementDecrementBaseline);

void BM_LockUnlockPair(benchmark::State& state) {
  RuntimeObject* volatile object = RuntimeNewObject(PlainClass());
  for (auto _ : state) {
    RuntimeLockObject(object);
    RuntimeUnlockObject(object);
    benchmark::ClobberMemory();
  }
  RuntimeUnlockObject(object);
}
BENCHMARK(BM_LockUnlockPair);

void BM_CallocFreeBaseline(benchmark::State& state) {
  for (auto _ : state) {
    void* block = std::calloc(1, sizeof(Counted));
    benchmark::DoNotOptimize(block);
    std::free(block);
  }
}
BENCHMARK(BM_CallocFreeBaseline);

void BM_NewObjectAndRelease(benchmark::State& state) {
  RuntimeClass* cls = PlainClass();
  for (auto _ : state) {
    RuntimeObject* object = RuntimeNewObject(cls);
    benchmark::DoNotOptimize(object);
    RuntimeUnlockObject(object);
  }
}
BENCHMARK(BM_NewObjectAndRelease);

}  // namespace
