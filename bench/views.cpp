/*
 * Times mouse moves and window lifetimes against cheaper baselines. The benchmarks of window
 * objects go through OpenWindow, which stores the canvas count in a global and then builds a
 * window of the class that WindowClass makes on first use. That class is given Layout and
 * CreateControls, and CreateControls reads the global, so the count must be set before the window
 * is created. Whoever calls OpenWindow closes the window and then unlocks it.
 */
#include <benchmark/benchmark.h>
#include <windows.h>

#include "app/screens/Screens.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowPane.h"
#include "controls/canvas/Canvas.h"
#include "controls/control/Control.h"
#include "controls/control/ControlFields.h"
#include "control_support.h"

// Window objects as compiled code makes them: a mouse move posted to a window
// holding 200 canvases against the same move to a window with none, and a
// window built to its Open and closed against a plain native window created
// and destroyed. The windows stay hidden: showing and hiding windows is slow
// on the test display and would measure only that.
namespace {

constexpr int kCanvases = 200;

int gCanvasCount = 0;
// Null until WindowClass has run; CreateControls needs it set.
RuntimeClass* gCanvasClass;

void Layout(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  // The order is top, left, bottom, right, so this is 300 wide and 200 high.
  fields->bounds = MakeRect16(100, 100, 300, 400);
  fields->closeBox = 1;
}

// A grid of small canvases over the content.
void CreateControls(RuntimeObject* window) {
  for (int i = 0; i < gCanvasCount; ++i) {
    RuntimeObject* canvas = RuntimeNewObject(gCanvasClass);
    ControlFields* fields = ControlFieldsOf(canvas);
    // Twenty to a row, 15 apart: canvas 47 is in column 7 of row 2, at left 105, top 30.
    int32_t left = (i % 20) * 15, top = (i / 20) * 15;
    fields->bounds = MakeRect16(top, left, top + 12, left + 12);
    fields->visible = fields->enabled = 1;
    WindowAddControl(window, MORVstring("Canvas", kEncodingASCII).Record(), canvas);
    RuntimeUnlockObject(canvas);
  }
}

RuntimeClass* WindowClass() {
  // The static's initializer runs on the first call only, so windows opened later share these
  // classes.
  static RuntimeClass* window = [] {
    RegisterWindowClasses();
    constexpr uint32_t header = sizeof(RuntimeObject);
    MakeBenchClass("Screen", nullptr, {}, header + sizeof(ScreenFields));
    RuntimeClass* base = MakeBenchWindowBase();
    RuntimeClass* control = MakeBenchControlBase();
    RuntimeClass* rect = MakeBenchClass("RectControl", control, {"MouseMove", "MouseEnter", "MouseExit"}, control->size);
    // RectControl adds events but no fields, so control->size is its size too.
    gCanvasClass = MakeBenchClass("Canvas", rect, {"Paint"}, control->size + sizeof(CanvasFields));
    gCanvasClass->initializer = RuntimeCanvasInitializer;
    gCanvasClass->destructor = RuntimeCanvasDestructor;
    // CreatePane is not among the events added here, so it has to come with the control base; a
    // name without a match is skipped silently.
    SetBenchHandler(gCanvasClass, "CreatePane", reinterpret_cast<void*>(CanvasCreatePane));
    return MakeBenchWindowClass(base, Layout, CreateControls);
  }();
  return window;
}

RuntimeObject* OpenWindow(int canvases) {
  gCanvasCount = canvases;
  RuntimeObject* window = RuntimeNewObject(WindowClass());
  RuntimeCreateWindow(window);
  WindowDefaultConstructor(window);
  return window;
}

void PostAndDispatchMove(HWND window, int i) {
  // Both coordinates stay inside the 300 by 200 content: x runs from 5 to 294, y from 5 to 194.
  // Move 200 lands at (205, 15).
  PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(5 + i % 290, 5 + i % 190));
  // Runs until the queue has nothing for this window or its children, so messages the move leads
  // to are timed with it.
  MSG message;
  while (PeekMessageW(&message, window, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

void MouseMovesOver(benchmark::State& state, int canvases) {
  RuntimeObject* window = OpenWindow(canvases);
  HWND handle = WindowToWindowPtr(window);
  int i = 0;
  for (auto _ : state) PostAndDispatchMove(handle, i++);
  // Closing comes first, while this function still holds the object.
  RuntimeCloseWindow(window);
  RuntimeUnlockObject(window);
}

void BM_MouseMoveOverAnEmptyWindowBaseline(benchmark::State& state) { MouseMovesOver(state, 0); }
BENCHMARK(BM_MouseMoveOverAnEmptyWindowBaseline);

void BM_MouseMoveOverAWindowOf200Canvases(benchmark::State& state) { MouseMovesOver(state, kCanvases); }
BENCHMARK(BM_MouseMoveOverAWindowOf200Canvases);

void BM_CreateAndDestroyANativeWindowBaseline(benchmark::State& state) {
  WindowClass();
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW plain = {};
  plain.lpfnWndProc = DefWindowProcW;
  plain.hInstance = instance;
  plain.lpszClassName = L"BenchPlainWindow";
  // The library may run this function several times; registering the name again fails, and the
  // first registration still serves.
  RegisterClassW(&plain);
  for (auto _ : state) {
    HWND window = CreateWindowExW(0, L"BenchPlainWindow", L"Bench", WS_OVERLAPPEDWINDOW, 100, 100, 300,
                                  200, nullptr, nullptr, instance, nullptr);
    DestroyWindow(window);
  }
}
BENCHMARK(BM_CreateAndDestroyANativeWindowBaseline);

void BM_OpenAndCloseAWindowObject(benchmark::State& state) {
  for (auto _ : state) {
    // Passing 0 also resets a count left by an earlier benchmark.
    RuntimeObject* window = OpenWindow(0);
    RuntimeCloseWindow(window);
    RuntimeUnlockObject(window);
  }
}
BENCHMARK(BM_OpenAndCloseAWindowObject);

}  // namespace
