/*
 * Exercises tooltips in both their forms: the single floating window that ShowTooltip puts at a
 * screen point, and a tooltip tied to a pane, which passes mouse presses on to that pane. The
 * floating tests share one window, which a second ShowTooltip reuses and HideTooltip destroys, so
 * the fixture hides it after each test. Hiding by mouse depends on timers and queued messages, so
 * the tests deliver those themselves before they look at the window. The tests that read the
 * screen run only when an environment variable asks for them.
 */
#include "controls/toolbars/Tooltip.h"

#include <cstdlib>
#include <string>

#include "app/panes/SubPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"
#include "support/ReferenceImage.h"
#include "support/ViewClasses.h"

namespace {

class TooltipTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    EnsureScreenClass();
  }
  // Delivering the queue after hiding keeps messages left by one test from reaching the next.
  void TearDown() override {
    HideTooltip();
    DeliverQueued();
  }
};

RECT Place(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

// Long enough for the tooltip's hide timers to have run: its half-second
// look at the pointer and the half second after it.
void DeliverForTheHideTimers() { DeliverForTimerRounds(500, 3); }

TEST_F(TooltipTest, LinesSplitAtReturnsMakeTheWindowTheirHeightAndTheWiderLinesWidth) {
  ShowTooltip(Text("Longer line").Record(), 40, 50, 0);
  RECT one = Place(FloatingTooltipWindow());
  ShowTooltip(Text("One\rLonger line").Record(), 60, 70, 0);
  HWND window = FloatingTooltipWindow();
  RECT two = Place(window);
  // The window is its lines plus 4 pixels in height. If one line gives 17, a line is 13 high and
  // two lines must give 30.
  int32_t lineHeight = (one.bottom - one.top) - 4;
  EXPECT_GT(lineHeight, 0);
  EXPECT_EQ(two.bottom - two.top, 2 * lineHeight + 4);
  EXPECT_EQ(two.right - two.left, one.right - one.left) << "as wide as the wider line";
  EXPECT_EQ(two.left, 60);
  EXPECT_EQ(two.top, 70);
  EXPECT_TRUE(IsWindowVisible(window));
  HideTooltip();
  EXPECT_EQ(FloatingTooltipWindow(), nullptr);
  EXPECT_FALSE(IsWindow(window));
  HideTooltip();  // none left: nothing happens
}

TEST_F(TooltipTest, WithAutoHideTheMouseOntoItHidesItAtOnceAndWithoutItNothingDoes) {
  Watchdog watchdog;
  ShowTooltip(Text("Stays").Record(), 40, 50, 0);
  HWND window = FloatingTooltipWindow();
  // Posted rather than sent, so it arrives while the timers are being delivered. With a last
  // argument of 0 neither the move nor the timers may hide the window.
  PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  DeliverForTheHideTimers();
  EXPECT_TRUE(IsWindowVisible(window));
  ShowTooltip(Text("Goes").Record(), 40, 50, 1);
  ASSERT_TRUE(IsWindowVisible(window));
  // Sent, so it is handled before the next line runs, and no timer has a chance to do the hiding.
  SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(TooltipTest, AClickOnAPaneTooltipReachesThePaneAtTheSameScreenPoint) {
  Watchdog watchdog;
  ResetScript();
  // Runs while the test window is being made. The pad sits at 20,20 in the window, an offset the
  // expected screen point below has to include.
  Script().createControls = [](RuntimeObject* window) {
    RuntimeObject* pad = NewTestControl(TheViewClasses().testCanvas, "Pad", 20, 20, 200, 120);
    WindowAddControl(window, Text("Pad").Record(), pad);
    RuntimeUnlockObject(pad);
  };
  RuntimeObject* window = NewTestWindow("Tips", 100, 100, 300, 200);
  ApplyAllPendingBounds();
  DeliverQueued();
  Script().createControls = nullptr;
  RuntimeObject* pad = RuntimeControlFetch(window, Text("Pad").Record());
  SubPane* pane = ControlPane(pad);
  {
    // The inner block ends the tooltip's life before its pane's window is closed.
    TooltipImpWin32 tip(pane);
    tip.SetTooltipText(Text("Cell text"));
    tip.ShowAt(30, 40);
    DeliverQueued();
    ASSERT_NE(tip.Window(), nullptr);
    // ShowAt takes a point in the pane, so the pad's own offset is added: 30,40 becomes 50,60 in
    // the window's client area.
    POINT shown = {30 + 20, 40 + 20};
    ClientToScreen(WindowToWindowPtr(window), &shown);
    EXPECT_EQ(tip.Placement().left, shown.x);
    EXPECT_EQ(tip.Placement().top, shown.y);
    // Where its TTN_SHOW puts it (Wine's tooltip control does not pop up
    // on TTM_POPUP, so the test places it).
    SetWindowPos(tip.Window(), nullptr, shown.x, shown.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ClearLog();
    SendMessageW(tip.Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 3));
    SendMessageW(tip.Window(), WM_LBUTTONUP, 0, MAKELPARAM(4, 3));
    DeliverQueued();
    // The click is given in the tooltip's client area, which starts inside its border. With a
    // border of 1 pixel, the press at 4,3 should reach the pane at 35,44.
    POINT client = {0, 0};
    ClientToScreen(tip.Window(), &client);  // inside the tooltip's border
    std::string expected = "Pad MouseDown " + std::to_string(30 + 4 + client.x - shown.x) + "," +
                           std::to_string(40 + 3 + client.y - shown.y);
    EXPECT_EQ(Script().log.empty() ? "" : Script().log.front(), expected);
  }
  RuntimeUnlockObject(pad);
  RuntimeCloseWindow(window);
  RuntimeUnlockObject(window);
}

using ControlsDesktopTooltip = TooltipTest;

TEST_F(ControlsDesktopTooltip, PaintsItsFillAndFrameAndHidesSoonAfterTheMouseLeaves) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the screen and moves the pointer, so runs alone";
  Watchdog watchdog;
  // Parks the pointer at a known place away from the tooltip, so that only the later move can
  // count as leaving.
  SetCursorPos(300, 300);
  ShowTooltip(Text("Tip").Record(), 40, 50, 1);
  HWND window = FloatingTooltipWindow();
  UpdateWindow(window);
  DeliverQueued();
  RECT place = Place(window);
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetPixel(screen, place.left, place.top), RGB(100, 100, 100));
  // A window rectangle's right and bottom lie just outside it, so minus 1 is the frame's last
  // pixel and minus 2 is already the fill.
  EXPECT_EQ(GetPixel(screen, place.right - 1, place.bottom - 1), RGB(100, 100, 100));
  EXPECT_EQ(GetPixel(screen, place.right - 2, place.bottom - 2), RGB(255, 255, 225));
  ReleaseDC(nullptr, screen);
  DeliverForTheHideTimers();
  EXPECT_TRUE(IsWindowVisible(window)) << "the mouse has not moved";
  SetCursorPos(500, 400);
  EXPECT_TRUE(DeliverUntil([&] { return !IsWindowVisible(window); }));
}

// Its text, one line a row inside the frame, as the display shows it.
TEST_F(ControlsDesktopTooltip, TwoLinesMatchTheirReferenceOnTheScreen) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the screen, so runs alone as its own test entry";
  Watchdog watchdog;
  SetCursorPos(300, 300);
  ShowTooltip(Text("Opens a file\rCtrl+O").Record(), 40, 50, 0);
  HWND window = FloatingTooltipWindow();
  UpdateWindow(window);
  DeliverQueued();
  EXPECT_TRUE(MatchesReferenceImage("controls", "tooltip_two_lines", ImageOfScreen(Place(window)), {24, 40}));
}

}  // namespace
