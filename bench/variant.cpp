#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "core/objects/RuntimeClass.h"
#include "values/dictionary/ClassicDictionary.h"
#include "values/variant/VariantBoxMethods.h"
#include "values/variant/VariantOperators.h"
#include "values_support.h"

// Variant arithmetic against a plain add and against making a box of the sum,
// and Dictionary lookups against std::unordered_map, with the box classes
// declared as the compiled class library declares them.
namespace {

RuntimeObject* NewDictionary() {
  static RuntimeClass* cls = [] {
    RuntimeClass* made = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    made->name = "Dictionary";
    made->size = sizeof(RuntimeObject) + sizeof(DictionaryFields);
    made->destructor = dictionaryDestructor;
    return made;
  }();
  RuntimeObject* dict = RuntimeNewObject(cls);
  dictionaryConstructor(dict);
  return dict;
}

void BM_PlainAddBaseline(benchmark::State& state) {
  volatile int32_t a = 20, b = 22;
  for (auto _ : state) {
    int32_t sum = a + b;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlainAddBaseline);

// What the add does by its nature: make a box of the sum and give it back.
void BM_BoxedAddBaseline(benchmark::State& state) {
  volatile int32_t a = 20, b = 22;
  for (auto _ : state) {
    auto* box = static_cast<int32_t*>(std::calloc(1, sizeof(RuntimeObject) + 8));
    box[sizeof(RuntimeObject) / 4] = a + b;
    benchmark::DoNotOptimize(box);
    std::free(box);
  }
}
BENCHMARK(BM_BoxedAddBaseline);

void BM_VariantAddInt32(benchmark::State& state) {
  MakeInt32Box();
  RuntimeObject* a = Int32ToVariant(20);
  RuntimeObject* b = Int32ToVariant(22);
  for (auto _ : state) {
    RuntimeObject* sum = VariantAdd(a, b);
    benchmark::DoNotOptimize(sum);
    RuntimeUnlockObject(sum);
  }
  RuntimeUnlockObject(a);
  RuntimeUnlockObject(b);
}
BENCHMARK(BM_VariantAddInt32);

constexpr int32_t kKeys = 100000;

void BM_UnorderedMapLookupBaseline(benchmark::State& state) {
  std::unordered_map<int32_t, int32_t> map;
  for (int32_t i = 0; i < kKeys; ++i) map[i] = i;
  for (auto _ : state)
    for (int32_t i = 0; i < kKeys; ++i) benchmark::DoNotOptimize(map.find(i));
}
BENCHMARK(BM_UnorderedMapLookupBaseline)->Unit(benchmark::kMillisecond);

// What a Dictionary does by its nature: boxed keys, hashed through the box
// class's method (the same hash) and matched by the values they hold.
__attribute__((noinline)) uint32_t BoxedInt32Hash(RuntimeObject* box) {
  uint32_t v = BoxRead<uint32_t>(box);
  return (v >> 16) | (v << 16);
}

struct BoxedKeyHash {
  uint32_t (*hash)(RuntimeObject*);
  size_t operator()(RuntimeObject* key) const { return hash(key); }
};
struct BoxedKeyEqual {
  bool operator()(RuntimeObject* a, RuntimeObject* b) const {
    return a->classPtr == b->classPtr && BoxRead<uint32_t>(a) == BoxRead<uint32_t>(b);
  }
};

void BM_BoxedKeyMapBaseline(benchmark::State& state) {
  MakeInt32Box();
  uint32_t (*volatile hash)(RuntimeObject*) = BoxedInt32Hash;
  std::unordered_map<RuntimeObject*, RuntimeObject*, BoxedKeyHash, BoxedKeyEqual> map(
      0, BoxedKeyHash{hash});
  std::vector<RuntimeObject*> keys;
  for (int32_t i = 0; i < kKeys; ++i) {
    keys.push_back(Int32ToVariant(i));
    map[keys.back()] = keys.back();
  }
  for (auto _ : state)
    for (RuntimeObject* key : keys) benchmark::DoNotOptimize(map.find(key));
  for (RuntimeObject* key : keys) RuntimeUnlockObject(key);
}
BENCHMARK(BM_BoxedKeyMapBaseline)->Unit(benchmark::kMillisecond);

void BM_DictionaryLookup(benchmark::State& state) {
  MakeInt32Box();
  RuntimeObject* dict = NewDictionary();
  std::vector<RuntimeObject*> keys;
  for (int32_t i = 0; i < kKeys; ++i) {
    keys.push_back(Int32ToVariant(i));
    dictionaryValueSetter(dict, keys.back(), keys.back());
  }
  for (auto _ : state)
    for (RuntimeObject* key : keys) benchmark::DoNotOptimize(dictionaryHasKey(dict, key));
  for (RuntimeObject* key : keys) RuntimeUnlockObject(key);
  RuntimeUnlockObject(dict);
}
BENCHMARK(BM_DictionaryLookup)->Unit(benchmark::kMillisecond);

}  // namespace
