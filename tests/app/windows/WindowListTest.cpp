/*
 * Checks the queries that run over the open window panes: which pane a native window belongs to,
 * which pane is in front, which window owns a dialog, and what blocks input. The answers depend on
 * frame type and on native visibility, so the tests open panes of several types and show or hide
 * them between checks. Where the answer also depends on activation, which the system may refuse or
 * another window may hold, the check is made conditional or the test skipped. The shared colour
 * palette is checked here too.
 */
#include "app/windows/WindowList.h"

#include "app/windows/WindowTestSupport.h"

namespace {

using WindowListTest = WindowTest;

TEST_F(WindowListTest, FindsThePaneOfAWindowAndOfItsChildren) {
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 200, 120));
  auto* child = new TestPane(pane.get(), ContentRect(10, 10, 50, 40), kPaneClass);
  auto* inner = new TestPane(child, ContentRect(12, 12, 20, 20), kPaneClass);
  EXPECT_EQ(WindowPaneForHandle(pane->Window()), pane.get());
  // WindowPaneForHandle matches a window pane's own handle only. WindowPaneForWindow below also
  // accepts a nested child, here two levels down, and finds the window pane around it.
  EXPECT_EQ(WindowPaneForHandle(child->Window()), nullptr);
  EXPECT_EQ(WindowPaneForHandle(nullptr), nullptr);
  EXPECT_EQ(WindowPaneForWindow(inner->Window()), pane.get());
  EXPECT_EQ(RootWindowPane(inner), pane.get());
  // A pane without a parent has no window pane above it, so the search for its root ends in null.
  TestPane loose(nullptr, ContentRect(0, 0, 5, 5));
  EXPECT_EQ(RootWindowPane(&loose), nullptr);
  EXPECT_EQ(RootWindowPane(nullptr), nullptr);
}

TEST_F(WindowListTest, FrontWindowIsAVisibleModalWindowWhenThereIsOne) {
  Open<RecordingWindowPane> document(0, ContentRect(50, 60, 200, 120));
  Open<RecordingWindowPane> floating(1, ContentRect(300, 60, 100, 80));
  ApplyAllPendingBounds();
  SetForegroundWindow(document->Window());
  // The system may refuse SetForegroundWindow to a process in the background, so the front is
  // checked only when the request took effect.
  if (GetForegroundWindow() == document->Window()) {
    EXPECT_EQ(FrontWindowPane(), document.get());
    EXPECT_TRUE(IsShortcutWindowActive(document.get()));
  }
  // Holds whether or not the document came to the front: a floating window takes shortcuts without
  // being the foreground window.
  EXPECT_TRUE(IsShortcutWindowActive(floating.get()));
  Open<RecordingWindowPane> modal(2, ContentRect(100, 100, 100, 80));
  ApplyAllPendingBounds();
  EXPECT_EQ(FrontWindowPane(), modal.get());
  EXPECT_FALSE(IsBlockedByModal(modal->Window()));
  EXPECT_TRUE(IsBlockedByModal(document->Window()));
  // The modal pane is still open, so only its visibility can take it out of the front place.
  ShowWindow(modal->Window(), SW_HIDE);
  EXPECT_NE(FrontWindowPane(), modal.get());
}

TEST_F(WindowListTest, DialogOwnerComesFromTheModalListThenDocuments) {
  EXPECT_EQ(DialogOwnerWindow(), nullptr);
  Open<RecordingWindowPane> floating(1, ContentRect(300, 60, 100, 80));
  EXPECT_EQ(DialogOwnerWindow(), nullptr);
  Open<RecordingWindowPane> document(8, ContentRect(50, 60, 200, 120));
  if (GetActiveWindow()) GTEST_SKIP() << "another window of this thread is active";
  EXPECT_EQ(DialogOwnerWindow(), document->Window());
  Open<RecordingWindowPane> modal(5, ContentRect(100, 100, 100, 80));
  // The modal window is still hidden and so is passed over; once shown, it takes precedence over
  // the document.
  EXPECT_EQ(DialogOwnerWindow(), document->Window());
  ShowWindow(modal->Window(), SW_SHOWNA);
  EXPECT_EQ(DialogOwnerWindow(), modal->Window());
}

TEST_F(WindowListTest, HidesOnlyFloatingWindows) {
  Open<RecordingWindowPane> document(0, ContentRect(50, 60, 200, 120));
  Open<RecordingWindowPane> floating(1, ContentRect(300, 60, 100, 80));
  Open<RecordingWindowPane> palette(9, ContentRect(300, 200, 100, 80));
  ApplyAllPendingBounds();
  HideFloatingWindows();
  EXPECT_TRUE(IsWindowVisible(document->Window()));
  EXPECT_FALSE(IsWindowVisible(floating->Window()));
  // For the palette the changed wish is checked first, and its native window only after the
  // pending state has been applied.
  EXPECT_FALSE(palette->ShouldBeOnScreen());
  ApplyAllPendingBounds();
  EXPECT_FALSE(IsWindowVisible(palette->Window()));
}

TEST_F(WindowListTest, VisitStopsAtTheFirstNo) {
  Open<RecordingWindowPane> a(0, ContentRect(50, 60, 200, 120));
  Open<RecordingWindowPane> b(0, ContentRect(60, 70, 200, 120));
  int visits = 0;
  // The callback returns true to go on. The counter gives 1 > 0 and 2 > 0, so both panes are
  // visited; a pane left open by another test would spoil the count.
  EXPECT_TRUE(VisitWindowPanes([](WindowPane*, void* n) { return ++*static_cast<int*>(n) > 0; }, &visits));
  EXPECT_EQ(visits, 2);
  visits = 0;
  // Now the first visit gives 1 > 1, which is false, so the walk stops after one pane and reports
  // false itself.
  EXPECT_FALSE(VisitWindowPanes([](WindowPane*, void* n) { return ++*static_cast<int*>(n) > 1; }, &visits));
  EXPECT_EQ(visits, 1);
}

TEST_F(WindowListTest, ColourCubeHasSixLevelsBlueFastest) {
  HPALETTE palette = ColorCubePalette();
  // A second call returns the same handle, so the callers share one palette.
  EXPECT_EQ(ColorCubePalette(), palette);
  PALETTEENTRY entries[216];
  ASSERT_EQ(GetPaletteEntries(palette, 0, 216, entries), 216u);
  auto rgb = [](const PALETTEENTRY& e) { return RGB(e.peRed, e.peGreen, e.peBlue); };
  EXPECT_EQ(rgb(entries[0]), RGB(0, 0, 0));
  // The index is 36 * red + 6 * green + blue with levels 0 to 5, each step worth 51. Entry 6 is
  // thus green 51, and entry 215 = 180 + 30 + 5 is white.
  EXPECT_EQ(rgb(entries[1]), RGB(0, 0, 51));
  EXPECT_EQ(rgb(entries[6]), RGB(0, 51, 0));
  EXPECT_EQ(rgb(entries[36]), RGB(51, 0, 0));
  EXPECT_EQ(rgb(entries[215]), RGB(255, 255, 255));
}

}  // namespace
