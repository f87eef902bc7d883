// The test plugin's controls in a window: a PluginGauge, a subclass of it and
// a PluginDial (an older record), driven by posted mouse messages, the focus
// and property changes; the window closes before the program lets the
// controls go, so their destruction reports whether idle ran after close.
// With ACCELERATOR, the gauge's Alt+G (which the plugin registers) is typed
// for real, which gives the gauge the focus, then a key, then Alt+G again
// once the controls are gone, in a second window.
// The plugin prints each call; the program prints its steps.
#include "SentInput.h"
#include "qvclasskit.h"

extern "C" {
int32_t __stdcall PostMessageW(void* window, uint32_t message, uint32_t wParam, int32_t lParam);
void* WindowToWindowPtr(RuntimeObject* window);
void* MORVGetControlHandle(RuntimeObject* control);
void CustomControlConstructor(RuntimeObject* control);
void CustomControlDestructor(RuntimeObject* control);
void CustomControlCreatePane(RuntimeObject* control);
void RuntimeSetFocus(RuntimeObject* control);
}

namespace {

constexpr uint32_t kButtonDown = 0x201, kButtonUp = 0x202, kMouseMove = 0x200, kLeftButton = 0x1;
// The plugin's data begins at byte 128 of a control: a number, an idle count
// and a flag.
constexpr uint32_t kPluginControlSize = 128 + 12;

RuntimeClass* gWindowClass;
RuntimeClass* gEmptyWindowClass;
RuntimeClass* gGaugeClass;
RuntimeClass* gSubGaugeClass;
RuntimeClass* gDialClass;
RuntimeClass* gStepTimer;
RuntimeObject* gWindow;
RuntimeObject* gTimer;
RuntimeObject* gControls[3];
int32_t gStep;

int32_t Point(int32_t x, int32_t y) { return (y << 16) | x; }
void Post(RuntimeObject* control, uint32_t message, uint32_t wParam, int32_t lParam) {
  PostMessageW(MORVGetControlHandle(control), message, wParam, lParam);
}

void LetTheControlsGo() {
  for (RuntimeObject*& control : gControls) {
    RuntimeUnlockObject(control);
    control = nullptr;
  }
}

#ifdef ACCELERATOR
// Alt+G typed on the front window, which the program's window is made.
void TypeAltG(RuntimeObject* window) {
  SetForegroundWindow(WindowToWindowPtr(window));
  sent::TypeWith(sent::kVkAlt, 'G');
}

void Step(RuntimeObject*) {
  switch (++gStep) {
    case 3: qvkit::Log("Alt+G"); TypeAltG(gWindow); break;
    case 4: qvkit::Log("x, the gauge having the focus"); sent::TypeKey('X'); break;
    case 5:
      qvkit::Log("close the window and let the controls go");
      RuntimeCloseWindow(gWindow);
      RuntimeUnlockObject(gWindow);
      LetTheControlsGo();
      gWindow = qvkit::OpenWindow(gEmptyWindowClass);
      break;
    case 7: qvkit::Log("Alt+G again"); TypeAltG(gWindow); break;
    case 10:
    case 80: QV_ApplicationQuit(0); break;
  }
}
#else
void Step(RuntimeObject*) {
  RuntimeObject* gauge = gControls[0];
  switch (++gStep) {
    case 2:
      qvkit::Log("press the gauge at 5,6 of its own");
      Post(gauge, kButtonDown, kLeftButton, Point(5, 6));
      Post(gauge, kButtonUp, 0, Point(5, 6));
      Post(gauge, kMouseMove, 0, Point(7, 8));
      break;
    case 3:
      qvkit::Log("press the subclass's control");
      Post(gControls[1], kButtonDown, kLeftButton, Point(1, 1));
      Post(gControls[1], kButtonUp, 0, Point(1, 1));
      break;
    case 4:
      qvkit::Log("focus both");
      RuntimeSetFocus(gControls[2]);
      RuntimeSetFocus(gauge);
      break;
    case 5:
      qvkit::Log("disable, hide and move the dial");
      controlEnabledSetter(gControls[2], 0, 0);
      ControlVisibleSetter(gControls[2], 0, 0);
      ctlPosSetter(gControls[2], 0, 150);
      break;
    case 6:
      qvkit::Log("close the window");
      RuntimeCloseWindow(gWindow);
      break;
    case 9:
      qvkit::Log("let the controls go");
      LetTheControlsGo();
      break;
    case 10:
    case 80: QV_ApplicationQuit(0); break;
  }
}
#endif

void Layout(RuntimeObject* window) {
  WindowMove(window, 40, 40, 240, 120);
  WindowVisibleSetter(window, 0, 1);
}

void CreateControls(RuntimeObject* window) {
  const char* names[] = {"Gauge", "SubGauge", "Dial"};
  RuntimeClass* classes[] = {gGaugeClass, gSubGaugeClass, gDialClass};
  for (int32_t i = 0; i < 3; ++i) {
    gControls[i] = qvkit::NewControl(classes[i], 20 + 60 * i, 20, 40, 30);
    qvkit::WithString(names[i], [&](QVStringRecord* text) { WindowAddControl(window, text, gControls[i]); });
  }
}

void Open(RuntimeObject* app) {
  AppAutoCloseSetter(app, 0, 0);  // runs on once its window is closed
  gWindow = qvkit::OpenWindow(gWindowClass);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 100);
}

void Close(RuntimeObject*) {
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gWindow);
}

// A plugin's control class as the compiler declares it: the plugin hooks on
// a RectControl.
RuntimeClass* PluginControlClass(const char* name) {
  static const qvkit::Handler handlers[] = {QVKIT_ON("CreatePane", CustomControlCreatePane)};
  RuntimeClass* cls = qvkit::MakeSubclass({name, "RectControl", handlers, 1, 0, nullptr});
  cls->size = kPluginControlSize;
  cls->initializer = CustomControlConstructor;
  cls->destructor = CustomControlDestructor;
  return cls;
}

// A program class below a program class, which the kit does not list.
RuntimeClass* ProgramSubclass(const char* name, RuntimeClass* base) {
  RuntimeClass* cls = RuntimeNewClass(base, base->methods.count, base->interfaceCount, base->events.count, 0,
                                      base->properties.count, 0);
  cls->name = name;
  cls->size = base->size;
  return cls;
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kEmptyWindowHandlers[] = {QVKIT_ON("Layout", Layout)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gWindowClass = qvkit::MakeSubclass({"PluginWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gEmptyWindowClass = qvkit::MakeSubclass({"EmptyWindow", "Window", kEmptyWindowHandlers, 1, 0, nullptr});
  gGaugeClass = PluginControlClass("PluginGauge");
  gSubGaugeClass = ProgramSubclass("BigGauge", gGaugeClass);
  gDialClass = PluginControlClass("PluginDial");
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
