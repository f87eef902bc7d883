/*
 * Times an integer property read by name against a call of its getter through a pointer, both on
 * the one object that Sized builds on first use and keeps.
 */
#include <benchmark/benchmark.h>

#include "pluginservices/PluginProperties.h"
#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"

// A property read by name, after the first read filled the cache, against
// calling its getter directly.
namespace {

int32_t Width(RuntimeObject*, uint32_t parameter) { return static_cast<int32_t>(parameter) + 1; }

RuntimeObject* Sized() {
  static RuntimeObject* object = [] {
    // The 1 makes room for a single property, the items[0] filled in below.
    RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 1, 0);
    cls->name = "Sized";
    cls->size = sizeof(RuntimeObject);
    cls->properties.items[0].member.name = "Width";
    cls->properties.items[0].type = "i4";
    // The getter is stored as an untyped pointer, so the compiler cannot check that its return
    // type agrees with "i4".
    cls->properties.items[0].getter = reinterpret_cast<void*>(Width);
    return RuntimeNewObject(cls);
  }();
  return object;
}

void BM_DirectGetterBaseline(benchmark::State& state) {
  // A volatile pointer has to be loaded again for each call, so the compiler cannot inline Width
  // and the baseline stays a real indirect call.
  int32_t (*volatile getter)(RuntimeObject*, uint32_t) = Width;
  RuntimeObject* object = Sized();
  for (auto _ : state) benchmark::DoNotOptimize(getter(object, 0));
}
BENCHMARK(BM_DirectGetterBaseline);

void BM_CachedReadByName(benchmark::State& state) {
  RuntimeObject* object = Sized();
  int32_t value = 0;
  MORVGetPropValueInt(object, "Width", &value);
  for (auto _ : state) {
    MORVGetPropValueInt(object, "Width", &value);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_CachedReadByName);

}  // namespace
