// A push button, a check box and two radio buttons driven by real input that
// the program sends itself: clicks with MouseDown answering false, then true,
// a check box clicked twice, a radio button clicked and one whose MouseDown
// takes the press, then Enter on the default button, whose Action closes the
// window. Each event prints a line; the program ends when the window is
// closed (or after 20 seconds).
#include <initializer_list>

#include "SentInput.h"
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
// The setters take an extra integer before the value; this program passes 0 for it.
void pushButtonDefaultSetter(RuntimeObject* button, int32_t unread, uint8_t value);
uint8_t checkBoxValueGetter(RuntimeObject* box);
void checkBoxTitleSetter(RuntimeObject* box, int32_t unread, QVStringRecord* caption);
uint8_t pushButtonBoldGetter(RuntimeObject* radio);  // the radio's Value getter shares it
void radioTitleSetter(RuntimeObject* radio, int32_t unread, QVStringRecord* caption);
void RuntimeCloseWindow(RuntimeObject* window);
void* WindowToWindowPtr(RuntimeObject* window);
}

namespace {

RuntimeClass* gInputWindow;
RuntimeClass* gPushClass;
RuntimeClass* gBoxClass;
RuntimeClass* gRadioClass;
RuntimeClass* gStepTimer;
RuntimeObject* gWindow;
RuntimeObject* gPush;
RuntimeObject* gBox;
RuntimeObject* gRadio1;
RuntimeObject* gRadio2;
RuntimeObject* gTimer;
// Timer ticks so far; it selects the action in Step.
int32_t gStep;
bool gTakePress;  // what the MouseDown handlers answer
bool gCloseOnAction;

// A click at a point of the window's content.
void ClickAt(int32_t x, int32_t y) { sent::ClickAt(sent::ToScreen(WindowToWindowPtr(gWindow), x, y)); }

// Compares with the globals, so they must be set before events arrive. Anything that is not one of
// the first three controls is reported as R2.
const char* NameOf(RuntimeObject* control) {
  return control == gPush ? "Push" : control == gBox ? "Box" : control == gRadio1 ? "R1" : "R2";
}

void LogEvent(RuntimeObject* control, const char* event) {
  // Name, space, event and the closing zero must fit. The longest lines now, such as "Push
  // MouseDown taken", take 20 characters and the zero; a longer event text needs a larger buffer.
  char line[48];
  uint32_t at = 0;
  for (const char* part : {NameOf(control), " ", event})
    for (; *part; ++part) line[at++] = *part;
  line[at] = 0;
  qvkit::Log(line);
}

void PushAction(RuntimeObject* button) {
  LogEvent(button, "Action");
  // Clicks made earlier also raise Action, so the window closes only once the last step has set
  // the flag.
  if (gCloseOnAction) RuntimeCloseWindow(gWindow);
}
void BoxAction(RuntimeObject* box) { LogEvent(box, checkBoxValueGetter(box) ? "Action checked" : "Action unchecked"); }
void RadioAction(RuntimeObject* radio) { LogEvent(radio, "Action"); }
// Shared by the push button, the check box and the radio buttons. The answer is read when the
// event arrives, not when the click is sent.
uint8_t AnyMouseDown(RuntimeObject* control, int32_t, int32_t) {
  LogEvent(control, gTakePress ? "MouseDown taken" : "MouseDown");
  return gTakePress;
}
uint8_t AnyMouseUp(RuntimeObject* control, int32_t, int32_t) {
  LogEvent(control, "MouseUp");
  return 0;
}

void Step(RuntimeObject*) {
  // One action per tick leaves 250 ms for its events before the next tick changes a flag. The
  // first tick does nothing, and tick 80 ends the program after 80 x 250 ms = 20 seconds if the
  // window is still open.
  switch (++gStep) {
    case 2:
      SetForegroundWindow(WindowToWindowPtr(gWindow));
      ClickAt(50, 22);
      break;
    case 3:
      // Set before the click and cleared only on the next tick, so it still holds when MouseDown
      // runs.
      gTakePress = true;
      ClickAt(50, 22);
      break;
    case 4:
      gTakePress = false;
      // The points follow the layout in CreateControls: y 60 lies in the box (50 to 70), y 130 in
      // R2 (120 to 140) and y 100 in R1 (90 to 110). Moving a control means changing its point
      // here.
      ClickAt(20, 60);
      break;
    case 5: ClickAt(20, 60); break;
    case 6: ClickAt(20, 130); break;
    case 7:
      gTakePress = true;
      ClickAt(20, 100);
      break;
    case 8:
      gTakePress = false;
      // Read a tick after R1 took the press, to show which of the two radio buttons is selected by
      // then.
      qvkit::LogNumber("R1 Value", pushButtonBoldGetter(gRadio1));
      qvkit::LogNumber("R2 Value", pushButtonBoldGetter(gRadio2));
      // Must come before the Enter key, whose Action looks at it.
      gCloseOnAction = true;
      sent::TypeKey(sent::kVkReturn);
      break;
    case 80: QV_ApplicationQuit(0); break;
  }
}

void Layout(RuntimeObject* window) {
  WindowMove(window, 140, 140, 260, 180);
  WindowVisibleSetter(window, 0, 1);
}

RuntimeObject* Add(RuntimeObject* window, RuntimeClass* cls, const char* name, int32_t top, int32_t height) {
  // The control is returned to be kept in a global, and Close releases it from there.
  RuntimeObject* control = qvkit::NewControl(cls, 10, top, 160, height);
  qvkit::WithString(name, [&](QVStringRecord* text) { WindowAddControl(window, text, control); });
  return control;
}

void CreateControls(RuntimeObject* window) {
  // Stored in the global before the title is set, because the lambdas capture nothing and reach
  // the control through it.
  gPush = Add(window, gPushClass, "Push", 10, 24);
  qvkit::WithString("OK", [](QVStringRecord* text) { pushButtonTitleSetter(gPush, 0, text); });
  // Makes Enter press this button, on which the last step depends.
  pushButtonDefaultSetter(gPush, 0, 1);
  gBox = Add(window, gBoxClass, "Box", 50, 20);
  qvkit::WithString("Agree", [](QVStringRecord* text) { checkBoxTitleSetter(gBox, 0, text); });
  gRadio1 = Add(window, gRadioClass, "R1", 90, 20);
  gRadio2 = Add(window, gRadioClass, "R2", 120, 20);
  qvkit::WithString("One", [](QVStringRecord* text) { radioTitleSetter(gRadio1, 0, text); });
  qvkit::WithString("Two", [](QVStringRecord* text) { radioTitleSetter(gRadio2, 0, text); });
}

void WindowClose(RuntimeObject*) {
  qvkit::Log("window Close");
  // Closing the window ends the application, well before the limit in Step when all goes as
  // planned.
  QV_ApplicationQuit(0);
}

void Open(RuntimeObject*) {
  gWindow = qvkit::OpenWindow(gInputWindow);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 250);
}

void Close(RuntimeObject*) {
  // The timer goes first, ahead of the controls and the window that Step uses.
  RuntimeUnlockObject(gTimer);
  for (RuntimeObject* control : {gPush, gBox, gRadio1, gRadio2}) RuntimeUnlockObject(control);
  RuntimeUnlockObject(gWindow);
}

// The lengths of these tables are written out as numbers in the main function, so adding a handler
// here means raising the count there.
const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls),
                                          QVKIT_ON("Close", WindowClose)};
const qvkit::Handler kPushHandlers[] = {QVKIT_ON("Action", PushAction), QVKIT_ON("MouseDown", AnyMouseDown),
                                        QVKIT_ON("MouseUp", AnyMouseUp)};
const qvkit::Handler kBoxHandlers[] = {QVKIT_ON("Action", BoxAction), QVKIT_ON("MouseDown", AnyMouseDown),
                                       QVKIT_ON("MouseUp", AnyMouseUp)};
const qvkit::Handler kRadioHandlers[] = {QVKIT_ON("Action", RadioAction), QVKIT_ON("MouseDown", AnyMouseDown),
                                         QVKIT_ON("MouseUp", AnyMouseUp)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

// The framework classes come first because the subclasses name their base by string. All classes
// are made before the application runs, since Open and CreateControls build objects from them.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gInputWindow = qvkit::MakeSubclass({"InputWindow", "Window", kWindowHandlers, 3, 0, nullptr});
  gPushClass = qvkit::MakeSubclass({"Push", "PushButton", kPushHandlers, 3, 0, nullptr});
  gBoxClass = qvkit::MakeSubclass({"Box", "CheckBox", kBoxHandlers, 3, 0, nullptr});
  gRadioClass = qvkit::MakeSubclass({"Radio", "RadioButton", kRadioHandlers, 3, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
