// A canvas driven by real input that the program sends itself: two clicks
// within the double-click time and distance, then Tab with AcceptTabs off and
// on. Each event the canvas fires prints a line; the program ends after its
// steps (or after 20 seconds).
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
void RuntimeSetFocus(RuntimeObject* control);
void CanvasAcceptFocusSetter(RuntimeObject* canvas, int32_t unread, uint8_t value);
void CanvasAcceptTabsSetter(RuntimeObject* canvas, int32_t unread, uint8_t value);
uint32_t __stdcall SendInput(uint32_t count, void* inputs, int32_t size);
int32_t __stdcall SetCursorPos(int32_t x, int32_t y);
int32_t __stdcall ClientToScreen(void* window, int32_t* point);
void* WindowToWindowPtr(RuntimeObject* window);
}

namespace {

// The INPUT record of a mouse or key event: type, then the event's words.
struct Input {
  uint32_t type;
  uint32_t words[6];
};
constexpr uint32_t kMouse = 0, kKeyboard = 1;
constexpr uint32_t kLeftDown = 0x2, kLeftUp = 0x4, kKeyUp = 0x2, kTab = 0x09;

RuntimeClass* gInputWindow;
RuntimeClass* gPadClass;
RuntimeClass* gStepTimer;
RuntimeObject* gWindow;
RuntimeObject* gPad;
RuntimeObject* gTimer;
int32_t gStep;

void Send(Input* inputs, uint32_t count) { SendInput(count, inputs, sizeof(Input)); }

void Click() {
  Input inputs[2] = {{kMouse, {0, 0, 0, kLeftDown, 0, 0}}, {kMouse, {0, 0, 0, kLeftUp, 0, 0}}};
  Send(inputs, 2);
}

void PressTab() {
  Input inputs[2] = {{kKeyboard, {kTab, 0, 0, 0, 0, 0}}, {kKeyboard, {kTab, kKeyUp, 0, 0, 0, 0}}};
  Send(inputs, 2);
}

uint8_t PadMouseDown(RuntimeObject*, int32_t x, int32_t y) {
  qvkit::LogNumber("MouseDown x", x);
  qvkit::LogNumber("MouseDown y", y);
  return 0;
}

void PadDoubleClick(RuntimeObject*, int32_t x, int32_t y) {
  qvkit::LogNumber("DoubleClick x", x);
  qvkit::LogNumber("DoubleClick y", y);
}

uint8_t PadKeyDown(RuntimeObject*, QVStringRecord* key) {
  qvkit::LogNumber("KeyDown", key && key->length ? key->buffer[1] : -1);
  return 1;
}

void PadGotFocus(RuntimeObject*) { qvkit::Log("GotFocus"); }

// The pad's centre: it lies at (10, 10) of the window's content, 120 by 80.
void PointAtPad() {
  int32_t point[2] = {70, 50};
  ClientToScreen(WindowToWindowPtr(gWindow), point);
  SetCursorPos(point[0], point[1]);
}

void Step(RuntimeObject*) {
  switch (++gStep) {
    case 2:
      PointAtPad();
      Click();
      Click();
      break;
    case 3:
      qvkit::Log("Tab without AcceptTabs");
      RuntimeSetFocus(gPad);
      PressTab();
      break;
    case 5:
      qvkit::Log("Tab with AcceptTabs");
      CanvasAcceptTabsSetter(gPad, 0, 1);
      RuntimeSetFocus(gPad);
      PressTab();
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
  CanvasAcceptFocusSetter(gPad, 0, 1);
  QVStringRecord* name = StringFromCString("Pad");
  WindowAddControl(window, name, gPad);
  RuntimeUnlockString(name);
}

void Open(RuntimeObject*) {
  gWindow = qvkit::OpenWindow(gInputWindow);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 250);
}

void Close(RuntimeObject*) {
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gPad);
  RuntimeUnlockObject(gWindow);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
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
