#include <benchmark/benchmark.h>

#include "core/events/Events.h"
#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"

// Firing an event by its hook through the checked handler lookup against
// reading the handler straight out of the object's event table.
namespace {

int32_t gFired = 0;
void Handler(RuntimeObject*) { ++gFired; }
using EventHandler = void (*)(RuntimeObject*);

RuntimeObject* NewFiringObject() {
  static RuntimeClass* cls = [] {
    RuntimeClass* made = RuntimeNewClass(nullptr, 0, 0, 8, 0, 0, 0);
    made->name = "BenchFiring";
    made->size = sizeof(RuntimeObject);
    made->events.items[5].handler = reinterpret_cast<void*>(Handler);
    return made;
  }();
  return RuntimeNewObject(cls);
}

constexpr int32_t kHook = 6;

void BM_DirectTableReadBaseline(benchmark::State& state) {
  RuntimeObject* volatile object = NewFiringObject();
  for (auto _ : state) {
    RuntimeObject* target = object;
    auto handler = reinterpret_cast<EventHandler>(target->eventTable[kHook - 1].handler);
    if (handler) handler(target);
  }
  RuntimeUnlockObject(object);
}
BENCHMARK(BM_DirectTableReadBaseline);

void BM_FireByHook(benchmark::State& state) {
  RuntimeObject* volatile object = NewFiringObject();
  for (auto _ : state) {
    RuntimeObject* target = object;
    auto handler = reinterpret_cast<EventHandler>(EventHandlerForHook(target, kHook));
    if (handler) handler(target);
  }
  RuntimeUnlockObject(object);
}
BENCHMARK(BM_FireByHook);

}  // namespace
