/*
 * Times the framework's main loop in two pairs, each a hand-written baseline followed by the loop
 * itself. Every timed pass first posts one WM_USER message to a message-only window, so the wait
 * for a message finds one already queued. The window and the pollable class are built once, on
 * first use, and shared by the benchmarks that need them. The poll function only bumps a counter,
 * so the figures show the dispatch around it.
 */
#include <benchmark/benchmark.h>

#include <windows.h>

#include <vector>

#include "app/loop/MainLoop.h"
#include "app/timers/Pollables.h"
#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"
#include "core/timers/WinTimer.h"

// One main-loop iteration that takes one posted message, against posting,
// getting and dispatching it by hand; and the same iteration with 100
// pollable objects, against 100 plain calls of their poll method.
namespace {

LRESULT CALLBACK Quiet(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND BenchWindow() {
  // The static initializer runs once, so the window class is registered a single time however many
  // benchmarks ask for the window. HWND_MESSAGE makes it a message-only window, which is never
  // shown.
  static HWND window = [] {
    CreateTimerWindow(GetModuleHandleW(nullptr));
    WNDCLASSW type = {};
    type.lpfnWndProc = Quiet;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"BenchLoopWindow";
    RegisterClassW(&type);
    return CreateWindowExW(0, L"BenchLoopWindow", L"", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr,
                           type.hInstance, nullptr);
  }();
  return window;
}

int32_t gPolls = 0;
void Poll(RuntimeObject*) { ++gPolls; }
// The interface's method table, with one slot. The baseline calls through this same slot, so both
// sides of the comparison end in the same function.
void* gPollTable[1] = {reinterpret_cast<void*>(Poll)};

RuntimeClass* PollableClass() {
  static RuntimeClass* cls = [] {
    RuntimeClass* interface = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    interface->name = "_Pollable";
    interface->size = sizeof(RuntimeObject);
    interface->flags = RuntimeClass::kInterfaceFlag;
    RuntimeClass* made = RuntimeNewClass(nullptr, 0, 1, 0, 0, 0, 0);
    made->name = "BenchTicker";
    made->size = sizeof(RuntimeObject);
    // Fills the one interface entry that the class was created with, pairing the interface with a
    // method table of length 1.
    made->Interfaces()[0] = {interface, {1, gPollTable}};
    return made;
  }();
  return cls;
}

void BM_PostGetDispatchBaseline(benchmark::State& state) {
  HWND window = BenchWindow();
  for (auto _ : state) {
    PostMessageW(window, WM_USER, 0, 0);
    MSG message;
    GetMessageW(&message, nullptr, 0, 0);
    DispatchMessageW(&message);
  }
}
BENCHMARK(BM_PostGetDispatchBaseline);

void BM_MainLoopIterationWithOneMessage(benchmark::State& state) {
  HWND window = BenchWindow();
  for (auto _ : state) {
    PostMessageW(window, WM_USER, 0, 0);
    MainLoopIteration();
  }
}
BENCHMARK(BM_MainLoopIterationWithOneMessage);

void BM_HundredPollCallsBaseline(benchmark::State& state) {
  std::vector<RuntimeObject*> objects(100);
  for (RuntimeObject*& object : objects) object = RuntimeNewObject(PollableClass());
  // The pointer itself is volatile and is reloaded for each call, so the compiler cannot turn the
  // indirect calls into an inlined increment.
  auto* volatile poll = reinterpret_cast<void (*)(RuntimeObject*)>(gPollTable[0]);
  HWND window = BenchWindow();
  for (auto _ : state) {
    PostMessageW(window, WM_USER, 0, 0);
    MSG message;
    GetMessageW(&message, nullptr, 0, 0);
    DispatchMessageW(&message);
    for (RuntimeObject* object : objects) poll(object);
  }
  for (RuntimeObject* object : objects) RuntimeUnlockObject(object);
}
BENCHMARK(BM_HundredPollCallsBaseline);

void BM_MainLoopIterationWithHundredPollables(benchmark::State& state) {
  std::vector<PollableWrapper*> wrappers;
  for (int i = 0; i < 100; ++i) {
    RuntimeObject* object = RuntimeNewObject(PollableClass());
    wrappers.push_back(new PollableWrapper(object));
    RuntimeUnlockObject(object);
    RegisterPollable(wrappers.back());
  }
  HWND window = BenchWindow();
  for (auto _ : state) {
    PostMessageW(window, WM_USER, 0, 0);
    MainLoopIteration();
  }
  // Each wrapper is unregistered before it is deleted, so no registration is left pointing at
  // freed memory.
  for (PollableWrapper* wrapper : wrappers) {
    UnregisterPollable(wrapper);
    delete wrapper;
  }
}
BENCHMARK(BM_MainLoopIterationWithHundredPollables);

}  // namespace
