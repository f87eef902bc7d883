/*
 * Puts plugin controls into a real window, drives their panes directly or by messages, and
 * compares what the plugin's callbacks logged. Three callback tables, each built on the one
 * before, are tied to three records that differ in version and flags and are registered once for
 * the process. The fixture's Open lays out one control per class, and tests reach them by name
 * through Control and Pane. Callbacks write to the shared script log, which PluginLog filters and
 * empties, so tests call it once after opening to start from a clean log. The callbacks' answers
 * and side effects are steered by globals that SetUp resets.
 */
#include "controls/plugins/CustomControlPane.h"

#include <functional>
#include <string>

#include "core/timers/PeriodicTask.h"
#include "app/loop/Focus.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "controls/control/ControlProperties.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"
#include "core/plugins/PluginRegistrations.h"
#include "graphics/drawing/GraphicsObject.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"
#include "support/PanePixels.h"
#include "support/ViewClasses.h"

namespace {

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
constexpr uint32_t kCustomSize = 128 + 16;
constexpr UINT kIdlePeriod = 10;  // the idle calls' timer

std::string Num(int32_t value) { return std::to_string(value); }

// The callbacks are plain functions with no state of their own, so a test steers them and counts
// their calls through these four variables.
int gIdles = 0;
uint8_t gFocusAnswer = 1;
std::function<void(RuntimeObject*)> gOnPress;
std::function<void()> gOnIdle;

// A behaviour that logs every call as "<Name> <callback> <arguments>".
// Names are given after construction.
void OnConstructor(RuntimeObject* c) { Script().log.push_back(std::string("constructor ") + c->classPtr->name); }
void OnDestructor(RuntimeObject* c) { LogEvent(c, "destructor"); }
void OnOpen(RuntimeObject* c) { LogEvent(c, "open"); }
void OnClose(RuntimeObject* c) { LogEvent(c, "close"); }
// Idle calls are counted, not logged: they come from a timer at no fixed point, and their lines
// would upset the exact log comparisons.
void OnIdle(RuntimeObject*) {
  ++gIdles;
  if (gOnIdle) gOnIdle();
}
uint8_t OnMouseDown(RuntimeObject* c, int32_t x, int32_t y, uint32_t modifiers) {
  LogEvent(c, "mouseDown " + Num(x) + "," + Num(y) + " " + Num(static_cast<int32_t>(modifiers)));
  // The hook runs after the line is logged, so the press stands before anything the hook causes,
  // such as the close and destructor lines.
  if (gOnPress) gOnPress(c);
  return 1;
}
void OnMouseUp(RuntimeObject* c, int32_t x, int32_t y) { LogEvent(c, "mouseUp " + Num(x) + "," + Num(y)); }
void OnMouseMove(RuntimeObject* c, int32_t x, int32_t y) { LogEvent(c, "mouseMove " + Num(x) + "," + Num(y)); }
void OnGotFocus(RuntimeObject* c) { LogEvent(c, "gotFocus"); }
// Numbers are logged in decimal after a cast to a signed value, so character 0x61 reads as 97.
uint8_t OnKeyDown(RuntimeObject* c, uint32_t character, uint32_t key, uint32_t modifiers) {
  LogEvent(c, "keyDown " + Num(static_cast<int32_t>(character)) + " " + Num(static_cast<int32_t>(key)) + " " +
                  Num(static_cast<int32_t>(modifiers)));
  return 1;
}
void OnStateChanged(RuntimeObject* c, int32_t change) { LogEvent(c, "stateChanged " + Num(change)); }
void OnAction(RuntimeObject* c, int32_t zero) { LogEvent(c, "action " + Num(zero)); }
uint8_t OnAcceptFocus(RuntimeObject* c) {
  LogEvent(c, "acceptFocus");
  return gFocusAnswer;
}
uint8_t OnUnfilteredKeyDown(RuntimeObject* c, uint32_t virtualKey, int32_t keyCode) {
  LogEvent(c, "unfilteredKeyDown " + Num(static_cast<int32_t>(virtualKey)) + " " + Num(keyCode));
  return 1;
}
// 20 by 20 is the size of the controls that Open makes and of the picture in the drawing test, so
// the fill covers them whole.
void FillWith(RuntimeObject* g, uint32_t color) {
  graphicsForeColorSetter(g, color);
  RuntimeGraphicsFillRect(g, 0, 0, 20, 20);
}
// The two painters differ in colour only, so one pixel tells which callback ran.
void OnRedraw(RuntimeObject*, RuntimeObject* g) { FillWith(g, kRed); }
void OnDrawOffscreen(RuntimeObject*, RuntimeObject* g) { FillWith(g, kBlue); }

PluginBehaviourTable LoggingTable() {
  PluginBehaviourTable t = {};
  t.constructor = OnConstructor;
  t.destructor = OnDestructor;
  t.open = OnOpen;
  t.close = OnClose;
  t.idle = OnIdle;
  t.mouseDown = OnMouseDown;
  t.mouseUp = OnMouseUp;
  t.mouseMove = OnMouseMove;
  t.gotFocus = OnGotFocus;
  t.keyDown = OnKeyDown;
  t.stateChanged = OnStateChanged;
  t.action = OnAction;
  t.acceptFocus = OnAcceptFocus;
  t.unfilteredKeyDown = OnUnfilteredKeyDown;
  // The drawOffscreen slot stays null here, which makes drawing into a picture fall back to this
  // redraw.
  t.redraw = OnRedraw;
  return t;
}

// The same callbacks in a version-7 record (which has no acceptFocus or
// unfilteredKeyDown to ask), without idle, drawing off screen in its own way.
PluginBehaviourTable OldTable() {
  // The copy keeps acceptFocus and unfilteredKeyDown filled. When they are not called for a
  // version-7 record, that is due to the version and not to an empty slot.
  PluginBehaviourTable t = LoggingTable();
  t.idle = nullptr;
  t.drawOffscreen = OnDrawOffscreen;
  return t;
}

// Each rectangle adds its top, left, bottom and right. With a count of 0 the line is the bare
// name, as it is after the control is disabled.
void OnRedrawWithRects(RuntimeObject* c, RuntimeObject*, const Rect16* rects, int32_t count) {
  std::string text = "redrawWithRects";
  for (int32_t i = 0; i < count; ++i)
    text += " " + Num(rects[i].top) + "," + Num(rects[i].left) + "," + Num(rects[i].bottom) + "," + Num(rects[i].right);
  LogEvent(c, text);
}
void OnSpecialBackground(RuntimeObject* c) { LogEvent(c, "specialBackground"); }
uint8_t OnMouseWheel(RuntimeObject* c, int32_t x, int32_t y, int32_t delta) {
  LogEvent(c, "mouseWheel " + Num(x) + "," + Num(y) + " " + Num(delta));
  return 1;
}
uint8_t OnMenuItemAction(RuntimeObject* c, RuntimeObject* item) {
  LogEvent(c, std::string("menuItemAction") + (item ? " item" : ""));
  return 1;
}

// The focus-taking record paints with the invalid rectangles and answers the
// background, the wheel and menu items.
PluginBehaviourTable FocusTable() {
  // Building on the old table leaves idle null here too, and redraw stays filled beside
  // redrawWithRects; the paints logged for this control go to the latter.
  PluginBehaviourTable t = OldTable();
  t.redrawWithRects = OnRedrawWithRects;
  t.specialBackground = OnSpecialBackground;
  t.mouseWheel = OnMouseWheel;
  t.menuItemAction = OnMenuItemAction;
  return t;
}

// The records keep pointers to these tables, so the tables have static lifetime and are not built
// inside TheClasses.
PluginBehaviourTable gTable = LoggingTable();
PluginBehaviourTable gOldTable = OldTable();
PluginBehaviourTable gFocusTable = FocusTable();
// The first member is the record's version, which decides whether the two later slots are read.
// The last two records share version 7 and are told apart by their flags and tables.
PluginControlDefinition gGauge = {13, "QvtGauge"};
PluginControlDefinition gOldGauge = {7, "QvtOldGauge"};
PluginControlDefinition gFocusGauge = {7, "QvtFocusGauge"};

struct Classes {
  RuntimeClass* gauge;
  RuntimeClass* subGauge;  // a program subclass of the plugin's class
  RuntimeClass* oldGauge;
  RuntimeClass* focusGauge;  // version 7 with the flag that takes the focus
  RuntimeClass* unregistered;
};

// Gives a class the three plugin hooks: constructor, destructor and pane creation. A class made
// this way still needs a registered record whose name matches it or one of its base classes.
RuntimeClass* PluginClass(const char* name, RuntimeClass* base) {
  RuntimeClass* cls = MakeTestClass(name, base, {}, kCustomSize);
  cls->initializer = CustomControlConstructor;
  cls->destructor = CustomControlDestructor;
  SetTestHandler(cls, "CreatePane", reinterpret_cast<void*>(CustomControlCreatePane));
  return cls;
}

// Made as a compiled program makes its classes, before the plugin registers.
const Classes& TheClasses() {
  // The initializer of the static runs on the first call only, so the records are registered once
  // however many tests ask for the classes.
  static Classes classes = [] {
    RuntimeClass* rect = TheViewClasses().rectControl;
    Classes c = {PluginClass("QvtGauge", rect), nullptr, PluginClass("QvtOldGauge", rect),
                 PluginClass("QvtFocusGauge", rect), PluginClass("QvtUnregistered", rect)};
    // The subclass gets no hooks and no record of its own. Its controls still log the plugin's
    // constructor, open and close, which shows that both come from the base class.
    c.subGauge = MakeTestClass("QvtSubGauge", c.gauge, {}, kCustomSize);
    gGauge.behaviour = &gTable;
    gOldGauge.behaviour = &gOldTable;
    gFocusGauge.behaviour = &gFocusTable;
    // Flags and tables are filled in before the loop below registers the records.
    gFocusGauge.flags = kPluginTakesFocus | kPluginOpaque | kPluginAnswersRect | kPluginSetsCursor |
                        kPluginKeepsArrowKeys | kPluginTakesTab;
    for (PluginControlDefinition* record : {&gGauge, &gOldGauge, &gFocusGauge}) PluginRegisterControl(record);
    return c;
  }();
  return classes;
}

class CustomControlTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    EnsureScreenClass();
    // The classes and records must exist before a test makes its first control, because a control
    // whose class chain has no definition is reported as an error.
    TheClasses();
    ResetScript();
    gIdles = 0;
    gFocusAnswer = 1;
    gOnPress = nullptr;
    gOnIdle = nullptr;
  }
  void TearDown() override { Close(); }
  // A window with one control of each class laid out in a row, 20 by 20.
  void Open() {
    // Runs while the window is being made. The lefts are 10, 40, 70 and 100 and the top is 30, so
    // Focus covers 100 to 120 across and 30 to 50 down.
    Script().createControls = [](RuntimeObject* window) {
      const Classes& c = TheClasses();
      int32_t left = 10;
      for (auto [cls, name] : {std::pair{c.gauge, "Gauge"}, {c.subGauge, "Sub"}, {c.oldGauge, "Old"},
                               {c.focusGauge, "Focus"}}) {
        RuntimeObject* control = NewTestControl(cls, name, left, 30, 20, 20);
        WindowAddControl(window, Text(name).Record(), control);
        // Drops the reference held since creation; from here on the window keeps the control
        // alive. That is why closing the window also destroys the controls.
        RuntimeUnlockObject(control);
        left += 30;
      }
    };
    window_ = NewTestWindow("Plugins", 100, 100, 200, 100);
    // Places the panes and delivers waiting messages, so that tests read final bounds and a log
    // that opening no longer adds to.
    ApplyAllPendingBounds();
    DeliverQueued();
    Script().createControls = nullptr;
  }
  // May be called again after the window is gone: several tests close it themselves, some from
  // inside a callback, and TearDown calls this once more. The member is cleared last, so a null
  // window_ means that the close and the unlock have both returned.
  void Close() {
    if (!window_) return;
    RuntimeCloseWindow(window_);
    RuntimeUnlockObject(window_);
    window_ = nullptr;
  }
  RuntimeObject* Control(const char* name) { return RuntimeControlFetch(window_, Text(name).Record()); }
  // The cast is unchecked, so the name must belong to a control whose pane the plugin hook
  // created.
  CustomControlPane* Pane(const char* name) { return static_cast<CustomControlPane*>(ControlPane(Control(name))); }

  RuntimeObject* window_ = nullptr;
};

// The plugin's calls, without the window's events.
std::string PluginLog() {
  std::string log;
  // Taking the lines empties the log, so a call whose result is ignored serves to discard what
  // came before. The rfind from position 0 is a prefix test: it drops the lines of the window
  // named Plugins.
  for (const std::string& line : TakeLogLines())
    if (line.rfind("Plugins ", 0) != 0) log += line + "\n";
  return log;
}

TEST_F(CustomControlTest, ASubclassFindsItsBaseClassDefinitionAndOpeningCallsOpen) {
  Watchdog watchdog;
  Open();
  // Then the window may give the first control that accepts it the focus.
  const std::string made = "constructor QvtGauge\nconstructor QvtSubGauge\nconstructor QvtOldGauge\n"
                           "constructor QvtFocusGauge\nGauge open\nSub open\nOld open\nFocus open\n";
  // Only the start of the log is compared, as lines about the focus may follow. All four
  // constructors run before the first open, since the controls are made before the window opens
  // them.
  EXPECT_EQ(PluginLog().substr(0, made.size()), made);
  // The subclass logged its own class name in the constructor, yet its definition is the one
  // registered for QvtGauge.
  EXPECT_EQ(CustomControlFieldsOf(Control("Sub"))->definition, FindPluginControl(Text("QvtGauge")));
  EXPECT_TRUE(Pane("Gauge")->IsTransparent());
  EXPECT_FALSE(Pane("Focus")->IsTransparent()) << "flag 0x100 makes the pane opaque";
  EXPECT_EQ(GetWindowLongW(Pane("Gauge")->Window(), GWL_EXSTYLE) & WS_EX_TRANSPARENT, WS_EX_TRANSPARENT);
}

// A class of the program with the plugin hooks that no plugin registered:
// reported, and then a control whose callbacks are all absent.
TEST_F(CustomControlTest, AClassChainWithoutDefinitionReportsAndBehavesAsWithoutCallbacks) {
  Watchdog watchdog;
  AssertionWatcher watcher;
  RuntimeObject* control = NewTestControl(TheClasses().unregistered, "Bare", 10, 30, 20, 20);
  // This must stop the test on failure, because the next line reads the first report.
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("loadedctl"), std::string::npos) << watcher.Reports()[0];
  EXPECT_EQ(CustomControlFieldsOf(control)->definition, nullptr);
  EXPECT_EQ(ControlFieldsOf(control)->enabled, 1);
  // The control was made before the window, so the report can be checked for construction alone.
  // The test keeps its own reference until just before the close.
  Script().createControls = [control](RuntimeObject* window) { WindowAddControl(window, Text("Bare").Record(), control); };
  window_ = NewTestWindow("Plugins", 100, 100, 200, 100);
  DeliverQueued();
  CustomControlPane* pane = Pane("Bare");
  ASSERT_NE(pane, nullptr);
  EXPECT_FALSE(pane->MouseDown(5, 5, 0));
  EXPECT_FALSE(pane->AcceptsFocus());
  // The action notice counts as handled even though there is no action callback to receive it.
  EXPECT_TRUE(pane->Notify(2000));
  EXPECT_EQ(pane->IdleTask(), nullptr);
  EXPECT_EQ(pane->GetNativeHandle(), pane->Window());
  RuntimeUnlockObject(control);
  Close();
  // Still one report: neither opening, using nor closing the control adds another.
  EXPECT_EQ(watcher.Reports().size(), 1u);
  EXPECT_EQ(PluginLog(), "");
}

TEST_F(CustomControlTest, IdleRunsWhileOpenAndStopsAtCloseWhichRunsOnce) {
  Watchdog watchdog;
  Open();
  EXPECT_NE(Pane("Gauge")->IdleTask(), nullptr);
  EXPECT_EQ(Pane("Old")->IdleTask(), nullptr) << "no idle callback, no timer";
  EXPECT_TRUE(Pane("Gauge")->IdleTask()->HasTimer());
  // Gauge and Sub share the same idle callback, so the count is the sum of both controls' calls.
  EXPECT_TRUE(DeliverUntil([] { return gIdles > 2; }));
  PluginLog();
  Close();
  // The count is read after the close has returned. Five further timer periods must then leave it
  // unchanged.
  int32_t atClose = gIdles;
  DeliverForTimerRounds(kIdlePeriod, 5);
  EXPECT_EQ(gIdles, atClose);
  // Controls go in the reverse order of their creation, and each is destroyed right after its own
  // close, before the next one closes.
  EXPECT_EQ(PluginLog(), "Focus close\nFocus destructor\nOld close\nOld destructor\n"
                         "Sub close\nSub destructor\nGauge close\nGauge destructor\n");
}

// The idle call may close the window, which deletes the very task that runs it.
TEST_F(CustomControlTest, AnIdleCallbackThatClosesTheWindowEndsTheIdleCalls) {
  Watchdog watchdog;
  Open();
  gIdles = 0;  // opening pumps messages, so idle calls may have run already
  // No messages are pumped between resetting the count and setting this hook, so the first idle
  // call counted is the one that closes the window. Gauge and Sub both have idle tasks; a final
  // count of 1 shows that the close stopped the other one too.
  gOnIdle = [this] { Close(); };
  ASSERT_TRUE(DeliverUntil([this] { return window_ == nullptr; }));
  DeliverForTimerRounds(kIdlePeriod, 5);
  EXPECT_EQ(gIdles, 1);
}

TEST_F(CustomControlTest, MouseCallbacksGetWindowCoordinatesAndAPressTakesTheMouse) {
  Watchdog watchdog;
  Open();
  PluginLog();
  CustomControlPane* pane = Pane("Gauge");
  EXPECT_TRUE(pane->MouseDown(15, 35, 0x200));
  EXPECT_EQ(CapturePane(), pane);
  pane->MouseUp(16, 36);
  pane->MouseMove(3, 4);  // panes hear their own coordinates in moves
  // The gauge lies at (10, 30). The move (3, 4) is therefore reported as 13,34, while the press
  // and release already carry window coordinates and pass unchanged. The modifiers 0x200 are
  // logged as 512.
  EXPECT_EQ(PluginLog(), "Gauge mouseDown 15,35 512\nGauge mouseUp 16,36\nGauge mouseMove 13,34\n");
  // Gives back the capture that the direct MouseDown call took, so that it does not last into the
  // rest of the test.
  ReleaseMouseCapture();
  EXPECT_TRUE(pane->WantsMouseMove());
  EXPECT_FALSE(pane->WantsMouseEnterExit());
}

// The program closes the window, which would drop its last reference to the
// control, while the plugin handles the press: the close completes once the
// callback has returned, and the press counts as handled without taking the
// mouse.
TEST_F(CustomControlTest, APressWhoseCallbackClosesTheWindowEndsAfterTheCallbackAsHandled) {
  Watchdog watchdog;
  Open();
  PluginLog();
  gOnPress = [this](RuntimeObject* control) {
    Close();
    // Logging reads the control after Close has returned, so it must still be alive here; its
    // close and destructor lines come only later in the log.
    LogEvent(control, "still here");
  };
  CustomControlPane* pane = Pane("Gauge");
  // The pane pointer may not be used after the press. The watch is linked to the pane beforehand
  // and has its pointer set to null when the pane is freed, so it can be asked instead.
  PaneWatch watch;
  PaneWatchLink(&watch, pane);
  EXPECT_TRUE(pane->MouseDown(15, 35, 0));
  EXPECT_EQ(watch.pane, nullptr) << "the pane is gone once the press is over";
  PaneWatchUnlink(&watch);
  EXPECT_EQ(CapturePane(), nullptr);
  EXPECT_EQ(PluginLog(), "Gauge mouseDown 15,35 0\nGauge still here\nFocus close\nFocus destructor\nOld close\n"
                         "Old destructor\nSub close\nSub destructor\nGauge close\nGauge destructor\n");
}

struct InvalidateCase {
  const char* name;
  const char* control;
  // Chooses the branch of the test: either the update region of the top window is measured, or
  // that window must have none and the control's own window must have one.
  bool windowRepaints;  // else the control's own window
};

class CustomControlInvalidate : public CustomControlTest, public testing::WithParamInterface<InvalidateCase> {};

// A transparent control has what lies behind it repainted, 4 pixels around;
// an opaque one only itself.
TEST_P(CustomControlInvalidate, ReachesTheWindowBehindATransparentControlOnly) {
  Watchdog watchdog;
  Open();
  CustomControlPane* pane = Pane(GetParam().control);
  HWND root = WindowToWindowPtr(window_);
  // Paints what is pending, then marks both windows valid, so that any update region found below
  // comes from the invalidation alone.
  UpdateWindow(root);
  ValidateRect(root, nullptr);
  ValidateRect(pane->Window(), nullptr);
  MORVInvalidateControl(Control(GetParam().control));
  RECT onWindow = {}, onPane = {};
  EXPECT_EQ(GetUpdateRect(root, &onWindow, FALSE) != 0, GetParam().windowRepaints);
  if (!GetParam().windowRepaints) {
    EXPECT_NE(GetUpdateRect(pane->Window(), &onPane, FALSE), 0);
    return;
  }
  const Rect16& b = pane->Bounds();
  // For the gauge, which spans 10 to 30 across, the region runs from 6 to 34. Its height is 20 + 8
  // = 28; vertically only the size is compared, not the position.
  EXPECT_EQ(onWindow.left, b.left - 4);
  EXPECT_EQ(onWindow.right, b.right + 4);
  EXPECT_EQ(onWindow.bottom - onWindow.top, b.Height() + 8);
}

INSTANTIATE_TEST_SUITE_P(Panes, CustomControlInvalidate,
                         testing::Values(InvalidateCase{"Transparent", "Gauge", true},
                                         InvalidateCase{"Opaque", "Focus", false}),
                         CaseName());

TEST_F(CustomControlTest, FocusIsAskedFromVersionEightOnlyAndTheFlagTakesItWithoutAsking) {
  Watchdog watchdog;
  Open();
  PluginLog();
  EXPECT_TRUE(Pane("Gauge")->AcceptsFocus());
  gFocusAnswer = 0;
  EXPECT_FALSE(Pane("Gauge")->AcceptsFocus());
  EXPECT_FALSE(Pane("Old")->AcceptsFocus());
  EXPECT_TRUE(Pane("Focus")->AcceptsFocus());
  // Two lines, both from Gauge, show that neither Old nor Focus was asked: Old because its version
  // is 7, Focus because its flag answers for it.
  EXPECT_EQ(PluginLog(), "Gauge acceptFocus\nGauge acceptFocus\n");
  // The flag does not override the enabled state. Disabling is reported as change 2 and followed
  // by a repaint that names no rectangles.
  controlEnabledSetter(Control("Focus"), 0, 0);
  EXPECT_FALSE(Pane("Focus")->AcceptsFocus()) << "a disabled control takes no focus";
  EXPECT_EQ(PluginLog(), "Focus stateChanged 2\nFocus redrawWithRects\n") << "then it shows disabled";
}

TEST_F(CustomControlTest, KeysReachThePluginAfterTheControlAndRawKeysFromVersionTwelve) {
  Watchdog watchdog;
  Open();
  PluginLog();
  // The character and key reach the callback without their 0x100 bit: 0x161 becomes 97 and 0x141
  // becomes 65. The modifiers 0x1800 pass whole, as 6144.
  EXPECT_TRUE(Pane("Gauge")->KeyDown(0x161, 0x141, 0x1800));
  // A key from a child pane goes to the same callback, with 256 added to the modifiers.
  EXPECT_TRUE(Pane("Gauge")->ChildKeyDown('a', 0x41, 0));
  // The key code is taken as a signed 16-bit number, so 0xFFFE arrives as -2.
  EXPECT_TRUE(Pane("Gauge")->RawKeyDown(0x41, 0xFFFE));
  EXPECT_FALSE(Pane("Old")->RawKeyDown(0x41, 0x1E));
  EXPECT_EQ(PluginLog(), "Gauge keyDown 97 65 6144\nGauge keyDown 97 65 256\nGauge unfilteredKeyDown 65 -2\n");
}

// A pane inside the plugin's that records the notices passed down to it.
class NoticePane : public TestPane {
 public:
  using TestPane::TestPane;
  // Records the code first and then lets the base class handle it as usual.
  bool Notify(int32_t code) override {
    codes.push_back(code);
    return TestPane::Notify(code);
  }
  std::vector<int32_t> codes;
};

TEST_F(CustomControlTest, TheActionNoticeReachesActionOnlyAndStateChangesAreReported) {
  Watchdog watchdog;
  Open();
  PluginLog();
  {
    ::Open<NoticePane> inside(Pane("Gauge"), MakeRect16(32, 12, 40, 20));
    // Notice 2000 becomes the action callback with argument 0 and is not passed down, whereas the
    // show notice in the next step reaches the inner pane.
    EXPECT_TRUE(Pane("Gauge")->Notify(2000));
    Pane("Gauge")->Notify(kNoticeShow);
    EXPECT_EQ(inside->codes, std::vector<int32_t>{kNoticeShow}) << "the action notice stays with the plugin";
  }
  // Hiding is reported as change 4 and moving as change 8, one line for each.
  ControlVisibleSetter(Control("Gauge"), 0, 0);
  ctlPosSetter(Control("Gauge"), 0, 12);
  EXPECT_EQ(PluginLog(), "Gauge action 0\nGauge stateChanged 4\nGauge stateChanged 8\n");
}

// A paint hands over the invalid rectangles in the window's coordinates,
// {top, left, bottom, right}; the other answers come from their callbacks,
// or else from the pane itself.
TEST_F(CustomControlTest, PaintRectanglesBackgroundWheelAndMenusReachTheirCallbacks) {
  Watchdog watchdog;
  Open();
  CustomControlPane* focus = Pane("Focus");
  // Pending paints are finished first, so that the next paint has just the one rectangle
  // invalidated below.
  UpdateWindow(focus->Window());
  PluginLog();
  RECT part = {2, 3, 6, 8};  // in the control's own window
  InvalidateRect(focus->Window(), &part, FALSE);
  UpdateWindow(focus->Window());
  const Rect16& b = focus->Bounds();
  // A RECT is left, top, right, bottom, while the log has top first. With Focus at (100, 30), the
  // part {2, 3, 6, 8} is logged as 33,102,38,106.
  EXPECT_EQ(PluginLog(), "Focus redrawWithRects " + Num(b.top + 3) + "," + Num(b.left + 2) + "," + Num(b.top + 8) +
                             "," + Num(b.left + 6) + "\n");
  uint32_t color = 0;
  // The callback only takes note of the question and returns no colour; the colour comes from the
  // pane, which answers with the system's button face.
  EXPECT_TRUE(focus->GetBackgroundColor(&color));
  EXPECT_EQ(color, GetSysColor(COLOR_BTNFACE));
  EXPECT_FALSE(Pane("Gauge")->GetBackgroundColor(&color));
  // The third argument, 7 here, does not reach the callback, which gets the position and the wheel
  // delta.
  EXPECT_TRUE(focus->MouseWheel(101, 35, 7, -120));
  EXPECT_FALSE(Pane("Gauge")->MouseWheel(11, 35, 0, -120)) << "no callback";
  RuntimeObject* item = RuntimeNewObject(TheViewClasses().menuItem);
  EXPECT_TRUE(focus->MenuItemAction(item));
  RuntimeUnlockObject(item);
  EXPECT_EQ(PluginLog(), "Focus specialBackground\nFocus mouseWheel 101,35 -120\nFocus menuItemAction item\n");
}

// The record's flags answer the pane's questions; without them the pane's
// own answers hold.
TEST_F(CustomControlTest, TheRecordsFlagsAnswerThePanesQuestions) {
  Watchdog watchdog;
  Open();
  CustomControlPane* plain = Pane("Gauge");
  CustomControlPane* flagged = Pane("Focus");
  Rect16 rect = {};
  EXPECT_FALSE(plain->QueryRect(&rect));
  EXPECT_TRUE(flagged->QueryRect(&rect));
  EXPECT_EQ(rect, flagged->Bounds());
  EXPECT_TRUE(flagged->AdjustCursor(5, 5));
  // Without the flag the answer must be that of the base class, so it is compared with a direct
  // call to the base method instead of a fixed value.
  EXPECT_EQ(plain->AdjustCursor(15, 35), plain->SubPane::AdjustCursor(15, 35));
  EXPECT_TRUE(plain->ArrowKeysMoveFocus());
  EXPECT_FALSE(flagged->ArrowKeysMoveFocus());
  EXPECT_FALSE(plain->AcceptsTab());
  EXPECT_TRUE(flagged->AcceptsTab());
}

// The expected colour names the callback: red for redraw, blue for drawOffscreen.
struct DrawCase {
  const char* name;
  const char* control;
  uint32_t color;
};

class CustomControlDrawing : public CustomControlTest, public testing::WithParamInterface<DrawCase> {};

// DrawInto paints off screen with drawOffscreen, else as on the screen.
TEST_P(CustomControlDrawing, DrawsIntoAPictureWithTheRightCallback) {
  Watchdog watchdog;
  Open();
  // The picture starts out white, so a callback that never ran would leave a pixel of neither
  // expected colour.
  RuntimeObject* picture = FilledPicture(20, 20, kWhite);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  RuntimeControlDrawInto(Control(GetParam().control), g, 0, 0);
  EXPECT_EQ(graphicsPixelGetter(g, 5, 5), GetParam().color);
  // The graphics object and the picture are both references held by the test and are released
  // separately.
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(picture);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, CustomControlDrawing,
                         testing::Values(DrawCase{"Redraw", "Gauge", kRed}, DrawCase{"DrawOffscreen", "Old", kBlue}),
                         CaseName());

// The plugin's accelerator goes with its control, so no shortcut key reads
// a destroyed control.
TEST_F(CustomControlTest, DestroyingTheControlRemovesItsShortcut) {
  Watchdog watchdog;
  Open();
  RuntimeObject* gauge = Control("Gauge");
  // The shortcut list identifies its target by a 32-bit number, so this cast needs 32-bit
  // pointers. After the close the number is only compared and never turned back into a pointer.
  auto target = reinterpret_cast<uint32_t>(gauge);
  AddShortcut(kShortcutPlugin, target, 0, Text("Alt+G"));
  auto registered = [target] {
    for (ShortcutEntry* e = ShortcutListHead(); e; e = e->next)
      if (e->kind == kShortcutPlugin && e->target == target) return true;
    return false;
  };
  EXPECT_TRUE(registered());
  Close();
  EXPECT_FALSE(registered());
}

TEST_F(CustomControlTest, ServicesAnswerForThePaneAndTheControl) {
  Watchdog watchdog;
  Open();
  RuntimeObject* gauge = Control("Gauge");
  EXPECT_EQ(MORVGetControlHandle(gauge), Pane("Gauge")->Window());
  EXPECT_EQ(MORVGetWindowHandle(window_), WindowToWindowPtr(window_));
  EXPECT_EQ(MORVGetControlParent(gauge), nullptr) << "on the window itself";
  EXPECT_EQ(MORVGetControlEnabled(gauge), 1u);
  controlEnabledSetter(gauge, 0, 0);
  EXPECT_EQ(MORVGetControlEnabled(gauge), 0u);
  // Other test processes may hold the activation, and only the active
  // window's pane takes the focus.
  if (!WindowFieldsOf(window_)->pane->Active()) WindowFieldsOf(window_)->pane->Activate();
  // Focus is used because its flag accepts the focus without asking the plugin, so the result does
  // not depend on gFocusAnswer.
  MORVSetControlFocus(Control("Focus"), 1);
  EXPECT_EQ(MORVGetControlFocus(Control("Focus")), 1u);
  MORVSetControlFocus(Control("Focus"), 0);
  EXPECT_EQ(MORVGetControlFocus(Control("Focus")), 0u);
}

// The parent a plugin asks for is the control whose pane holds the control's.
TEST_F(CustomControlTest, TheParentIsTheControlHoldingThePane) {
  Watchdog watchdog;
  Script().createControls = [](RuntimeObject* window) {
    RuntimeObject* holder = NewTestControl(TheViewClasses().testCanvas, "Holder", 10, 10, 100, 60);
    RuntimeObject* inner = NewTestControl(TheClasses().gauge, "Inner", 20, 20, 20, 20);
    // The parent is set before either control is added to the window. Inner, at (20, 20) and 20
    // wide, lies within Holder, which spans 10 to 110 across.
    ControlFieldsOf(inner)->parent = holder;
    for (auto [name, control] : {std::pair{"Holder", holder}, {"Inner", inner}}) {
      WindowAddControl(window, Text(name).Record(), control);
      RuntimeUnlockObject(control);
    }
  };
  window_ = NewTestWindow("Plugins", 100, 100, 200, 100);
  DeliverQueued();
  // The nesting of the panes is checked first, because the parent reported to the plugin is
  // derived from it.
  EXPECT_EQ(ControlPane(Control("Inner"))->Parent(), ControlPane(Control("Holder")));
  EXPECT_EQ(MORVGetControlParent(Control("Inner")), Control("Holder"));
}

}  // namespace
