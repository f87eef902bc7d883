// A canvas driven by real input that the program sends itself: two clicks
// within the double-click time and distance, then Tab with AcceptTabs off and
// on. Each event the canvas fires prints a line; the program ends after its
// steps (or after 20 seconds).
#include "SentInput.h"
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
void RuntimeSetFocus(RuntimeObject* control);
void CanvasAcceptFocusSetter(RuntimeObject* canvas, int32_t unread, uint8_t value);
void CanvasAcceptTabsSetter(RuntimeObject* canvas, int32_t unread, uint8_t value);
void* WindowToWindowPtr(RuntimeObject* window);
}

namespace {

RuntimeClass* gInputWindow;
RuntimeClass* gPadClass;
RuntimeClass* gStepTimer;
RuntimeObject* gWindow;
RuntimeObject* gPad;
RuntimeObject* gTimer;
// Step raises this before it switches, so the first tick is step 1, which has no case; the clicks
// come on the second tick, about 500 ms after the timer starts.
int32_t gStep;

uint8_t PadMouseDown(RuntimeObject*, int32_t x, int32_t y) {
  qvkit::LogNumber("MouseDown x", x);
  qvkit::LogNumber("MouseDown y", y);
  return 0;
}

void PadDoubleClick(RuntimeObject*, int32_t x, int32_t y) {
  qvkit::LogNumber("DoubleClick x", x);
  qvkit::LogNumber("DoubleClick y", y);
}

// The characters start at buffer[1], so the key's code is read there; a null or empty key prints
// -1. The answer 1 takes the key.
uint8_t PadKeyDown(RuntimeObject*, QVStringRecord* key) {
  qvkit::LogNumber("KeyDown", key && key->length ? key->buffer[1] : -1);
  return 1;
}

void PadGotFocus(RuntimeObject*) { qvkit::Log("GotFocus"); }

// The pad's centre: it lies at (10, 10) of the window's content, 120 by 80.
void PointAtPad() { sent::PointAt(sent::ToScreen(WindowToWindowPtr(gWindow), 70, 50)); }

// Each tick runs one step. Steps 4 and 6 have no case, which leaves the Tab sent a step earlier a
// whole tick to print its events before the next label or the end.
void Step(RuntimeObject*) {
  switch (++gStep) {
    case 2:
      PointAtPad();
      // Both clicks go out in one tick with the pointer left in place, so they stay within the
      // double-click limits.
      sent::Click();
      sent::Click();
      break;
    case 3:
      qvkit::Log("Tab without AcceptTabs");
      RuntimeSetFocus(gPad);
      sent::TypeKey(sent::kVkTab);
      break;
    case 5:
      qvkit::Log("Tab with AcceptTabs");
      CanvasAcceptTabsSetter(gPad, 0, 1);
      // The focus is set again so that the second Tab starts at the pad, wherever the first one
      // left the focus.
      RuntimeSetFocus(gPad);
      sent::TypeKey(sent::kVkTab);
      break;
    case 7:
    case 80: QV_ApplicationQuit(0); break;
  }
}

void Layout(RuntimeObject* window) {
  WindowMove(window, 120, 120, 300, 200);
  WindowVisibleSetter(window, 0, 1);
}

void CreateControls(RuntimeObject* window) {
  gPad = qvkit::NewControl(gPadClass, 10, 10, 120, 80);
  // A canvas takes the focus only with AcceptFocus on; without it the Tab keys would not reach
  // PadKeyDown.
  CanvasAcceptFocusSetter(gPad, 0, 1);
  QVStringRecord* name = StringFromCString("Pad");
  WindowAddControl(window, name, gPad);
  RuntimeUnlockString(name);
}

void Open(RuntimeObject*) {
  gWindow = qvkit::OpenWindow(gInputWindow);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 250);
}

// Gives back the references that Open and CreateControls keep in the globals for Step to use.
void Close(RuntimeObject*) {
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gPad);
  RuntimeUnlockObject(gWindow);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
// The number of entries is passed by hand to MakeSubclass in QV_MAIN, so a handler added here
// needs the 4 there raised too.
const qvkit::Handler kPadHandlers[] = {QVKIT_ON("MouseDown", PadMouseDown), QVKIT_ON("DoubleClick", PadDoubleClick),
                                       QVKIT_ON("KeyDown", PadKeyDown), QVKIT_ON("GotFocus", PadGotFocus)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gInputWindow = qvkit::MakeSubclass({"InputWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gPadClass = qvkit::MakeSubclass({"Pad", "Canvas", kPadHandlers, 4, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
