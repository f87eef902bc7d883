/*
 * Builds the button classes by hand in the runtime's class tables and lets tests watch their
 * events. An event on a logging subclass reaches one of the On functions, which appends a line to
 * gHooks.log and then asks the test's hook, if one is set. The hooks and the log are one shared
 * state, so StartButtonTest clears them before a test sets its own. The functions at the end work
 * on the real windows behind a control.
 */
#include "controls/ButtonTestClasses.h"

#include <initializer_list>

#include "app/panes/SubPane.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "controls/checkbox/CheckBoxExports.h"
#include "controls/checkbox/CheckBoxFields.h"
#include "controls/control/ButtonActions.h"
#include "controls/pushbutton/PushButtonExports.h"
#include "controls/pushbutton/PushButtonFields.h"
#include "controls/radiobutton/RadioButtonExports.h"
#include "controls/radiobutton/RadioButtonFields.h"
#include "controls/control/Control.h"
#include "support/ViewClasses.h"

namespace {

ButtonHooks gHooks;

// The control's name leads the line, so one log can tell several controls apart: "Ok MouseDown
// 3,4".
void Log(RuntimeObject* control, const std::string& line) { gHooks.log.push_back(NameOf(control) + " " + line); }

void OnAction(RuntimeObject* control) {
  Log(control, "Action");
  if (gHooks.action) gHooks.action(control);
}
uint8_t OnMouseDown(RuntimeObject* control, int32_t x, int32_t y) {
  Log(control, "MouseDown " + std::to_string(x) + "," + std::to_string(y));
  // Without a hook the answer is 0; the line is logged either way.
  return gHooks.mouseDown && gHooks.mouseDown(control, x, y);
}
uint8_t OnMouseUp(RuntimeObject* control, int32_t x, int32_t y) {
  Log(control, "MouseUp " + std::to_string(x) + "," + std::to_string(y));
  return gHooks.mouseUp && gHooks.mouseUp(control, x, y);
}
void OnGotFocus(RuntimeObject* control) { Log(control, "GotFocus"); }
void OnLostFocus(RuntimeObject* control) { Log(control, "LostFocus"); }

// Own events are placed after the inherited ones, which keep their indexes. On a base with 3
// events, ownEvents gives 8 slots and names 3 to 7. The size is the whole instance, not just the
// added fields.
RuntimeClass* NewClass(const char* name, RuntimeClass* base, bool ownEvents, uint32_t size) {
  uint32_t inherited = base->events.count, own = ownEvents ? 5 : 0;
  RuntimeClass* cls = RuntimeNewClass(base, 0, 0, inherited + own, 0, 0, 0);
  cls->name = name;
  cls->size = size;
  uint32_t at = inherited;
  for (const char* event : {"Action", "MouseDown", "MouseUp", "GotFocus", "LostFocus"})
    if (ownEvents) cls->events.items[at++].member.name = event;
  return cls;
}

// Matches by name over inherited and own events alike. A name the class does not have changes
// nothing and reports nothing, so a misspelt event shows up only as a missing log line.
void SetHandler(RuntimeClass* cls, const char* event, void* handler) {
  for (uint32_t i = 0; i < cls->events.count; ++i)
    if (std::string(cls->events.items[i].member.name) == event) cls->events.items[i].handler = handler;
}

// Adds neither events nor fields, so instances keep the base's layout and only the handlers
// differ.
RuntimeClass* LoggingSubclass(const char* name, RuntimeClass* base) {
  RuntimeClass* cls = NewClass(name, base, false, base->size);
  SetHandler(cls, "Action", reinterpret_cast<void*>(OnAction));
  SetHandler(cls, "MouseDown", reinterpret_cast<void*>(OnMouseDown));
  SetHandler(cls, "MouseUp", reinterpret_cast<void*>(OnMouseUp));
  SetHandler(cls, "GotFocus", reinterpret_cast<void*>(OnGotFocus));
  SetHandler(cls, "LostFocus", reinterpret_cast<void*>(OnLostFocus));
  return cls;
}

RuntimeClass* PartClass(const char* name, void (*destructor)(RuntimeObject*)) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = name;
  cls->size = sizeof(RuntimeObject) + sizeof(ButtonActionFields);
  cls->destructor = destructor;
  return cls;
}

// The logging subclasses come last because NewClass reads the event count and size of a finished
// base. The struct starts uninitialised, so a new member must be assigned here.
ButtonClasses MakeButtonClasses() {
  const ViewClasses& views = TheViewClasses();
  ButtonClasses c;
  c.pushButton = views.pushButton;
  uint32_t controlSize = views.control->size;
  c.checkBox = NewClass("CheckBox", views.rectControl, true, controlSize + sizeof(CheckBoxFields));
  c.checkBox->destructor = checkBoxDestructor;
  SetHandler(c.checkBox, "CreatePane", reinterpret_cast<void*>(CheckBoxCreatePane));
  c.radioButton = NewClass("RadioButton", views.rectControl, true, controlSize + sizeof(RadioButtonFields));
  c.radioButton->destructor = radioDestructor;
  SetHandler(c.radioButton, "CreatePane", reinterpret_cast<void*>(RadioCreatePane));
  c.checkBoxAction = PartClass("Sys$CheckBoxAction", checkBoxActionDestructor);
  c.radioButtonAction = PartClass("Sys$RadioButtonAction", radioButtonActionDestructor);
  c.logButton = LoggingSubclass("LogButton", c.pushButton);
  c.logCheckBox = LoggingSubclass("LogCheckBox", c.checkBox);
  c.logRadio = LoggingSubclass("LogRadio", c.radioButton);
  return c;
}

}  // namespace

const ButtonClasses& TheButtonClasses() {
  static ButtonClasses classes = MakeButtonClasses();
  return classes;
}

ButtonHooks& Buttons() { return gHooks; }

// Drops the hooks along with the log, so no function that captured an earlier test's locals can
// still be called.
void ResetButtons() { gHooks = ButtonHooks(); }

void StartButtonTest() {
  TheViewClasses();
  EnsureScreenClass();
  ResetScript();
  ResetButtons();
}

std::string ButtonLogText() {
  std::string text;
  for (const std::string& line : gHooks.log) text += line + "\n";
  return text;
}

HWND WrapperOf(RuntimeObject* control) {
  SubPane* pane = ControlPane(control);
  return pane ? pane->Window() : nullptr;
}

// The low word of wParam is the control's id and the high word the code, as Windows sends it.
// SendMessageW returns only after the wrapper has handled it, so a test can check the result at
// once.
void SendNotification(RuntimeObject* control, WORD code) {
  HWND native = NativeOf(control);
  SendMessageW(GetParent(native), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(native), code), reinterpret_cast<LPARAM>(native));
}

// The handle is compared as a 32-bit value, the form target has, and the first matching entry
// wins.
std::string ShortcutOf(HWND native) {
  for (ShortcutEntry* entry = ShortcutListHead(); entry; entry = entry->next)
    if (entry->kind == kShortcutButton && entry->target == reinterpret_cast<uint32_t>(native))
      return std::string(reinterpret_cast<const char*>(entry->keyText.DataPtr()), entry->keyText.ByteLength());
  return "";
}
