/*
 * Compares a cooperative thread switch with a semaphore handoff, and a framework lock with a
 * Windows one. In the yield benchmark one framework thread runs YieldUntilStopped while the
 * benchmark's own thread yields in its loop, until gStop tells the first to return. Classes() does
 * the set-up on first use, and each framework object is created from a class it returns, so the
 * set-up is complete before the first object exists.
 */
#include <benchmark/benchmark.h>

#include <windows.h>

#include "app/threads/LockObjects.h"
#include "app/threads/Scheduler.h"
#include "app/threads/ThreadObject.h"
#include "core/objects/ObjectGlue.h"
#include "core/objects/RuntimeClass.h"
#include "core/timers/WinTimer.h"

// Handing the baton between two framework threads (priority 1 each, so that
// every yield switches), against two Windows threads that hand each other
// the turn through a pair of semaphores; and an uncontended CriticalSection
// against the Windows critical section.
namespace {

constexpr int kRoundTrips = 5000;  // ten thousand switches

bool gStop = false;

void YieldUntilStopped(RuntimeObject*) {
  while (!gStop) YieldToNextThread();
}

RuntimeClass* MakeClass(const char* name, uint32_t events) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, events, 0, 0, 0);
  cls->name = name;
  cls->size = sizeof(RuntimeObject);
  return cls;
}

// The program classes these benchmarks use, bound once.
struct BenchClasses {
  RuntimeClass* thread;
  RuntimeClass* section;
  BenchClasses() : thread(MakeClass("Thread", 1)), section(MakeClass("CriticalSection", 0)) {
    // The initializer and the Run handler go in before a Thread object is made. Item 0 is the
    // single event slot that MakeClass was asked for.
    thread->initializer = ThreadInitializer;
    thread->events.items[0].member.name = "Run";
    thread->events.items[0].handler = reinterpret_cast<void*>(YieldUntilStopped);
    CreateTimerWindow(GetModuleHandleW(nullptr));
    BindGlueDeclarations();
  }
};

const BenchClasses& Classes() {
  static BenchClasses classes;
  return classes;
}

struct PingPong {
  // Both semaphores start at 0 with a maximum of 1, so each side blocks until the other releases
  // it and at most one turn is pending.
  HANDLE mine = CreateSemaphoreW(nullptr, 0, 1, nullptr);
  HANDLE theirs = CreateSemaphoreW(nullptr, 0, 1, nullptr);
  bool stop = false;
};

DWORD WINAPI Answer(void* data) {
  auto* game = static_cast<PingPong*>(data);
  for (;;) {
    WaitForSingleObject(game->theirs, INFINITE);
    // The flag is read only after a wait returns, and the other side sets it before its last
    // release, so that wake-up is the one that ends the thread.
    if (game->stop) return 0;
    ReleaseSemaphore(game->mine, 1, nullptr);
  }
}

void BM_SemaphorePingPongBaseline(benchmark::State& state) {
  PingPong game;
  HANDLE other = CreateThread(nullptr, 0, Answer, &game, 0, nullptr);
  for (auto _ : state)
    for (int i = 0; i < kRoundTrips; ++i) {
      ReleaseSemaphore(game.theirs, 1, nullptr);
      WaitForSingleObject(game.mine, INFINITE);
    }
  // The last release gets no answer, because Answer returns instead. The thread must have ended
  // before the handles are closed and game, which lives on this stack, goes away.
  game.stop = true;
  ReleaseSemaphore(game.theirs, 1, nullptr);
  WaitForSingleObject(other, INFINITE);
  CloseHandle(other);
  CloseHandle(game.mine);
  CloseHandle(game.theirs);
}
// The work is split between two threads, so CPU time is taken for the whole process and elapsed
// time decides the iteration count.
BENCHMARK(BM_SemaphorePingPongBaseline)->MeasureProcessCPUTime()->UseRealTime();

void BM_YieldRoundTrips(benchmark::State& state) {
  RuntimeObject* thread = RuntimeNewObject(Classes().thread);
  ThreadSetPriority(thread, 0, 1);
  // The main thread's own priority is kept and put back at the end, since later benchmarks run on
  // this thread too.
  int32_t mainPriority = MainThreadRecord()->priority;
  SetThreadPriority(MainThreadRecord(), 1);
  gStop = false;
  threadRun(thread);
  for (auto _ : state)
    for (int i = 0; i < kRoundTrips; ++i) YieldToNextThread();
  // Setting the flag does not stop the thread by itself: it has to be given the turn to see it, so
  // the main thread goes on yielding until the state reads 4, and only then drops the object.
  gStop = true;
  while (ThreadGetState(thread) != 4) YieldToNextThread();
  SetThreadPriority(MainThreadRecord(), mainPriority);
  RuntimeUnlockObject(thread);
}
BENCHMARK(BM_YieldRoundTrips)->MeasureProcessCPUTime()->UseRealTime();

void BM_EnterLeaveCriticalSectionBaseline(benchmark::State& state) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  for (auto _ : state) {
    EnterCriticalSection(&section);
    LeaveCriticalSection(&section);
    benchmark::ClobberMemory();
  }
  DeleteCriticalSection(&section);
}
BENCHMARK(BM_EnterLeaveCriticalSectionBaseline);

void BM_CriticalSectionEnterLeave(benchmark::State& state) {
  RuntimeObject* section = RuntimeNewObject(Classes().section);
  for (auto _ : state) {
    criticalsection_enter(section);
    criticalsection_leave(section);
    benchmark::ClobberMemory();
  }
  RuntimeUnlockObject(section);
}
BENCHMARK(BM_CriticalSectionEnterLeave);

}  // namespace

BENCHMARK_MAIN();
