/*
 * Builds the panel, group box, shape and toolbar classes and, for each kind a test drives, a
 * subclass whose handlers write to the view script's log. Make runs once, on the first call of
 * TheControlKindClasses, and wires each library class to its CreatePane function before deriving
 * the scripted one. Mouse events log first and then consult the test: MouseDown asks Script() for
 * its answer, while MouseDrag and MouseUp run the functions in KindMouse(). Both scripts are
 * shared by all controls.
 */
#include "ControlKindClasses.h"

#include <string>

#include "controls/control/ControlFields.h"
#include "controls/panels/GroupBox.h"
#include "controls/panels/PagePanel.h"
#include "controls/panels/PanelFields.h"
#include "controls/panels/TabPanel.h"
#include "controls/shapes/ShapePane.h"
#include "controls/toolbars/Toolbar.h"
#include "support/ViewClasses.h"

KindMouseScript& KindMouse() {
  static KindMouseScript script;
  return script;
}

namespace {

// The part every control instance has; each class adds the size of its own fields to it.
constexpr uint32_t kControlSize = sizeof(RuntimeObject) + sizeof(ControlFields);

// Handler slots hold void pointers, while the handlers have differing signatures, so the caller
// must match a function to its event; the compiler no longer checks it.
void* Fn(auto function) { return reinterpret_cast<void*>(function); }

void OnChange(RuntimeObject* control) { LogEvent(control, "Change"); }
void OnGotFocus(RuntimeObject* control) { LogEvent(control, "GotFocus"); }
void OnLostFocus(RuntimeObject* control) { LogEvent(control, "LostFocus"); }
uint8_t OnMouseDown(RuntimeObject* control, int32_t x, int32_t y) {
  LogEvent(control, "MouseDown " + std::to_string(x) + "," + std::to_string(y));
  // With no script set the answer is 0.
  return Script().mouseDown && Script().mouseDown(control, x, y);
}
void OnMouseDrag(RuntimeObject* control, int32_t x, int32_t y) {
  LogEvent(control, "MouseDrag " + std::to_string(x) + "," + std::to_string(y));
  // Runs after the line is logged, so what the function logs itself comes later in the log.
  if (KindMouse().drag) KindMouse().drag(control);
}
void OnMouseUp(RuntimeObject* control, int32_t x, int32_t y) {
  LogEvent(control, "MouseUp " + std::to_string(x) + "," + std::to_string(y));
  if (KindMouse().up) KindMouse().up(control);
}

std::string CaptionOf(RuntimeObject* item) {
  StringRecord* record = ToolItemCaptionGetter(item);
  // The string is made from the record before the getter's reference is released; the other order
  // could read a freed record.
  MORVstring caption(record);
  StringRelease(record);
  return std::string(reinterpret_cast<const char*>(caption.DataPtr()), caption.ByteLength());
}
// For a toolbar Bar and an item Bold the line is "Bar Action Bold", with " pushed" added while the
// item is down.
void OnToolbarAction(RuntimeObject* toolbar, RuntimeObject* item) {
  LogEvent(toolbar, "Action " + CaptionOf(item) + (ToolButtonPushedGetter(item) ? " pushed" : ""));
}
void OnDropDownMenuAction(RuntimeObject* toolbar, RuntimeObject* item, RuntimeObject*) {
  LogEvent(toolbar, "DropDownMenuAction " + CaptionOf(item));
}

// Tool items have no base class, so they are plain runtime objects and not controls, sized without
// ControlFields. ToolButton and _ToolControl add no fields and reuse ToolItem's size.
void MakeToolbarClasses(ControlKindClasses& c) {
  c.toolbar = MakeTestClass("Toolbar", TheViewClasses().rectControl, {"Action", "DropDownMenuAction"},
                            kControlSize + sizeof(ToolbarFields));
  c.toolbar->initializer = ToolbarInitializer;
  c.toolbar->finalizer = ToolbarFinalizer;
  SetTestHandler(c.toolbar, "CreatePane", Fn(ToolbarCreatePane));
  c.testToolbar = MakeTestClass("TestToolbar", c.toolbar, {}, c.toolbar->size);
  SetTestHandler(c.testToolbar, "Action", Fn(OnToolbarAction));
  SetTestHandler(c.testToolbar, "DropDownMenuAction", Fn(OnDropDownMenuAction));
  c.toolItem = MakeTestClass("ToolItem", nullptr, {}, sizeof(RuntimeObject) + sizeof(ToolItemFields));
  c.toolItem->initializer = ToolItemInitializer;
  c.toolItem->finalizer = ToolItemFinalizer;
  c.toolButton = MakeTestClass("ToolButton", c.toolItem, {}, c.toolItem->size);
  c.toolControl = MakeTestClass("_ToolControl", c.toolItem, {}, c.toolItem->size);
}

// Only replaces handlers, so the class must already have the three mouse events, its own or
// inherited.
void ScriptMouse(RuntimeClass* cls) {
  SetTestHandler(cls, "MouseDown", Fn(OnMouseDown));
  SetTestHandler(cls, "MouseDrag", Fn(OnMouseDrag));
  SetTestHandler(cls, "MouseUp", Fn(OnMouseUp));
}

// A shape class and its scripted subclass.
void MakeShape(const char* name, const char* testName, void (*createPane)(RuntimeObject*), uint32_t ownBytes,
               RuntimeClass** cls, RuntimeClass** scripted) {
  *cls = MakeTestClass(name, TheViewClasses().rectControl, {"MouseDown", "MouseDrag", "MouseUp"},
                       kControlSize + ownBytes);
  // Set before the scripted subclass is derived, so that the subclass is made from a finished
  // class.
  SetTestHandler(*cls, "CreatePane", Fn(createPane));
  *scripted = MakeTestClass(testName, *cls, {}, (*cls)->size);
  ScriptMouse(*scripted);
}

ControlKindClasses Make() {
  const ViewClasses& v = TheViewClasses();
  // Starts uninitialised: every member needs an assignment before the return.
  ControlKindClasses c;
  c.pagePanel = MakeTestClass("PagePanel", v.rectControl, {"Change"}, kControlSize + sizeof(PagePanelFields));
  SetTestHandler(c.pagePanel, "CreatePane", Fn(PagePanelCreatePane));
  // The size is counted from kControlSize again, not added to PagePanel's, so there is no room for
  // a separate PagePanelFields before TabPanelFields. Change is inherited and not declared a
  // second time.
  c.tabPanel = MakeTestClass("TabPanel", c.pagePanel, {"GotFocus", "LostFocus", "MouseDown", "MouseDrag", "MouseUp"},
                             kControlSize + sizeof(TabPanelFields));
  SetTestHandler(c.tabPanel, "CreatePane", Fn(TabPanelCreatePane));
  c.tabPanel->destructor = tabPanelDestructor;
  c.groupBox = MakeTestClass("GroupBox", v.rectControl, {"MouseDown", "MouseDrag", "MouseUp"},
                             kControlSize + sizeof(GroupBoxFields));
  SetTestHandler(c.groupBox, "CreatePane", Fn(GroupBoxCreatePane));
  c.groupBox->destructor = groupBoxDestructor;
  c.testPagePanel = MakeTestClass("TestPagePanel", c.pagePanel, {}, c.pagePanel->size);
  SetTestHandler(c.testPagePanel, "Change", Fn(OnChange));
  c.testTabPanel = MakeTestClass("TestTabPanel", c.tabPanel, {}, c.tabPanel->size);
  SetTestHandler(c.testTabPanel, "Change", Fn(OnChange));
  SetTestHandler(c.testTabPanel, "GotFocus", Fn(OnGotFocus));
  SetTestHandler(c.testTabPanel, "LostFocus", Fn(OnLostFocus));
  ScriptMouse(c.testTabPanel);
  c.testGroupBox = MakeTestClass("TestGroupBox", c.groupBox, {}, c.groupBox->size);
  ScriptMouse(c.testGroupBox);
  // MakeShape writes both classes through the last two pointers, the library class first.
  MakeShape("Line", "TestLine", LineCreatePane, sizeof(LineFields), &c.line, &c.testLine);
  MakeShape("Oval", "TestOval", OvalCreatePane, sizeof(OvalFields), &c.oval, &c.testOval);
  MakeShape("Rectangle", "TestRectangle", RectCreatePane, sizeof(RectangleFields), &c.rectangle, &c.testRectangle);
  MakeShape("RoundRectangle", "TestRoundRectangle", RoundRectCreatePane, sizeof(RoundRectangleFields), &c.roundRectangle,
            &c.testRoundRectangle);
  MakeToolbarClasses(c);
  return c;
}

}  // namespace

// The classes live until the process ends, so tests may keep the pointers.
const ControlKindClasses& TheControlKindClasses() {
  static ControlKindClasses classes = Make();
  return classes;
}
