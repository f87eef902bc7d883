/*
 * Drives single window panes through their life: hidden creation, showing, moving, resizing,
 * painting, mouse and focus handling, and closing. Many changes are only requests that the pane
 * keeps until ApplyPendingBounds or ApplyAllPendingBounds carries them out, so the tests make the
 * request, apply it, and then compare the native window and the recorded events. Child panes are
 * made with new and handed to their parent; their order in it decides both which one is hit by a
 * click and which one gets the focus next.
 */
#include "app/windows/WindowPane.h"

#include "app/loop/Focus.h"
#include "app/messages/WindowProcedures.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/native/Win32Control.h"

namespace {

using WindowPaneTest = WindowTest;

// Records the order in which a window's close reaches its children.
class VisibilityProbe : public TestPane {
 public:
  VisibilityProbe(SubPane* parent, HWND window) : TestPane(parent, ContentRect(0, 0, 10, 10)), window_(window) {}
  // Starts as true, so the test fails as well when the close never reaches this child.
  bool windowVisibleAtClose = true;
  void Close() override {
    // Visibility has to be read before the base class closes the child, at the moment the parent's
    // close arrives. The parent is expected to have hidden its window by then, so its children do
    // not vanish one by one on the display.
    windowVisibleAtClose = IsWindowVisible(window_);
    TestPane::Close();
  }

 private:
  HWND window_;
};

TEST_F(WindowPaneTest, IsCreatedHiddenAndShownByTheNextIteration) {
  auto* pane = new RecordingWindowPane(0, ContentRect(50, 60, 200, 120));
  HWND window = pane->Window();
  EXPECT_FALSE(IsWindowVisible(window));
  // The extra bytes hold the address of the SubPane base. The cast to SubPane* must come first,
  // since a base may lie at another address than the whole object.
  EXPECT_EQ(GetWindowLongPtrW(window, 0), reinterpret_cast<LONG_PTR>(static_cast<SubPane*>(pane)));
  EXPECT_EQ(WindowPaneOfWindow(window), pane);
  ApplyAllPendingBounds();
  EXPECT_TRUE(IsWindowVisible(window));
  RECT client;
  GetClientRect(window, &client);
  // ContentRect takes left, top, width and height. The 200 by 120 are the client area; the frame
  // comes on top of them.
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 120);

  auto* probe = new VisibilityProbe(pane, window);
  pane->Close();
  EXPECT_FALSE(probe->windowVisibleAtClose);
}

TEST_F(WindowPaneTest, ClosedPaneIsNotShownAgain) {
  auto* pane = new RecordingWindowPane(0, ContentRect(50, 60, 200, 120));
  // The reference taken here keeps the object valid after Close, so that its window can still be
  // asked for below; Release gives it back.
  pane->Lock();
  pane->Close();
  // The pane was closed before its first showing, and that pending showing must not be carried out
  // now.
  ApplyAllPendingBounds();
  EXPECT_FALSE(IsWindowVisible(pane->Window()));
  pane->Release();
}

// Counts the native moves of a window while it keeps its own procedure.
struct MoveCounter {
  static inline int moves = 0;
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The system sends this message after a SetWindowPos that changed something, so it counts
    // native moves. Everything is passed on to WindowProcedure, without which the pane would not
    // learn its new bounds.
    if (message == WM_WINDOWPOSCHANGED) ++moves;
    return WindowProcedure(window, message, wParam, lParam);
  }
};

TEST_F(WindowPaneTest, MoveWhileResizePendingKeepsTheSizeInOneMove) {
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 200, 120));
  SetWindowLongPtrW(pane->Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MoveCounter::Procedure));
  pane->ResizeContent(300, 150, false);
  pane->MoveContentTo(80, 90, false);
  // Width already tells the requested size, though the native window still has the old one.
  EXPECT_EQ(pane->Width(), 300);
  MoveCounter::moves = 0;
  pane->ApplyPendingBounds();
  // The size request came first, and the later move must not bring back 200 by 120. Both go out in
  // one native move, which spares the window a second layout and repaint.
  EXPECT_EQ(MoveCounter::moves, 1);
  EXPECT_EQ(pane->GetContentBounds(), ContentRect(80, 90, 300, 150));
  EXPECT_EQ(pane->RequestedBounds(), ContentRect(80, 90, 300, 150));
  EXPECT_FALSE(pane->MovePending() || pane->ResizePending());
  // Both requests passed false, so neither Moved nor Resized may be recorded.
  EXPECT_TRUE(pane->events.empty());
}

TEST_F(WindowPaneTest, UserMoveFiresMovedAndProgramMoveOnlyWhenAsked) {
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 200, 120));
  // Moves the native window past the pane, as a user's drag does, so the pane learns of it from
  // the window messages alone.
  SetWindowPos(pane->Window(), nullptr, 70, 75, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  pane->ApplyPendingBounds();
  EXPECT_EQ(pane->events, std::vector<std::string>{"Moved"});

  pane->Clear();
  pane->MoveContentTo(100, 110, false);
  pane->ApplyPendingBounds();
  EXPECT_TRUE(pane->events.empty());
  EXPECT_EQ(pane->GetContentBounds().left, 100);

  pane->MoveContentTo(120, 130, true);
  pane->ResizeContent(220, 130, true);
  pane->ApplyPendingBounds();
  // Both events were asked for with true; they come in this order although one call applies both
  // changes.
  EXPECT_EQ(pane->events, (std::vector<std::string>{"Moved", "Resized"}));
}

TEST_F(WindowPaneTest, ToolbarBandGrowsTheWindowAndMovesChildrenDown) {
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 200, 120));
  auto* child = new TestPane(pane.get(), ContentRect(10, 10, 30, 20), kPaneClass);
  auto* toolbar = new TestPane(pane.get(), ContentRect(0, 0, 200, 24));
  RECT before, childBefore;
  GetWindowRect(pane->Window(), &before);
  GetWindowRect(child->Window(), &childBefore);

  pane->Toolbars().Append(toolbar);
  // Appending a toolbar does not change the layout by itself; this call measures the band and
  // moves the window's parts.
  pane->LayoutWindowToolbars();
  EXPECT_EQ(pane->BandHeight(), 24);
  RECT after, childAfter;
  GetWindowRect(pane->Window(), &after);
  GetWindowRect(child->Window(), &childAfter);
  // The window grows by the toolbar's 24 pixels and the child moves down by as much, so the
  // content keeps its full 120 in height.
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top + 24);
  EXPECT_EQ(childAfter.top, childBefore.top + 24);
  EXPECT_EQ(pane->Height(), 120);

  toolbar->SetVisible(false);
  // Hiding the toolbar leaves its band in place until the layout runs again, which then gives the
  // 24 pixels back.
  pane->LayoutWindowToolbars();
  GetWindowRect(pane->Window(), &after);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  EXPECT_EQ(pane->BandHeight(), 0);
}

COLORREF ClientPixel(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  // GetPixel gives CLR_INVALID for a point outside the visible client area, so the callers pick a
  // point well inside a window that is already shown.
  COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return pixel;
}

// The order matters: applying the bounds shows the window, UpdateWindow then sends WM_PAINT at
// once if a part is invalid, and the delivery handles what that left in the queue.
void ShowAndPaint(WindowPane& pane) {
  ApplyAllPendingBounds();
  UpdateWindow(pane.Window());
  DeliverQueued();
}

TEST_F(WindowPaneTest, ErasesWithTheFaceColourThenTheBackColour) {
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 160, 100));
  ShowAndPaint(*pane.get());
  EXPECT_EQ(ClientPixel(pane->Window(), 80, 50), GetSysColor(COLOR_BTNFACE));

  pane->SetBackColor(0x00336699);
  ShowAndPaint(*pane.get());
  // SetBackColor takes red in the high byte, whereas a COLORREF has it in the low one: 0x00336699
  // becomes 0x00996633, which is RGB(0x33, 0x66, 0x99).
  EXPECT_EQ(ClientPixel(pane->Window(), 80, 50), RGB(0x33, 0x66, 0x99));
  uint32_t colorRef = 0;
  EXPECT_TRUE(pane->GetBackgroundColor(&colorRef));
  EXPECT_EQ(colorRef, RGB(0x33, 0x66, 0x99));

  // The same colour again asks for no repaint.
  pane->SetBackColor(0x00336699);
  EXPECT_FALSE(GetUpdateRect(pane->Window(), nullptr, FALSE));
  pane->SetBackColor(0x00112233);
  EXPECT_TRUE(GetUpdateRect(pane->Window(), nullptr, FALSE));
}

TEST_F(WindowPaneTest, ClickFallsThroughToThePaneBelow) {
  // The log outlives the panes, which record their Close into it.
  std::vector<std::string> log;
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 200, 120));
  auto* below = new TestPane(pane.get(), ContentRect(0, 0, 100, 100));
  auto* above = new TestPane(pane.get(), ContentRect(20, 20, 100, 100));
  below->log = above->log = &log;
  below->name = "below";
  above->name = "above";
  // The point 30,40 lies in both children, of which the one added later is on top and is asked
  // first. It lets the click through, so the one below gets it too, with the same coordinates.
  SendMessageW(pane->Window(), WM_LBUTTONDOWN, 0, MAKELPARAM(30, 40));
  EXPECT_EQ(log, (std::vector<std::string>{"MouseDown above 30,40", "MouseDown below 30,40"}));

  ClearDelivered(log);
  above->fallsThrough = false;
  EXPECT_TRUE(pane->MouseDown(30, 40, 0));
  EXPECT_EQ(log, std::vector<std::string>{"MouseDown above 30,40"});
  // At 150,110 there is no child: one ends at 100 across and the other at 120. The click is
  // reported as not handled.
  EXPECT_FALSE(pane->MouseDown(150, 110, 0));
  EXPECT_EQ(pane->FindChildAt(30, 40, true), above);
}

TEST_F(WindowPaneTest, MovingInZOrderChangesWhichPaneIsHit) {
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 200, 120));
  auto* first = new TestPane(pane.get(), ContentRect(0, 0, 100, 100));
  auto* second = new TestPane(pane.get(), ContentRect(0, 0, 100, 100));
  EXPECT_EQ(pane->FindChildAt(5, 5, true), second);
  // Placing a pane after another puts it above that one. With null it goes to index 0, the bottom,
  // so the last pane of the list is hit first.
  pane->MoveChildInZOrder(first, second);
  EXPECT_EQ(pane->FindChildAt(5, 5, true), first);
  pane->MoveChildInZOrder(first, nullptr);
  EXPECT_EQ(pane->ZOrder().At(0), first);
  // An `after` pane outside the list drops the moved pane from it.
  TestPane stranger(nullptr, ContentRect(0, 0, 1, 1));
  pane->MoveChildInZOrder(first, &stranger);
  EXPECT_FALSE(pane->ZOrder().Contains(first));
}

TEST_F(WindowPaneTest, FocusOrderWrapsBothWays) {
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 200, 120));
  auto* group = new TestPane(pane.get(), ContentRect(0, 0, 100, 100));
  TestPane* a = new TestPane(pane.get(), ContentRect(0, 0, 10, 10));
  TestPane* b = new TestPane(group, ContentRect(0, 0, 10, 10));
  TestPane* c = new TestPane(group, ContentRect(0, 20, 10, 10));
  for (TestPane* p : {a, b, c}) p->focusable = true;
  // Children order: group (b, c), then a.
  EXPECT_EQ(pane->NextFocusable(nullptr), b);
  EXPECT_EQ(pane->NextFocusable(b), c);
  EXPECT_EQ(pane->NextFocusable(c), a);
  EXPECT_EQ(pane->NextFocusable(a), b);
  EXPECT_EQ(pane->PreviousFocusable(b), a);
  EXPECT_EQ(pane->PreviousFocusable(a), c);
  EXPECT_EQ(pane->PreviousFocusable(c), b);
  // Without its tab stop c is passed over, and the order runs from b straight to a.
  c->SetTabStop(false);
  EXPECT_EQ(pane->NextFocusable(b), a);
}

TEST_F(WindowPaneTest, DefaultButtonFollowsAFocusedPushButton) {
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 200, 120));
  auto* button = new Win32Control(pane.get(), false, 0, MORVstring("OK", kEncodingASCII), "BUTTON",
                                  BS_PUSHBUTTON, 0, false, Point(10, 10), Point(30, 80));
  auto* check = new Win32Control(pane.get(), false, 0, MORVstring("Box", kEncodingASCII), "BUTTON",
                                 BS_CHECKBOX, 0, false, Point(40, 10), Point(60, 80));
  FocusPane(check);
  // The default button is worked out from the focus at the time of this call, so it has to follow
  // each change of focus.
  pane->UpdateDefaultButton();
  // The check box is a native BUTTON too, but only a push button may become the default.
  EXPECT_EQ(pane->DefaultButton(), nullptr);
  FocusPane(button);
  pane->UpdateDefaultButton();
  EXPECT_EQ(pane->DefaultButton(), button);
  EXPECT_EQ(ControlOfWindow(button->Window()), button);
  // Takes the focus off the button before the pane that holds it is closed at the end of the test.
  clearFocus();
}

TEST_F(WindowPaneTest, NamedValuesIgnoreCase) {
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 200, 120));
  // Starts at 7 to show that a failed lookup writes 0 instead of leaving the variable alone.
  uint32_t value = 7;
  EXPECT_FALSE(pane->GetNamedValue(MORVstring("RuntimeViewWindow", kEncodingASCII), &value));
  EXPECT_EQ(value, 0u);
  pane->SetNamedValue(MORVstring("RuntimeViewWindow", kEncodingASCII), 1);
  // Spelt in another case, the name replaces the first value rather than adding a second entry.
  pane->SetNamedValue(MORVstring("runtimeviewwindow", kEncodingASCII), 2);
  EXPECT_TRUE(pane->GetNamedValue(MORVstring("RUNTIMEVIEWWINDOW", kEncodingASCII), &value));
  EXPECT_EQ(value, 2u);
}

TEST_F(WindowPaneTest, ModalLoopRunsUntilTheWindowIsClosed) {
  Watchdog watchdog;
  auto* pane = new RecordingWindowPane(2, ContentRect(50, 60, 200, 120));
  struct Closer {
    static void CALLBACK Fire(HWND window, UINT, UINT_PTR id, DWORD) {
      // The timer would fire every 50 milliseconds, so it is stopped first, while its window
      // surely still exists.
      KillTimer(window, id);
      WindowPaneOfWindow(window)->Close();
    }
  };
  // Has to be set before the loop starts, as RunModalLoop does not return while the window is
  // open. The loop itself must dispatch WM_TIMER for Fire to run.
  SetTimer(pane->Window(), 1, 50, Closer::Fire);
  pane->RunModalLoop();
  // Returning from the loop is the whole check.
  SUCCEED();
}

}  // namespace
