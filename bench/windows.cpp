#include <benchmark/benchmark.h>
#include <windows.h>

#include <vector>

#include "app/windows/WindowClasses.h"
#include "app/windows/WindowPane.h"

// The main loop's pass over the window panes with nothing to apply, against
// the one client-rectangle read per window that it cannot do without; and
// mouse moves through the framework's window procedure against the default
// procedure.
namespace {

constexpr int kPanes = 50;
constexpr int kMoves = 10000;

// Made once and left open: taking shown windows down is slow on the test
// display, and the process ends with them.
const std::vector<WindowPane*>& OpenPanes() {
  static std::vector<WindowPane*> panes = [] {
    RegisterWindowClasses();
    std::vector<WindowPane*> made;
    for (int i = 0; i < kPanes; ++i)
      made.push_back(new WindowPane(MORVstring("Bench", kEncodingASCII), 0, {},
                                    PackPoint(60, 60 + i), PackPoint(180, 260 + i)));
    ApplyAllPendingBounds();
    return made;
  }();
  return panes;
}

void BM_ClientRectOf50WindowsBaseline(benchmark::State& state) {
  const std::vector<WindowPane*>& panes = OpenPanes();
  for (auto _ : state) {
    for (WindowPane* pane : panes) {
      RECT client;
      GetClientRect(pane->Window(), &client);
      benchmark::DoNotOptimize(client);
    }
  }
}
BENCHMARK(BM_ClientRectOf50WindowsBaseline);

void BM_ApplyAllPendingBoundsOf50Idle(benchmark::State& state) {
  OpenPanes();
  for (auto _ : state) ApplyAllPendingBounds();
}
BENCHMARK(BM_ApplyAllPendingBoundsOf50Idle);

HWND DefaultProcedureWindow() {
  static HWND window = nullptr;
  if (window) return window;
  WNDCLASSW plain = {};
  plain.lpfnWndProc = DefWindowProcW;
  plain.hInstance = GetModuleHandleW(nullptr);
  plain.lpszClassName = L"BenchPlain";
  RegisterClassW(&plain);
  window = CreateWindowExW(0, L"BenchPlain", L"Bench", WS_CAPTION, 60, 60, 200, 120, nullptr, nullptr,
                         plain.hInstance, nullptr);
  return window;
}

void SendMoves(HWND window) {
  for (int i = 0; i < kMoves; ++i) SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(i % 200, i % 120));
}

void BM_MouseMovesToDefWindowProcBaseline(benchmark::State& state) {
  HWND window = DefaultProcedureWindow();
  for (auto _ : state) SendMoves(window);
}
BENCHMARK(BM_MouseMovesToDefWindowProcBaseline)->Unit(benchmark::kMillisecond);

void BM_MouseMovesToWindowProcedure(benchmark::State& state) {
  HWND window = OpenPanes()[0]->Window();
  for (auto _ : state) SendMoves(window);
}
BENCHMARK(BM_MouseMovesToWindowProcedure)->Unit(benchmark::kMillisecond);

}  // namespace
