// A list box whose second row's first cell is being edited when a handler,
// chosen by QVT_CLOSING, closes the window from real input that the program
// sends itself: CellKeyDown on Return, answering false ("keydown") or true
// ("keydown-taken"), CellAction after Return ("action"), CellTextChange on a
// typed key ("textchange"), or CellLostFocus when a click lands on the other
// list ("lostfocus"). Each event prints a line; the program ends a few steps
// after the window closed (or after 20 seconds).
#include "ClosingProgram.h"
#include "SentInput.h"
#include "qvclasskit.h"

extern "C" {
void RuntimeListInitialValueSetter(RuntimeObject* list, int32_t unread, QVStringRecord* value);
void listDefaultRowHeightSetter(RuntimeObject* list, int32_t unread, int32_t value);
void listColumnTypeSetter(RuntimeObject* list, int32_t column, int32_t type);
void listEditCell(RuntimeObject* list, int32_t row, int32_t column);
void* WindowToWindowPtr(RuntimeObject* window);
}

namespace {

constexpr int32_t kEditableCell = 3;
constexpr uint16_t kVkX = 'X';

RuntimeClass* gListWindow;
RuntimeClass* gListClass;
RuntimeClass* gStepTimer;
RuntimeObject* gList;
RuntimeObject* gOther;
RuntimeObject* gTimer;
int32_t gStep;

using closing::Case;
using closing::CloseFrom;
using closing::gWindow;

uint8_t CellKeyDown(RuntimeObject* list, int32_t, int32_t, QVStringRecord* key) {
  bool enter = key && key->length && key->buffer[1] == '\r';
  if (list != gList || !enter || (!Case("keydown") && !Case("keydown-taken"))) return 0;
  CloseFrom("CellKeyDown Return");
  return Case("keydown-taken");
}

void CellAction(RuntimeObject* list, int32_t, int32_t) {
  if (list == gList && Case("action")) CloseFrom("CellAction");
}

void CellTextChange(RuntimeObject* list, int32_t, int32_t) {
  if (list == gList && Case("textchange")) CloseFrom("CellTextChange");
}

void CellLostFocus(RuntimeObject* list, int32_t, int32_t) {
  if (list == gList && Case("lostfocus")) CloseFrom("CellLostFocus");
}

void ClickAt(int32_t x, int32_t y) { sent::ClickAbsolute(sent::ToScreen(WindowToWindowPtr(gWindow), x, y)); }

// The list lies at (10, 10), 200 by 100, in rows of 20; the other list below it.
void Step(RuntimeObject*) {
  static int32_t afterClose;
  if (closing::gClosed) {
    if (++afterClose == 3) QV_ApplicationQuit(0);
    return;
  }
  switch (++gStep) {
    case 1: SetForegroundWindow(WindowToWindowPtr(gWindow)); break;
    case 2: listEditCell(gList, 1, 0); break;
    case 3:
      if (Case("textchange"))
        sent::TypeKey(kVkX);
      else if (Case("lostfocus"))
        ClickAt(60, 140);
      else
        sent::TypeKey(sent::kVkReturn);
      break;
    case 8: qvkit::Log("still open"); break;
    case 9:
    case 80: QV_ApplicationQuit(0); break;
  }
}

void Layout(RuntimeObject* window) {
  WindowMove(window, 120, 120, 300, 240);
  WindowVisibleSetter(window, 0, 1);
}

RuntimeObject* AddList(RuntimeObject* window, const char* name, int32_t top) {
  RuntimeObject* list = qvkit::NewControl(gListClass, 10, top, 200, 100);
  listDefaultRowHeightSetter(list, 0, 20);
  listColumnTypeSetter(list, 0, kEditableCell);
  qvkit::WithString("one\rtwo\rthree", [&](QVStringRecord* rows) { RuntimeListInitialValueSetter(list, 0, rows); });
  qvkit::WithString(name, [&](QVStringRecord* text) { WindowAddControl(window, text, list); });
  return list;
}

void CreateControls(RuntimeObject* window) {
  gList = AddList(window, "Edited", 10);
  gOther = AddList(window, "Other", 120);
}

void Open(RuntimeObject*) {
  closing::ReadCase();
  gWindow = qvkit::OpenWindow(gListWindow);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 250);
}

void Close(RuntimeObject*) {
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gList);
  RuntimeUnlockObject(gOther);
  RuntimeUnlockObject(gWindow);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls),
                                          QVKIT_ON("Close", closing::WindowClosed)};
const qvkit::Handler kListHandlers[] = {QVKIT_ON("CellKeyDown", CellKeyDown), QVKIT_ON("CellAction", CellAction),
                                        QVKIT_ON("CellTextChange", CellTextChange),
                                        QVKIT_ON("CellLostFocus", CellLostFocus)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gListWindow = qvkit::MakeSubclass({"ClosingWindow", "Window", kWindowHandlers, 3, 0, nullptr});
  gListClass = qvkit::MakeSubclass({"EditedList", "Listbox", kListHandlers, 4, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
