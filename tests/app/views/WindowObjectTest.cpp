/*
 * Follows window objects through their life: layout, creation of controls, opening, moving, full
 * screen, modal display and closing. A script supplies the event handlers and a log records the
 * events, so a test sets the script before opening a window and compares the log or the window's
 * fields afterwards. Geometry is checked after ApplyAllPendingBounds where the real window has to
 * catch up with the setters. The fixture keeps the windows it opened and closes and releases them
 * at the end, including those a test has already closed.
 */
#include "app/views/WindowAccessors.h"

#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowControls.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"
#include "core/exceptions/Raise.h"
#include "support/AssertionWatcher.h"
#include "support/ViewClasses.h"

namespace {

class WindowObjectTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    EnsureScreenClass();
    ResetScript();
  }
  void TearDown() override {
    for (RuntimeObject* window : windows_) {
      RuntimeCloseWindow(window);
      RuntimeUnlockObject(window);
    }
    // Handles messages still queued by the closing windows, so they don't run into the next test.
    DeliverQueued();
  }
  // Leaves the pending bounds unapplied, so a test that needs the window shown or in place must
  // apply them itself.
  RuntimeObject* Open(const char* title, int32_t left = 100, int32_t top = 100, int32_t width = 200,
                      int32_t height = 120, int32_t frame = 0) {
    RuntimeObject* window = NewTestWindow(title, left, top, width, height, frame);
    windows_.push_back(window);
    return window;
  }
  std::vector<RuntimeObject*> windows_;
};

// Controls are added during CreateControls, as generated code does.
void AddCanvas(RuntimeObject* window, const char* name, int32_t index = kNoControlIndex) {
  RuntimeObject* canvas = NewTestControl(TheViewClasses().testCanvas, name, 10, 10, 50, 40);
  // Set before the control is added, because the key it is stored under depends on it: "Box" with
  // index 3 is found as "Box$3".
  ControlFieldsOf(canvas)->index = index;
  WindowAddControl(window, Text(name).Record(), canvas);
  // The window keeps its own reference, so the control lives on after the creator's is dropped.
  RuntimeUnlockObject(canvas);
}

TEST_F(WindowObjectTest, OpenRunsTheHiddenEventsInOrderControlsFirst) {
  Script().createControls = [](RuntimeObject* window) { AddCanvas(window, "Canvas1"); };
  RuntimeObject* window = Open("Doc");
  // The window's own setup events come first, then the controls open, and the window's Open runs
  // last, when its handler can rely on opened controls.
  EXPECT_EQ(LogText(), "Doc Layout\nDoc CreateControls\nDoc AddMenuHandlers\nDoc SetupBindings\n"
                       "Canvas1 Open\nDoc Open\n");
  WindowFields* fields = WindowFieldsOf(window);
  ASSERT_NE(fields->pane, nullptr);
  EXPECT_EQ(fields->opened, 1);
  uint32_t named = 0;
  EXPECT_TRUE(fields->pane->GetNamedValue(Text("RuntimeViewWindow"), &named));
  EXPECT_EQ(named, 1u);
  EXPECT_EQ(ViewPaneListHead(), fields->pane);
  ApplyAllPendingBounds();
  EXPECT_TRUE(IsWindowVisible(fields->pane->Window()));
}

TEST_F(WindowObjectTest, LayoutPropertiesAreInForceOnceThePaneExists) {
  Script().layout = [](RuntimeObject* window) {
    windowTitleSetter(window, 0, Text("Set in Layout").Record());
    windowFullScreenSetter(window, 0, 1);
    // During Layout there is no pane to switch yet: the request is kept in pendingFullScreen and
    // the getter still answers false.
    EXPECT_FALSE(windowFullScreenGetter(window));
    // Selector 0 is the left edge, 1 the top, 2 the width and 3 the height.
    windowPosSetter(window, 2, 260);
  };
  RuntimeObject* window = Open("Doc");
  WindowFields* fields = WindowFieldsOf(window);
  wchar_t title[64] = L"";
  GetWindowTextW(fields->pane->Window(), title, 64);
  EXPECT_STREQ(title, L"Set in Layout");
  EXPECT_EQ(fields->pendingFullScreen, 1);
  EXPECT_EQ(windowPosGetter(window, 2), 260);
  RECT client;
  GetClientRect(fields->pane->Window(), &client);
  // A client rectangle starts at zero, so its right edge equals the width set in Layout.
  EXPECT_EQ(client.right, 260);
}

TEST_F(WindowObjectTest, UnknownFrameIsReportedAndOpensAsADocument) {
  AssertionWatcher watcher;
  RuntimeObject* window = Open("Odd", 100, 100, 200, 120, 42);
  // The unknown type 42 is replaced by 8 and the window still opens; the report is a notice, not a
  // failure to open.
  EXPECT_EQ(WindowFieldsOf(window)->pane->FrameType(), 8);
  bool reported = false;
  for (const std::string& report : watcher.Reports()) reported |= report.find("Unknown frame type 42") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(WindowObjectTest, ContentsChangedFiresOnEveryAssignmentAfterOpen) {
  Script().layout = [](RuntimeObject* window) { WindowSetContentsChanged(window, 0, 1); };
  RuntimeObject* window = Open("Doc");
  // Drops the events of opening, so only the two assignments below count. Both store the value
  // already set in Layout, yet each fires: there is no comparison with the old value.
  ClearLog();
  WindowSetContentsChanged(window, 0, 1);
  WindowSetContentsChanged(window, 0, 1);
  EXPECT_EQ(LogText(), "Doc ContentsChanged\nDoc ContentsChanged\n");
}

TEST_F(WindowObjectTest, SizeSettersKeepThePlaceAndTheContentFollowsAfterAnIteration) {
  RuntimeObject* window = Open("Doc", 120, 130, 200, 120);
  ApplyAllPendingBounds();
  // Placement moved the window when it was built.
  int32_t left = windowPosGetter(window, 0), top = windowPosGetter(window, 1);
  windowPosSetter(window, 2, 300);
  windowPosSetter(window, 3, 180);
  EXPECT_EQ(windowPosGetter(window, 0), left);
  EXPECT_EQ(windowPosGetter(window, 1), top);
  windowPosSetter(window, 0, left + 30);
  EXPECT_EQ(windowPosGetter(window, 2), 300);
  ApplyAllPendingBounds();
  Rect16 content = WindowFieldsOf(window)->pane->GetContentBounds();
  // The order is top, left, bottom, right. The left edge moved by 30 and the width is 300, so the
  // right edge is left + 330; the height of 180 gives top + 180.
  EXPECT_EQ(content, MakeRect16(top, left + 30, top + 180, left + 330));
  ClearLastRaisedException();
  // A width of zero raises an exception, even with a valid height.
  WindowSetFrameBounds(window, 10, 10, 0, 50);
  EXPECT_STREQ(LastRaisedException().message, "Width and Height must be positive values");
}

// Checked by styles and bounds: Wine's taskbar mark answers "not implemented".
TEST_F(WindowObjectTest, FullScreenCoversTheScreenIgnoresPositionSettersAndLeavesToItsPlace) {
  RuntimeObject* window = Open("Doc", 120, 130, 200, 120);
  ApplyAllPendingBounds();
  HWND handle = WindowFieldsOf(window)->pane->Window();
  Rect16 before = WindowFieldsOf(window)->pane->GetContentBounds();
  windowFullScreenSetter(window, 0, 1);
  EXPECT_TRUE(windowFullScreenGetter(window));
  // Caption and sizing border are both removed, so the window rectangle can match the screen
  // exactly.
  EXPECT_EQ(GetWindowLongW(handle, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
  RECT full;
  GetWindowRect(handle, &full);
  EXPECT_EQ(full.right - full.left, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(full.bottom - full.top, GetSystemMetrics(SM_CYSCREEN));
  // Neither the new left edge nor the new width may show, even after the pending bounds are
  // applied.
  windowPosSetter(window, 0, 40);
  windowPosSetter(window, 2, 90);
  ApplyAllPendingBounds();
  RECT after;
  GetWindowRect(handle, &after);
  EXPECT_TRUE(EqualRect(&full, &after));
  windowFullScreenSetter(window, 0, 0);
  ApplyAllPendingBounds();
  EXPECT_NE(GetWindowLongW(handle, GWL_STYLE) & WS_CAPTION, 0);
  // Leaving restores the content bounds from before, not the 40 and 90 set in between.
  EXPECT_EQ(WindowFieldsOf(window)->pane->GetContentBounds(), before);
}

TEST_F(WindowObjectTest, CancelCloseDecidesUnlessForced) {
  RuntimeObject* window = Open("Doc");
  // Answering true refuses the close, so the pane survives the call below.
  Script().cancelClose = [](RuntimeObject*, bool) { return true; };
  RuntimeCloseWindow(window);
  EXPECT_NE(WindowFieldsOf(window)->pane, nullptr);
  Script().cancelClose = nullptr;
  ClearLog();
  RuntimeCloseWindow(window);
  EXPECT_EQ(WindowFieldsOf(window)->pane, nullptr);
  // With no scripted answer the event is still raised and the close goes ahead; Close follows it
  // in the log.
  EXPECT_EQ(LogText(), "Doc CancelClose\nDoc Close\n");
  EXPECT_EQ(ViewPaneListHead(), nullptr);
}

TEST_F(WindowObjectTest, ReferencedControlStaysFindableAfterClose) {
  Script().createControls = [](RuntimeObject* window) {
    AddCanvas(window, "Kept");
    AddCanvas(window, "Dropped");
  };
  RuntimeObject* window = Open("Doc");
  // The reference form adds a count, which keeps this control alive when the window closes and
  // releases its own.
  RuntimeObject* kept = RuntimeControlReference(window, Text("Kept").Record());
  ASSERT_NE(kept, nullptr);
  RuntimeCloseWindow(window);
  EXPECT_EQ(RuntimeControlFetch(window, Text("Kept").Record()), kept);
  // Nothing but the window held this control, so it can no longer be found.
  EXPECT_EQ(RuntimeControlFetch(window, Text("Dropped").Record()), nullptr);
  RuntimeUnlockObject(kept);
  // Dropping the last reference ends the lookup too: the window's record of the control doesn't
  // keep it alive.
  EXPECT_EQ(RuntimeControlFetch(window, Text("Kept").Record()), nullptr);
}

TEST_F(WindowObjectTest, ControlArraysGetIndexedKeys) {
  Script().createControls = [](RuntimeObject* window) {
    AddCanvas(window, "Box", 3);
    AddCanvas(window, "Plain");
  };
  RuntimeObject* window = Open("Doc");
  // Fetch adds no reference; the Reference forms add one.
  RuntimeObject* box = RuntimeControlFetch(window, Text("Box$3").Record());
  ASSERT_NE(box, nullptr);
  int32_t count = box->refCount;
  EXPECT_EQ(RuntimeControlFetch(window, Text("Box$3").Record()), box);
  EXPECT_EQ(box->refCount, count);
  EXPECT_EQ(RuntimeControlArrayItemReference(window, Text("Box").Record(), 3), box);
  EXPECT_EQ(box->refCount, count + 1);
  EXPECT_EQ(RuntimeControlReference(window, Text("Plain").Record()),
            RuntimeControlFetch(window, Text("Plain").Record()));
  RuntimeUnlockObject(box);
  // Gives back the reference that the comparison above took; the fetch inside this call adds none.
  RuntimeUnlockObject(RuntimeControlFetch(window, Text("Plain").Record()));
  RuntimeObject* copy1 = NewTestControl(TheViewClasses().testCanvas, "Run", 0, 0, 10, 10);
  RuntimeObject* copy2 = NewTestControl(TheViewClasses().testCanvas, "Run", 0, 0, 10, 10);
  // Two controls added under one name become an array and are found under indices 0 and 1.
  WindowAddControl(window, Text("Run").Record(), copy1);
  WindowAddControl(window, Text("Run").Record(), copy2);
  EXPECT_EQ(RuntimeControlFetch(window, Text("Run$0").Record()), copy1);
  EXPECT_EQ(RuntimeControlFetch(window, Text("Run$1").Record()), copy2);
  EXPECT_EQ(ControlFieldsOf(copy2)->index, 1);
  // The window is already open, so a control added now gets its pane without waiting for another
  // opening.
  EXPECT_NE(ControlFieldsOf(copy1)->pane, nullptr);
  // Box$3, Plain, Run$0 and Run$1 make four, so valid positions run from 0 to 3 and 4 is the first
  // one outside.
  EXPECT_EQ(WindowGetObjectCount(window), 4);
  EXPECT_EQ(windowControlCountGetter(window), 4);
  MORVstring name = MORVstring::Adopt(WindowGetObjectName(window, 0));
  EXPECT_TRUE(name.EqualsCStringNoCase("Box$3"));
  EXPECT_EQ(WindowGetObject(window, 4), nullptr);
  ClearLastRaisedException();
  // This accessor also raises for a position outside the range, besides answering nil.
  EXPECT_EQ(windowControl(window, 4), nullptr);
  EXPECT_STREQ(LastRaisedException().className, "OutOfBoundsException");
  RuntimeUnlockObject(copy1);
  RuntimeUnlockObject(copy2);
}

TEST_F(WindowObjectTest, ImplicitInstanceIsTheFirstWindowOfItsClassUntilItCloses) {
  EXPECT_EQ(RuntimeGetImplicitWindow(Text("TestWindow").Record()), nullptr);
  RuntimeObject* first = Open("First");
  RuntimeObject* instance = RuntimeGetImplicitWindow(Text("TestWindow").Record());
  EXPECT_EQ(instance, first);
  // The lookup returns a counted reference, which the test has to release.
  RuntimeUnlockObject(instance);
  RuntimeCloseWindow(first);
  // Closing ends the role even though the fixture still holds the closed window object.
  EXPECT_EQ(RuntimeGetImplicitWindow(Text("TestWindow").Record()), nullptr);
  RuntimeObject* second = Open("Second");
  instance = RuntimeGetImplicitWindow(Text("TestWindow").Record());
  EXPECT_EQ(instance, second);
  RuntimeUnlockObject(instance);
}

TEST_F(WindowObjectTest, GlobalsCountAndFindOpenWindows) {
  RuntimeObject* window = Open("Only");
  EXPECT_EQ(getWindowCount(), 1);
  RuntimeObject* front = getWindow(0);
  EXPECT_EQ(front, window);
  RuntimeUnlockObject(front);
  // Positions start at 0, so the count itself is one past the last window and gives nil.
  EXPECT_EQ(getWindow(getWindowCount()), nullptr);
  EXPECT_EQ(WindowToWindowPtr(window), WindowFieldsOf(window)->pane->Window());
}

TEST_F(WindowObjectTest, ModalWithinRefusesClosedAndContainerParents) {
  RuntimeObject* window = Open("Doc");
  RuntimeObject* parent = Open("Parent");
  // The object stays valid after closing because the fixture still holds it; only its pane is
  // gone.
  RuntimeCloseWindow(parent);
  ClearLastRaisedException();
  RuntimeShowModalWithinWindow(window, parent);
  EXPECT_STREQ(LastRaisedException().className, "UnsupportedOperationException");
  EXPECT_STREQ(LastRaisedException().message, "Cannot use a closed window as the parent for Window.ShowModalWithin");
  // A nil parent shows without waiting.
  RuntimeShowModalWithinWindow(window, nullptr);
  EXPECT_TRUE(WindowVisibleGetter(window));
}

// A timer callback gets no pointer of the test's own, so the window to hide is passed through this
// global.
RuntimeObject* gHideTarget = nullptr;
void CALLBACK HideTargetLater(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  // A window timer repeats until it is killed, so it is stopped before hiding the window.
  KillTimer(hwnd, id);
  RuntimeHideWindow(gHideTarget);
}

TEST_F(WindowObjectTest, ShowModalRunsANestedLoopThatHideEnds) {
  Watchdog watchdog;
  RuntimeObject* window = Open("Dialog", 100, 100, 200, 120, 1);
  gHideTarget = window;
  // Must be set before the modal call, which doesn't return until the window is hidden. The nested
  // loop dispatches the timer message after about 50 ms, and the callback then hides the window.
  SetTimer(WindowFieldsOf(window)->pane->Window(), 7, 50, HideTargetLater);
  RuntimeShowModal(window);
  EXPECT_FALSE(WindowVisibleGetter(window));
}

}  // namespace
