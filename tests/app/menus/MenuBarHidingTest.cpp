/*
 * Checks that hiding the menu bar takes it off the active window, or off the MDI frame, together
 * with the Windows taskbar, and that ShowMenuBar or the shutdown hooks bring both back. The
 * taskbar belongs to the whole session, so both fixtures skip their tests unless
 * QV_TEST_DESKTOP_INPUT is set. SetUp builds a window with a bar and activates it, since the hide
 * works on what is active. TearDown calls ShowMenuBar before it closes anything, so a test that
 * stops halfway does not leave the session without its taskbar.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include "app/application/ApplicationMenuBar.h"
#include "app/mdi/MdiFrame.h"
#include "app/menus/MenuBarHiding.h"
#include "app/menus/Win32MenuItemImp.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/windows/ApplyAllPendingBounds.h"
#include "app/windows/WindowTestSupport.h"
#include "core/loader/ShutdownHook.h"
#include "support/ViewClasses.h"

namespace {

// Looks the taskbar up by its window class. Where there is none, FindWindowW returns null and the
// answer is false, the same as for a hidden one.
bool TaskbarShown() { return IsWindowVisible(FindWindowW(L"SHELL_TRAYWND", nullptr)) != 0; }

RECT ClientOnScreen(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  // GetClientRect starts at 0,0; mapping both corners to the screen shows where the client area
  // lies, not just how large it is.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

class MenuBarHidingTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("QV_TEST_DESKTOP_INPUT"))
      GTEST_SKIP() << "hides the session's taskbar and needs the front window: runs alone, as "
                      "its own test entry";
    app_ = RegisterTestApplication();
    bar_ = RuntimeNewObject(TheViewClasses().menuBar);
    file_ = NewTestItem(TheViewClasses().menuItem, "File", "FileMenu", bar_);
    window_ = NewTestWindow("Hiding", 150, 150, 260, 140);
    WindowMenuBarSetter(window_, 0, bar_);
    ApplyAllPendingBounds();
    DeliverQueued();
    hwnd_ = WindowFieldsOf(window_)->pane->Window();
    SetActiveWindow(hwnd_);
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when nothing has been created.
    if (!window_) return;
    ShowMenuBar();
    RuntimeCloseWindow(window_);
    RuntimeUnlockObject(window_);
    DeliverQueued();
    RuntimeUnlockObject(file_);
    RuntimeUnlockObject(bar_);
    UnregisterTestApplication(app_);
  }
  Watchdog watchdog_;
  RuntimeObject* app_ = nullptr;
  RuntimeObject* bar_ = nullptr;
  RuntimeObject* file_ = nullptr;
  RuntimeObject* window_ = nullptr;
  HWND hwnd_ = nullptr;
};

// The client area stays where it was while the bar comes and goes.
TEST_F(MenuBarHidingTest, AWindowLosesItsBarAndTheTaskbarOnceAndGetsThemBack) {
  // Stops here if another window has the activation, before anything is hidden.
  ASSERT_EQ(GetActiveWindow(), hwnd_);
  RECT before = ClientOnScreen(hwnd_);
  HideMenuBar();
  // Hides are not counted: after two of them, the single ShowMenuBar below has to restore
  // everything.
  HideMenuBar();
  EXPECT_EQ(GetMenu(hwnd_), nullptr);
  EXPECT_FALSE(TaskbarShown());
  RECT hidden = ClientOnScreen(hwnd_);
  // The window keeps its top edge, so the client area moves up by the height of the bar and keeps
  // its own height. With a bar of 20, a client area from 200 to 340 would end up from 180 to 320.
  EXPECT_EQ(hidden.top, before.top - GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(hidden.bottom - hidden.top, before.bottom - before.top);
  ShowMenuBar();
  EXPECT_EQ(GetMenu(hwnd_), NativeImpOf(bar_)->Menu());
  EXPECT_TRUE(TaskbarShown());
  RECT shown = ClientOnScreen(hwnd_);
  EXPECT_EQ(shown.bottom - shown.top, before.bottom - before.top);
  ShowMenuBar();  // without a hide: nothing
  EXPECT_TRUE(TaskbarShown());
}

TEST_F(MenuBarHidingTest, TheEndOfTheApplicationRestoresWhatIsHidden) {
  windowMenusVisibleSetter(window_, 0, 0);
  HideMenuBar();
  EXPECT_FALSE(TaskbarShown());
  windowMenusVisibleSetter(window_, 0, 1);  // stored; the window may not be the foreground one
  // No ShowMenuBar is called here; the hooks alone have to bring back the taskbar and the bar,
  // whose visibility flag was off at the hide and is on again by now.
  RunShutdownHooks();
  EXPECT_TRUE(TaskbarShown());
  EXPECT_EQ(GetMenu(hwnd_), NativeImpOf(bar_)->Menu());
}

}  // namespace

namespace {

TEST_F(MenuBarHidingTest, AFullScreenWindowKeepsItsSizeWhenTheBarGoes) {
  windowFullScreenSetter(window_, 0, 1);
  ApplyAllPendingBounds();
  DeliverQueued();
  // Activated once more after the switch to full screen, as the hide needs this window to be the
  // active one.
  SetActiveWindow(hwnd_);
  ASSERT_EQ(GetActiveWindow(), hwnd_);
  RECT before;
  GetWindowRect(hwnd_, &before);
  HideMenuBar();
  EXPECT_EQ(GetMenu(hwnd_), nullptr);
  RECT after;
  GetWindowRect(hwnd_, &after);
  // Here the outer size is compared, not the client area: a full-screen window has to go on
  // covering the same area, so the room of the bar goes to its client area.
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  windowFullScreenSetter(window_, 0, 0);
}

}  // namespace

namespace {

// In MDI mode the frame holds the application's bar; a document window is
// one of its children.
class MdiMenuBarHidingTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("QV_TEST_DESKTOP_INPUT"))
      GTEST_SKIP() << "hides the session's taskbar and needs the front window: runs alone, as "
                      "its own test entry";
    app_ = RegisterTestApplication();
    // The frame is made before the bar is assigned and the document window opened, so the bar
    // lands on the frame and the window becomes its child.
    CreateMDIFrameWindow(640, 480, MORVstring("Frame", kEncodingASCII));
    ShowWindow(MDIFrameWindow(), SW_SHOW);
    bar_ = RuntimeNewObject(TheViewClasses().menuBar);
    file_ = NewTestItem(TheViewClasses().menuItem, "File", "FileMenu", bar_);
    AppMenuBarSetter(app_, 0, bar_);
    child_ = NewTestWindow("Child", 20, 20, 260, 140);
    ApplyAllPendingBounds();
    DeliverQueued();
    SetActiveWindow(MDIFrameWindow());
  }
  void TearDown() override {
    if (!child_) return;
    ShowMenuBar();
    RuntimeCloseWindow(child_);
    RuntimeUnlockObject(child_);
    DeliverQueued();
    // The application lets go of the bar before the test gives up its own reference.
    AppMenuBarSetter(app_, 0, nullptr);
    RuntimeUnlockObject(file_);
    RuntimeUnlockObject(bar_);
    UnregisterTestApplication(app_);
  }
  HWND Child() { return WindowFieldsOf(child_)->pane->Window(); }
  // Compares width and height but no position, because the child may move on the screen along with
  // the frame's client area.
  static SIZE SizeOf(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
  }

  Watchdog watchdog_;
  RuntimeObject* app_ = nullptr;
  RuntimeObject* bar_ = nullptr;
  RuntimeObject* file_ = nullptr;
  RuntimeObject* child_ = nullptr;
};

TEST_F(MdiMenuBarHidingTest, TheFrameLosesItsBarAndGetsItBackWhileTheChildKeepsItsSize) {
  // The handle is kept so that the test can ask for the very same menu back, not merely for some
  // menu.
  HMENU bar = NativeImpOf(bar_)->Menu();
  ASSERT_EQ(GetMenu(MDIFrameWindow()), bar);
  SIZE before = SizeOf(Child());
  HideMenuBar();
  EXPECT_EQ(GetMenu(MDIFrameWindow()), nullptr);
  EXPECT_FALSE(TaskbarShown());
  SIZE hidden = SizeOf(Child());
  EXPECT_EQ(hidden.cx, before.cx);
  EXPECT_EQ(hidden.cy, before.cy);
  ShowMenuBar();
  EXPECT_EQ(GetMenu(MDIFrameWindow()), bar);
  EXPECT_TRUE(TaskbarShown());
}

TEST_F(MdiMenuBarHidingTest, TheEndOfTheApplicationGivesTheFrameItsBarBack) {
  HideMenuBar();
  EXPECT_EQ(GetMenu(MDIFrameWindow()), nullptr);
  // As in the test for a plain window, the hooks have to do the restoring without a ShowMenuBar.
  RunShutdownHooks();
  EXPECT_EQ(GetMenu(MDIFrameWindow()), NativeImpOf(bar_)->Menu());
  EXPECT_TRUE(TaskbarShown());
}

}  // namespace
