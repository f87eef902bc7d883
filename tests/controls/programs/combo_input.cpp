// A combo box that completes what is typed, and a popup menu, driven by real
// input that the program sends itself: a click in the combo box's edit field
// (the press reaches its MouseDown through the extended control's child), the
// keys a, p, q (whose KeyDown answers true, so it is never typed), Down twice
// in the suggestion list and Return; the wheel over the edit field, then a
// press that MouseDown takes and its release; then the wheel over the popup
// menu, once taken by its MouseWheel and once left to the native list. Each
// event prints a line; the program ends after its steps (or after 20
// seconds).
#include <initializer_list>

#include "ListInputProgram.h"
#include "SentInput.h"
#include "qvclasskit.h"

extern "C" {
int32_t RuntimeComboBoxSelectionGetter(RuntimeObject* control);
void RuntimeComboBoxSelectionSetter(RuntimeObject* control, int32_t unread, int32_t index);
QVStringRecord* RuntimeComboBoxTextGetter(RuntimeObject* control);
void RuntimeComboBoxAutoCompleteSetter(RuntimeObject* control, int32_t unused, uint8_t value);
void PopupMenuInitialValueSetter(RuntimeObject* control, QVStringRecord* value);
void* WindowToWindowPtr(RuntimeObject* window);
intptr_t __stdcall SendMessageW(void* window, uint32_t message, uintptr_t wParam, intptr_t lParam);
uint32_t __stdcall GetCurrentThreadId();
int32_t __stdcall EnumThreadWindows(uint32_t thread, int32_t(__stdcall* each)(void*, intptr_t), intptr_t data);
void* __stdcall FindWindowExW(void* parent, void* after, const wchar_t* className, const wchar_t* title);
int32_t __stdcall IsWindowVisible(void* window);
}

namespace {

constexpr uint32_t kGetCount = 0x18B;  // LB_GETCOUNT

using namespace lists;

int32_t gStep;
bool gTakePress, gTakePopupWheel;

const char* NameOf(RuntimeObject* control) { return control == gPopup ? "Popup" : "Combo"; }

void LogEvent(RuntimeObject* control, const char* event, int32_t number) {
  char line[48];
  uint32_t at = 0;
  for (const char* part : {NameOf(control), " ", event})
    for (; *part; ++part) line[at++] = *part;
  line[at] = 0;
  qvkit::LogNumber(line, number);
}

void LogText(RuntimeObject* control) {
  QVStringRecord* text = RuntimeComboBoxTextGetter(control);
  qvkit::LogString("  text", text);
  RuntimeUnlockString(text);
}

void Changed(RuntimeObject* control) {
  LogEvent(control, "Change", RuntimeComboBoxSelectionGetter(control));
  LogText(control);
}

void TextChanged(RuntimeObject* control) {
  qvkit::Log("Combo TextChanged");
  LogText(control);
}

// q is the key the handler takes.
uint8_t KeyDown(RuntimeObject* control, QVStringRecord* key) {
  int32_t code = key && key->length ? key->buffer[1] : -1;
  LogEvent(control, "KeyDown", code);
  return code == 'q';
}

uint8_t MouseDown(RuntimeObject* control, int32_t x, int32_t y) {
  LogEvent(control, "MouseDown x", x);
  qvkit::LogNumber("  y", y);
  return gTakePress;
}

void MouseUp(RuntimeObject* control, int32_t x, int32_t y) {
  LogEvent(control, "MouseUp x", x);
  qvkit::LogNumber("  y", y);
}

uint8_t MouseWheel(RuntimeObject* control, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  LogEvent(control, "MouseWheel x", x);
  qvkit::LogNumber("  y", y);
  qvkit::LogNumber("  deltaX", deltaX);
  qvkit::LogNumber("  deltaY", deltaY);
  return control == gCombo || gTakePopupWheel;
}

sent::Point AtWindow(int32_t x, int32_t y) { return sent::ToScreen(WindowToWindowPtr(gWindow), x, y); }

void PressAt(int32_t x, int32_t y, uint32_t button) { sent::Send(sent::MouseAt(AtWindow(x, y), button)); }

// The suggestion list: a visible list box among the thread's windows or
// their children. Its rows hold no text of their own (the completion draws
// them from its list), so only their number is shown: Down shows their text
// in the field.
void* gSuggestions;
int32_t __stdcall FindSuggestions(void* window, intptr_t) {
  void* list = FindWindowExW(window, nullptr, L"ListBox", nullptr);
  if (list && IsWindowVisible(window)) gSuggestions = list;
  return gSuggestions == nullptr;
}

void LogSuggestions() {
  gSuggestions = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindSuggestions, 0);
  qvkit::LogNumber("suggestions", gSuggestions ? static_cast<int32_t>(SendMessageW(gSuggestions, kGetCount, 0, 0)) : 0);
}

// The pointer stands over the popup menu: one notch towards the user, which
// its MouseWheel takes or leaves to the native list.
void WheelOverPopup(bool taken) {
  qvkit::Log(taken ? "wheel taken" : "wheel left");
  gTakePopupWheel = taken;
  sent::TurnWheel(-1);
}

// The combo box lies at (10, 10), 150 by 24; the popup menu at (10, 150).
void Step(RuntimeObject*) {
  switch (++gStep) {
    case 1: SetForegroundWindow(WindowToWindowPtr(gWindow)); break;
    case 2: qvkit::Log("click in the edit"); sent::ClickAbsolute(AtWindow(40, 22)); break;
    case 3: sent::TypeKey('A'); break;
    case 4: sent::TypeKey('P'); break;
    case 5: sent::TypeKey('Q'); break;
    case 6: LogSuggestions(); sent::TypeKey(sent::kVkDown); break;
    case 7: sent::TypeKey(sent::kVkDown); break;
    case 8: sent::TypeKey(sent::kVkReturn); break;
    case 9: LogText(gCombo); qvkit::Log("wheel over the edit"); sent::TurnWheel(1); break;
    case 10: sent::TurnWheel(-1, true); break;
    case 11:
      qvkit::Log("press taken");
      gTakePress = true;
      PressAt(40, 22, sent::kLeftDown);
      break;
    case 12: PressAt(50, 25, sent::kLeftUp); break;
    case 13:
      gTakePress = false;
      qvkit::Log("popup");
      sent::ClickAbsolute(AtWindow(60, 162));
      break;
    case 14: sent::TypeKey(sent::kVkEscape); break;
    case 15: WheelOverPopup(true); break;
    case 16: WheelOverPopup(false); break;
    case 18:
    case 80: QV_ApplicationQuit(0); break;
  }
}

void Layout(RuntimeObject* window) {
  WindowMove(window, 120, 120, 300, 220);
  WindowVisibleSetter(window, 0, 1);
}

RuntimeObject* AddList(RuntimeObject* window, RuntimeClass* cls, const char* name, const char* rows, int32_t top) {
  RuntimeObject* control = qvkit::NewControl(cls, 10, top, 150, 24);
  if (cls == gComboClass) RuntimeComboBoxAutoCompleteSetter(control, 0, 1);
  qvkit::WithString(rows, [&](QVStringRecord* text) { PopupMenuInitialValueSetter(control, text); });
  qvkit::WithString(name, [&](QVStringRecord* text) { WindowAddControl(window, text, control); });
  return control;
}

void CreateControls(RuntimeObject* window) {
  gCombo = AddList(window, gComboClass, "Combo", "apple\rapricot\rbanana", 10);
  gPopup = AddList(window, gPopupClass, "Popup", "one\rtwo\rthree", 150);
  RuntimeComboBoxSelectionSetter(gPopup, 0, 0);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kPopupHandlers[] = {QVKIT_ON("Change", Changed), QVKIT_ON("MouseWheel", MouseWheel)};
const qvkit::Handler kComboHandlers[] = {QVKIT_ON("Change", Changed),       QVKIT_ON("TextChanged", TextChanged),
                                         QVKIT_ON("KeyDown", KeyDown),      QVKIT_ON("MouseDown", MouseDown),
                                         QVKIT_ON("MouseUp", MouseUp),      QVKIT_ON("MouseWheel", MouseWheel)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gInputWindow = qvkit::MakeSubclass({"ComboWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gPopupClass = qvkit::MakeSubclass({"Pick", "PopupMenu", kPopupHandlers, 2, 0, nullptr});
  gComboClass = qvkit::MakeSubclass({"Complete", "ComboBox", kComboHandlers, 6, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
