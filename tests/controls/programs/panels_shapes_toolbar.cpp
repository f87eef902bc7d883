// A toolbar, a line, an oval and a tab panel with a rectangle on its first
// page, driven by real clicks that the program sends itself: the toolbar's
// toggle button twice, a press 5 and one 8 pixels from the line, the oval,
// the rectangle, and the rectangle's place again once the program has turned
// to the second page. Each event prints a line; the program ends after its
// steps (or after 20 seconds).
#include "SentInput.h"
#include "qvclasskit.h"

extern "C" {
void* WindowToWindowPtr(RuntimeObject* window);
int32_t ctlPosGetter(RuntimeObject* control, int32_t selector);
void LineBorderWidthSetter(RuntimeObject* line, int32_t value);
void LinePosSetter(RuntimeObject* line, int32_t index, int32_t value);
void OvalFillColorSetter(RuntimeObject* shape, uint32_t value);
void ToolbarAppendItem(RuntimeObject* toolbar, RuntimeObject* item);
void ToolItemCaptionSetter(RuntimeObject* item, QVStringRecord* caption);
QVStringRecord* ToolItemCaptionGetter(RuntimeObject* item);
void ToolButtonStyleSetter(RuntimeObject* item, int32_t style);
uint8_t ToolButtonPushedGetter(RuntimeObject* item);
void TabPanelTabDefinitionSetter(RuntimeObject* panel, int32_t unread, QVStringRecord* definition);
void tabPanelValueSetter(RuntimeObject* panel, int32_t unread, int32_t value);
void ControlInitialParentSetter(RuntimeObject* control, int32_t unread, QVStringRecord* name);
void ControlTabPanelIndexSetter(RuntimeObject* control, int32_t unread, int32_t index);
}

namespace {

// The selector with which ctlPosGetter answers the height; 0 and 1 would give Left and Top.
constexpr int32_t kHeightSelector = 3;

RuntimeClass* gShapesWindow;
RuntimeClass* gBarClass;
RuntimeClass* gLineClass;
RuntimeClass* gOvalClass;
RuntimeClass* gBoxClass;
RuntimeClass* gTabsClass;
RuntimeClass* gStepTimer;
RuntimeObject* gWindow;
RuntimeObject* gBar;
RuntimeObject* gTabs;
RuntimeObject* gToggle;
RuntimeObject* gTimer;
// Raised before the switch, so the first tick is step 1, which does nothing and leaves the window
// 250 ms more to appear.
int32_t gStep;

// A click at a point of the window's client area (the toolbar band above the
// content included).
void ClickAt(int32_t x, int32_t y) { sent::ClickAbsolute(sent::ToScreen(WindowToWindowPtr(gWindow), x, y)); }

// A click at a point of the content, below the toolbar.
void ClickContent(int32_t x, int32_t y) { ClickAt(x, y + ctlPosGetter(gBar, kHeightSelector)); }

// Prints the button's state after the click along with its caption, so the two clicks on the
// toggle can be told apart.
void BarAction(RuntimeObject*, RuntimeObject* item) {
  QVStringRecord* caption = ToolItemCaptionGetter(item);
  qvkit::LogString(ToolButtonPushedGetter(item) ? "Action pushed" : "Action", caption);
  RuntimeUnlockString(caption);
}

// The point is printed as the line receives it. Like the other MouseDown handlers here it answers
// 0, which leaves the press untaken.
uint8_t LineDown(RuntimeObject*, int32_t x, int32_t y) {
  qvkit::LogNumber("Line MouseDown x", x);
  qvkit::LogNumber("  y", y);
  return 0;
}
uint8_t OvalDown(RuntimeObject*, int32_t x, int32_t y) {
  qvkit::LogNumber("Oval MouseDown x", x);
  qvkit::LogNumber("  y", y);
  return 0;
}
// Should print once in a run, for the click on the first page; a second line would mean that the
// rectangle still takes clicks while its page is hidden.
uint8_t BoxDown(RuntimeObject*, int32_t, int32_t) {
  qvkit::Log("Box MouseDown");
  return 0;
}
void TabsChange(RuntimeObject*) { qvkit::Log("Tabs Change"); }

// The line runs from (10, 10) to (90, 70) of the content: (47, 44) lies 5
// pixels from it, (43, 47) 8 pixels.
void Step(RuntimeObject*) {
  // The labels are printed before the input is sent, so an event's line follows the label of its
  // step. A step whose click hits nothing shows its label alone.
  switch (++gStep) {
    // The point (8, 8) is in the toolbar band, so it goes through ClickAt, without the toolbar's
    // height added.
    case 2: qvkit::Log("toggle"); ClickAt(8, 8); break;
    case 3: ClickAt(8, 8); break;
    // From (10, 10) the line goes 80 across and 60 down, 100 long. The point is 37 across and 34
    // down from there, so its distance is (80 * 34 - 60 * 37) / 100 = 5.
    case 4: qvkit::Log("near the line"); ClickContent(47, 44); break;
    case 5: qvkit::Log("off the line"); ClickContent(43, 47); break;
    // The oval covers (10, 90) to (70, 130), with its centre at (40, 110); the click is 10 pixels
    // left of that, well inside.
    case 6: qvkit::Log("oval"); ClickContent(30, 110); break;
    case 7: qvkit::Log("rectangle"); ClickContent(170, 90); break;
    // Pages count from 0 here, so 1 is the second page, whereas the 1 that CreateControls gives
    // the rectangle is the first.
    case 8: qvkit::Log("second page"); tabPanelValueSetter(gTabs, 0, 1); break;
    // The centre of the rectangle again, as in step 7: 150 + 20 across and 70 + 20 down.
    case 9: ClickContent(170, 90); break;
    case 11:
    // 80 ticks of 250 ms are the 20 seconds after which the program ends at the latest.
    case 80: QV_ApplicationQuit(0); break;
  }
}

void Layout(RuntimeObject* window) {
  WindowMove(window, 120, 120, 320, 220);
  WindowVisibleSetter(window, 0, 1);
}

// Returns the reference from NewControl, which the caller must release: at once for the oval, in
// Close for the controls kept in globals.
RuntimeObject* Add(RuntimeObject* window, RuntimeClass* cls, const char* name, int32_t left, int32_t top,
                   int32_t width, int32_t height) {
  RuntimeObject* control = qvkit::NewControl(cls, left, top, width, height);
  qvkit::WithString(name, [&](QVStringRecord* text) { WindowAddControl(window, text, control); });
  return control;
}

void CreateControls(RuntimeObject* window) {
  // Created with height 0, so the height given here is of no use for finding the content;
  // ClickContent asks the toolbar for its height at every click.
  gBar = Add(window, gBarClass, "Bar", 0, 0, 320, 0);
  gToggle = RuntimeNewObject(qvkit::KitClass("ToolButton"));
  qvkit::WithString("Bold", [](QVStringRecord* text) { ToolItemCaptionSetter(gToggle, text); });
  ToolButtonStyleSetter(gToggle, 2);
  ToolbarAppendItem(gBar, gToggle);
  // Not made with Add, because its width and end points are set before the window receives it.
  RuntimeObject* line = qvkit::NewControl(gLineClass, 0, 0, 0, 0);
  LineBorderWidthSetter(line, 1);
  // In the order of the setter's index: both x values first, then both y values, which gives (10,
  // 10) to (90, 70).
  const int32_t ends[] = {10, 90, 10, 70};
  for (int32_t i = 0; i < 4; ++i) LinePosSetter(line, i, ends[i]);
  qvkit::WithString("Line", [&](QVStringRecord* text) { WindowAddControl(window, text, line); });
  // The window keeps the control, so the local reference can go; Step reaches the line by clicks
  // alone.
  RuntimeUnlockObject(line);
  RuntimeObject* oval = Add(window, gOvalClass, "Oval", 10, 90, 60, 40);
  OvalFillColorSetter(oval, 0x0000FF);
  RuntimeUnlockObject(oval);
  gTabs = Add(window, gTabsClass, "Tabs", 120, 10, 180, 140);
  qvkit::WithString("One\rTwo", [](QVStringRecord* text) { TabPanelTabDefinitionSetter(gTabs, 0, text); });
  // The position counts from the window's content and not from the tab panel, which starts at
  // (120, 10).
  RuntimeObject* box = qvkit::NewControl(gBoxClass, 150, 70, 40, 40);
  qvkit::WithString("Box", [&](QVStringRecord* text) { WindowAddControl(window, text, box); });
  // Names the parent by text, so it must match the name under which the tab panel was added above.
  qvkit::WithString("Tabs", [&](QVStringRecord* text) { ControlInitialParentSetter(box, 0, text); });
  ControlTabPanelIndexSetter(box, 0, 1);
  RuntimeUnlockObject(box);
}

void Open(RuntimeObject*) {
  gWindow = qvkit::OpenWindow(gShapesWindow);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 250);
}

// Releases what the globals hold; the line, the oval and the rectangle were already released in
// CreateControls.
void Close(RuntimeObject*) {
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gToggle);
  RuntimeUnlockObject(gBar);
  RuntimeUnlockObject(gTabs);
  RuntimeUnlockObject(gWindow);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kBarHandlers[] = {QVKIT_ON("Action", BarAction)};
const qvkit::Handler kLineHandlers[] = {QVKIT_ON("MouseDown", LineDown)};
const qvkit::Handler kOvalHandlers[] = {QVKIT_ON("MouseDown", OvalDown)};
const qvkit::Handler kBoxHandlers[] = {QVKIT_ON("MouseDown", BoxDown)};
const qvkit::Handler kTabsHandlers[] = {QVKIT_ON("Change", TabsChange)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

// The framework classes come first, since each subclass names one of them as its base. The number
// after each handler table must equal its entries.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gShapesWindow = qvkit::MakeSubclass({"ShapesWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gBarClass = qvkit::MakeSubclass({"Bar", "Toolbar", kBarHandlers, 1, 0, nullptr});
  gLineClass = qvkit::MakeSubclass({"Stroke", "Line", kLineHandlers, 1, 0, nullptr});
  gOvalClass = qvkit::MakeSubclass({"Blob", "Oval", kOvalHandlers, 1, 0, nullptr});
  gBoxClass = qvkit::MakeSubclass({"Box", "Rectangle", kBoxHandlers, 1, 0, nullptr});
  gTabsClass = qvkit::MakeSubclass({"Tabs", "TabPanel", kTabsHandlers, 1, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
