// A two-column list box of four rows from its InitialValue, driven by real
// input that the program sends itself: a click, Down and Up, a Shift-click,
// then a double click. Change logs ListIndex and SelCount, DoubleClick
// ListIndex; the program ends when the window is closed (or after 20 seconds).
#include <initializer_list>

#include "qvclasskit.h"

extern "C" {
void RuntimeCloseWindow(RuntimeObject* window);
void RuntimeListInitialValueSetter(RuntimeObject* list, int32_t unread, QVStringRecord* value);
void listColumnCountSetter(RuntimeObject* list, int32_t unread, int32_t value);
void listSelectionTypeSetter(RuntimeObject* list, int32_t unread, int32_t value);
void listDefaultRowHeightSetter(RuntimeObject* list, int32_t unread, int32_t value);
int32_t listSelectionGetter(RuntimeObject* list);
int32_t listSelCountGetter(RuntimeObject* list);
uint32_t __stdcall SendInput(uint32_t count, void* inputs, int32_t size);
int32_t __stdcall SetCursorPos(int32_t x, int32_t y);
int32_t __stdcall ClientToScreen(void* window, int32_t* point);
int32_t __stdcall SetForegroundWindow(void* window);
void* WindowToWindowPtr(RuntimeObject* window);
}

namespace {

// INPUT: a mouse event's words are dx, dy, data, flags; a key's the key and
// scan code, then flags.
struct Input {
  uint32_t type;
  uint32_t words[6];
};
constexpr uint32_t kMouse = 0, kKeyboard = 1;
constexpr uint32_t kLeftDown = 0x2, kLeftUp = 0x4, kKeyUp = 0x2;
constexpr uint32_t kShiftKey = 0xA0, kShiftScan = 0x2A, kUpKey = 0x26, kDownKey = 0x28, kExtended = 0x1;
constexpr int32_t kListTop = 10, kRowHeight = 16;

RuntimeClass* gInputWindow;
RuntimeClass* gListClass;
RuntimeClass* gStepTimer;
RuntimeObject* gWindow;
RuntimeObject* gList;
RuntimeObject* gTimer;
int32_t gStep;

void Send(Input* inputs, uint32_t count) { SendInput(count, inputs, sizeof(Input)); }

void PointAtRow(int32_t row) {
  int32_t point[2] = {40, kListTop + row * kRowHeight + 10};
  ClientToScreen(WindowToWindowPtr(gWindow), point);
  SetCursorPos(point[0], point[1]);
}

void ClickRow(int32_t row, uint32_t clicks = 1) {
  PointAtRow(row);
  Input inputs[4] = {{kMouse, {0, 0, 0, kLeftDown, 0, 0}}, {kMouse, {0, 0, 0, kLeftUp, 0, 0}},
                     {kMouse, {0, 0, 0, kLeftDown, 0, 0}}, {kMouse, {0, 0, 0, kLeftUp, 0, 0}}};
  Send(inputs, 2 * clicks);
}

void ShiftClickRow(int32_t row) {
  PointAtRow(row);
  Input inputs[4] = {{kKeyboard, {kShiftKey | kShiftScan << 16, 0, 0, 0, 0, 0}},
                     {kMouse, {0, 0, 0, kLeftDown, 0, 0}},
                     {kMouse, {0, 0, 0, kLeftUp, 0, 0}},
                     {kKeyboard, {kShiftKey | kShiftScan << 16, kKeyUp, 0, 0, 0, 0}}};
  Send(inputs, 4);
}

void PressKey(uint32_t key) {
  Input inputs[2] = {{kKeyboard, {key, kExtended, 0, 0, 0, 0}}, {kKeyboard, {key, kExtended | kKeyUp, 0, 0, 0, 0}}};
  Send(inputs, 2);
}

void LogList(const char* event, bool count) {
  qvkit::LogNumber(event, listSelectionGetter(gList));
  if (count) qvkit::LogNumber("  SelCount", listSelCountGetter(gList));
}

void ListChange(RuntimeObject*) { LogList("Change", true); }
void ListDoubleClick(RuntimeObject*) { LogList("DoubleClick", false); }

void Step(RuntimeObject*) {
  switch (++gStep) {
    case 2:
      SetForegroundWindow(WindowToWindowPtr(gWindow));
      ClickRow(1);
      break;
    case 3: PressKey(kDownKey); break;
    case 4: PressKey(kUpKey); break;
    case 5: ShiftClickRow(3); break;
    case 6: ClickRow(0, 2); break;
    case 8:
      LogList("ListIndex", false);
      RuntimeCloseWindow(gWindow);
      break;
    case 80: QV_ApplicationQuit(0); break;
  }
}

void Layout(RuntimeObject* window) {
  WindowMove(window, 140, 140, 260, 180);
  WindowVisibleSetter(window, 0, 1);
}

void CreateControls(RuntimeObject* window) {
  gList = qvkit::NewControl(gListClass, 10, kListTop, 200, 120);
  listColumnCountSetter(gList, 0, 2);
  listSelectionTypeSetter(gList, 0, 1);
  listDefaultRowHeightSetter(gList, 0, kRowHeight);
  qvkit::WithString("alpha\t1\rbeta\t2\rgamma\t3\rdelta\t4",
                    [](QVStringRecord* text) { RuntimeListInitialValueSetter(gList, 0, text); });
  qvkit::WithString("List", [&](QVStringRecord* text) { WindowAddControl(window, text, gList); });
}

void WindowClose(RuntimeObject*) {
  qvkit::Log("window Close");
  QV_ApplicationQuit(0);
}

void Open(RuntimeObject*) {
  gWindow = qvkit::OpenWindow(gInputWindow);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 250);
}

void Close(RuntimeObject*) {
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gList);
  RuntimeUnlockObject(gWindow);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls),
                                          QVKIT_ON("Close", WindowClose)};
const qvkit::Handler kListHandlers[] = {QVKIT_ON("Change", ListChange), QVKIT_ON("DoubleClick", ListDoubleClick)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gInputWindow = qvkit::MakeSubclass({"InputWindow", "Window", kWindowHandlers, 3, 0, nullptr});
  gListClass = qvkit::MakeSubclass({"Names", "Listbox", kListHandlers, 2, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
