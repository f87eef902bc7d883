// A window whose handler, chosen by QVT_CLOSING, closes it from real input
// that the program sends itself: a combo box's KeyDown on a typed key
// ("combo-keydown"), a popup menu's MouseWheel ("popup-wheel"), a scroll
// bar's MouseWheel ("bar-wheel"), or the CancelClose of a window embedded in
// a ContainerControl when a click on the Close button closes the outer
// window, answering false ("cancelclose") or true ("cancelclose-cancel").
// Each event prints a line; the program ends with its last window, or a step
// after saying that the window is still open (or after 20 seconds).
#include "ClosingProgram.h"
#include "SentInput.h"
#include "qvclasskit.h"

extern "C" {
void PopupMenuInitialValueSetter(RuntimeObject* control, QVStringRecord* value);
void scrollerPropSetter(RuntimeObject* control, int32_t index, int32_t value);
void EmbedWithin(RuntimeObject* container, RuntimeObject* parent, int32_t left, int32_t top, int32_t width,
                 int32_t height);
void* WindowToWindowPtr(RuntimeObject* window);
}

namespace {

constexpr int32_t kMaximum = 2;

RuntimeClass* gOuterWindow;
RuntimeClass* gPanelClass;
RuntimeClass* gComboClass;
RuntimeClass* gPopupClass;
RuntimeClass* gBarClass;
RuntimeClass* gButtonClass;
RuntimeClass* gStepTimer;
RuntimeObject* gControls[4];
RuntimeObject* gTimer;
int32_t gStep;

using closing::Case;
using closing::CloseFrom;
using closing::gWindow;

uint8_t ComboKeyDown(RuntimeObject*, QVStringRecord*) {
  if (Case("combo-keydown")) CloseFrom("Combo KeyDown");
  return 0;
}

uint8_t Wheel(RuntimeObject* control, int32_t, int32_t, int32_t, int32_t) {
  if (control == gControls[1] && Case("popup-wheel")) CloseFrom("Popup MouseWheel");
  if (control == gControls[2] && Case("bar-wheel")) CloseFrom("Bar MouseWheel");
  return 0;
}

// The outer window asks its embedded window first.
uint8_t PanelCancelClose(RuntimeObject*, uint8_t) {
  if (!Case("cancelclose") && !Case("cancelclose-cancel")) return 0;
  CloseFrom("Panel CancelClose");
  return Case("cancelclose-cancel");
}

void ButtonAction(RuntimeObject*) {
  qvkit::Log("Close pressed");
  RuntimeCloseWindow(gWindow);
}

sent::Point AtWindow(int32_t x, int32_t y) { return sent::ToScreen(WindowToWindowPtr(gWindow), x, y); }

// The combo box lies at (10, 10), the popup menu at (10, 50), both 150 by
// 24; the scroll bar at (250, 10), 17 by 150; the button at (150, 190).
void Act() {
  if (Case("combo-keydown")) return sent::TypeKey('A');
  if (Case("popup-wheel") || Case("bar-wheel")) return sent::TurnWheel(-1);
  sent::ClickAbsolute(AtWindow(190, 202));
}

void Step(RuntimeObject*) {
  // The application ends when its last window has closed; a window that is
  // still there says so.
  static int32_t afterClose;
  if (closing::gClosed) {
    if (++afterClose == 2) qvkit::Log("still open");
    if (afterClose == 3) QV_ApplicationQuit(0);
    return;
  }
  switch (++gStep) {
    case 1: SetForegroundWindow(WindowToWindowPtr(gWindow)); break;
    case 2:
      if (Case("combo-keydown")) sent::ClickAbsolute(AtWindow(40, 22));
      if (Case("popup-wheel")) sent::ClickAbsolute(AtWindow(60, 62));
      if (Case("bar-wheel")) sent::PointAt(AtWindow(258, 80));
      break;
    case 3:
      if (Case("popup-wheel")) sent::TypeKey(sent::kVkEscape);
      break;
    case 4: Act(); break;
    case 9: qvkit::Log("still open"); break;
    case 10:
    case 80: QV_ApplicationQuit(0); break;
  }
}

void Layout(RuntimeObject* window) {
  WindowMove(window, 120, 120, 300, 230);
  WindowVisibleSetter(window, 0, 1);
}

RuntimeObject* AddControl(RuntimeObject* window, RuntimeClass* cls, const char* name, int32_t left, int32_t top,
                          int32_t width, int32_t height) {
  RuntimeObject* control = qvkit::NewControl(cls, left, top, width, height);
  if (cls == gComboClass || cls == gPopupClass)
    qvkit::WithString("one\rtwo", [&](QVStringRecord* rows) { PopupMenuInitialValueSetter(control, rows); });
  if (cls == gBarClass) scrollerPropSetter(control, kMaximum, 100);
  if (cls == gButtonClass) qvkit::WithString("Close", [&](QVStringRecord* text) { pushButtonTitleSetter(control, 0, text); });
  qvkit::WithString(name, [&](QVStringRecord* text) { WindowAddControl(window, text, control); });
  return control;
}

void CreateControls(RuntimeObject* window) {
  gControls[0] = AddControl(window, gComboClass, "Combo", 10, 10, 150, 24);
  gControls[1] = AddControl(window, gPopupClass, "Popup", 10, 50, 150, 24);
  gControls[2] = AddControl(window, gBarClass, "Bar", 250, 10, 17, 150);
  gControls[3] = AddControl(window, gButtonClass, "Close", 150, 190, 80, 24);
}

void PanelLayout(RuntimeObject* panel) { WindowMove(panel, 0, 0, 100, 60); }

void Open(RuntimeObject*) {
  closing::ReadCase();
  gWindow = qvkit::OpenWindow(gOuterWindow);
  // The embedded window lives by its host control alone, as a program's
  // embedded windows do.
  RuntimeObject* panel = qvkit::OpenWindow(gPanelClass);
  EmbedWithin(panel, gWindow, 10, 100, -1, -1);
  RuntimeUnlockObject(panel);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 250);
}

void Close(RuntimeObject*) {
  RuntimeUnlockObject(gTimer);
  for (RuntimeObject* control : gControls) RuntimeUnlockObject(control);
  RuntimeUnlockObject(gWindow);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls),
                                          QVKIT_ON("Close", closing::WindowClosed)};
const qvkit::Handler kPanelHandlers[] = {QVKIT_ON("Layout", PanelLayout), QVKIT_ON("CancelClose", PanelCancelClose)};
const qvkit::Handler kComboHandlers[] = {QVKIT_ON("KeyDown", ComboKeyDown)};
const qvkit::Handler kWheelHandlers[] = {QVKIT_ON("MouseWheel", Wheel)};
const qvkit::Handler kButtonHandlers[] = {QVKIT_ON("Action", ButtonAction)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gOuterWindow = qvkit::MakeSubclass({"OuterWindow", "Window", kWindowHandlers, 3, 0, nullptr});
  gPanelClass = qvkit::MakeSubclass({"Panel", "ContainerControl", kPanelHandlers, 2, 0, nullptr});
  gComboClass = qvkit::MakeSubclass({"Combo", "ComboBox", kComboHandlers, 1, 0, nullptr});
  gPopupClass = qvkit::MakeSubclass({"Pick", "PopupMenu", kWheelHandlers, 1, 0, nullptr});
  gBarClass = qvkit::MakeSubclass({"Bar", "ScrollBar", kWheelHandlers, 1, 0, nullptr});
  gButtonClass = qvkit::MakeSubclass({"CloseButton", "PushButton", kButtonHandlers, 1, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
