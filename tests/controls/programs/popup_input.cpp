// A popup menu and a combo box driven by real input that the program sends
// itself: a click opens the popup's list and Escape cancels it; a click opens
// it again, Down moves it a row and Return picks it; a click opens it again
// and a click on its third row picks it; in the combo box a click on the
// arrow opens the list, a click on the second row picks it, and Down and
// Return in the list opened again pick the third. Change and TextChanged
// print ListIndex and Text; the program ends after its steps (or after 20
// seconds).
#include <initializer_list>

#include "ListInputProgram.h"
#include "SentInput.h"
#include "qvclasskit.h"

extern "C" {
int32_t RuntimeComboBoxSelectionGetter(RuntimeObject* control);
void RuntimeComboBoxSelectionSetter(RuntimeObject* control, int32_t unread, int32_t index);
QVStringRecord* RuntimeComboBoxTextGetter(RuntimeObject* control);
void PopupMenuInitialValueSetter(RuntimeObject* control, QVStringRecord* value);
intptr_t __stdcall SendMessageW(void* window, uint32_t message, uintptr_t wParam, intptr_t lParam);
void* __stdcall WindowFromPoint(int32_t x, int32_t y);
void* WindowToWindowPtr(RuntimeObject* window);
}

namespace {

constexpr uint32_t kGetItemHeight = 0x154;  // CB_GETITEMHEIGHT

using namespace lists;

int32_t gStep;

void ClickAt(int32_t x, int32_t y) { sent::ClickAt(sent::ToScreen(WindowToWindowPtr(gWindow), x, y)); }

void LogEvent(RuntimeObject* control, const char* event) {
  char line[48];
  uint32_t at = 0;
  for (const char* part : {control == gPopup ? "Popup " : "Combo ", event})
    for (; *part; ++part) line[at++] = *part;
  line[at] = 0;
  qvkit::LogNumber(line, RuntimeComboBoxSelectionGetter(control));
  QVStringRecord* text = RuntimeComboBoxTextGetter(control);
  qvkit::LogString("  text", text);
  RuntimeUnlockString(text);
}

void Changed(RuntimeObject* control) { LogEvent(control, "Change"); }
void TextChanged(RuntimeObject* control) { LogEvent(control, "TextChanged"); }

// The middle of a row of the open list that hangs below the control at top;
// both lists have the popup's row height (the combo box's point would find
// its edit field).
void ClickRow(int32_t top, int32_t row) {
  sent::Point point = sent::ToScreen(WindowToWindowPtr(gWindow), 20, 22);
  auto height = static_cast<int32_t>(SendMessageW(WindowFromPoint(point.x, point.y), kGetItemHeight, 0, 0));
  ClickAt(60, top + 24 + height * row + height / 2);
}

// The popup lies at (10, 10), 150 by 24; the combo box at (10, 60).
void Step(RuntimeObject*) {
  switch (++gStep) {
    case 1: SetForegroundWindow(WindowToWindowPtr(gWindow)); break;
    case 2: qvkit::Log("open"); ClickAt(60, 22); break;
    case 3: qvkit::Log("escape"); sent::TypeKey(sent::kVkEscape); break;
    case 4: qvkit::Log("open for keys"); ClickAt(60, 22); break;
    case 5: qvkit::Log("down"); sent::TypeKey(sent::kVkDown); break;
    case 6: qvkit::Log("return"); sent::TypeKey(sent::kVkReturn); break;
    case 7: qvkit::Log("open again"); ClickAt(60, 22); break;
    case 8: qvkit::Log("third row"); ClickRow(10, 2); break;
    case 9: qvkit::Log("combo arrow"); ClickAt(150, 72); break;
    case 10: qvkit::Log("second row"); ClickRow(60, 1); break;
    case 11: qvkit::Log("combo arrow for keys"); ClickAt(150, 72); break;
    case 12: qvkit::Log("down"); sent::TypeKey(sent::kVkDown); break;
    case 13: qvkit::Log("return"); sent::TypeKey(sent::kVkReturn); break;
    case 15:
    case 80: QV_ApplicationQuit(0); break;
  }
}

void Layout(RuntimeObject* window) {
  WindowMove(window, 120, 120, 300, 200);
  WindowVisibleSetter(window, 0, 1);
}

RuntimeObject* AddList(RuntimeObject* window, RuntimeClass* cls, const char* name, int32_t top) {
  RuntimeObject* control = qvkit::NewControl(cls, 10, top, 150, 24);
  qvkit::WithString("one\rtwo\rthree\rfour", [&](QVStringRecord* rows) { PopupMenuInitialValueSetter(control, rows); });
  qvkit::WithString(name, [&](QVStringRecord* text) { WindowAddControl(window, text, control); });
  return control;
}

void CreateControls(RuntimeObject* window) {
  gPopup = AddList(window, gPopupClass, "Popup", 10);
  RuntimeComboBoxSelectionSetter(gPopup, 0, 0);
  gCombo = AddList(window, gComboClass, "Combo", 60);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kPopupHandlers[] = {QVKIT_ON("Change", Changed)};
const qvkit::Handler kComboHandlers[] = {QVKIT_ON("Change", Changed), QVKIT_ON("TextChanged", TextChanged)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gInputWindow = qvkit::MakeSubclass({"ListWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gPopupClass = qvkit::MakeSubclass({"Pick", "PopupMenu", kPopupHandlers, 1, 0, nullptr});
  gComboClass = qvkit::MakeSubclass({"Combo", "ComboBox", kComboHandlers, 2, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
