// A two-column list box of four rows from its InitialValue, driven by real
// input that the program sends itself: a click, Down and Up, a Shift-click,
// then a double click. Change logs ListIndex and SelCount, DoubleClick
// ListIndex; the program ends when the window is closed (or after 20 seconds).
#include <initializer_list>

#include "SentInput.h"
#include "qvclasskit.h"

extern "C" {
void RuntimeCloseWindow(RuntimeObject* window);
void RuntimeListInitialValueSetter(RuntimeObject* list, int32_t unread, QVStringRecord* value);
void listColumnCountSetter(RuntimeObject* list, int32_t unread, int32_t value);
void listSelectionTypeSetter(RuntimeObject* list, int32_t unread, int32_t value);
void listDefaultRowHeightSetter(RuntimeObject* list, int32_t unread, int32_t value);
int32_t listSelectionGetter(RuntimeObject* list);
int32_t listSelCountGetter(RuntimeObject* list);
void* WindowToWindowPtr(RuntimeObject* window);
}

namespace {

constexpr int32_t kListTop = 10, kRowHeight = 16;

RuntimeClass* gInputWindow;
RuntimeClass* gListClass;
RuntimeClass* gStepTimer;
RuntimeObject* gWindow;
RuntimeObject* gList;
RuntimeObject* gTimer;
int32_t gStep;

void PointAtRow(int32_t row) {
  // In the window, row 3 is aimed at y = 10 + 3 * 16 + 10 = 68, ten pixels into a row that spans
  // 58 to 73.
  sent::PointAt(sent::ToScreen(WindowToWindowPtr(gWindow), 40, kListTop + row * kRowHeight + 10));
}

void ClickRow(int32_t row, uint32_t clicks = 1) {
  PointAtRow(row);
  sent::Click(clicks);
}

// The left Shift key with its scan code, held around a click.
void ShiftClickRow(int32_t row) {
  PointAtRow(row);
  // The four events go out together and in this order, so the button goes down and up while Shift
  // is held. The last one matters to the next step too: with Shift left down, its double click
  // would be a Shift-click.
  sent::Input inputs[4] = {sent::Key(sent::kVkLeftShift, 0, sent::kScanLeftShift), sent::Mouse(sent::kLeftDown),
                           sent::Mouse(sent::kLeftUp), sent::Key(sent::kVkLeftShift, sent::kKeyUp, sent::kScanLeftShift)};
  sent::Send(inputs);
}

// The arrow keys share their scan codes with the numeric keypad; the extended flag marks them as
// the separate ones.
void PressKey(uint16_t key) { sent::TypeKey(key, sent::kExtendedKey); }

void LogList(const char* event, bool count) {
  qvkit::LogNumber(event, listSelectionGetter(gList));
  if (count) qvkit::LogNumber("  SelCount", listSelCountGetter(gList));
}

void ListChange(RuntimeObject*) { LogList("Change", true); }
void ListDoubleClick(RuntimeObject*) { LogList("DoubleClick", false); }

// Runs every 250 ms and sends at most one gesture a tick, so the events of one can be logged
// before the next begins. Ticks 1 and 7 do nothing, which leaves time for the window to show and
// for the double click to arrive. Tick 80 comes after 80 * 250 ms = 20 s and ends a run whose
// window did not close.
void Step(RuntimeObject*) {
  switch (++gStep) {
    case 2:
      // Keys go to the foreground window, so this comes before any input is sent.
      SetForegroundWindow(WindowToWindowPtr(gWindow));
      ClickRow(1);
      break;
    case 3: PressKey(sent::kVkDown); break;
    case 4: PressKey(sent::kVkUp); break;
    case 5: ShiftClickRow(3); break;
    // Row 0 is not selected at this point, so a Change comes before the DoubleClick.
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
  // PointAtRow relies on this height. Four rows take 64 of the list's 120 pixels, so each can be
  // clicked without scrolling.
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
  // Step uses gWindow, which is set only when OpenWindow returns, so the timer starts after it.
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

// The number after each handler table is its length and has to change with it.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gInputWindow = qvkit::MakeSubclass({"InputWindow", "Window", kWindowHandlers, 3, 0, nullptr});
  gListClass = qvkit::MakeSubclass({"Names", "Listbox", kListHandlers, 2, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
