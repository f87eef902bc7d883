/*
 * Sends pane windows real Win32 messages and checks which events the panes record, in what order,
 * and at what size they end up. The recording pane collects event names in a list that is cleared
 * between steps, and carries the size limits that the sizing code consults. Tests that need the
 * pointer, the focus or minimizing skip themselves where the desktop does not provide it.
 */
#include "app/messages/WindowMessageHandler.h"

#include <cstdlib>

#include "app/windows/WindowTestSupport.h"

namespace {

using Events = std::vector<std::string>;
using WindowMessageHandlerTest = WindowTest;

// The events apart from the moves that come with a change of size state.
Events SizeEvents(const Events& events) {
  Events kept;
  for (const std::string& event : events)
    if (event != "Moved") kept.push_back(event);
  return kept;
}

// The default window procedure answers WM_CLOSE by destroying the window. The message must
// therefore end at the pane, which is told and decides for itself.
TEST_F(WindowMessageHandlerTest, CloseBoxAsksThePaneAndNeverDestroys) {
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 200, 120));
  EXPECT_EQ(SendMessageW(pane->Window(), WM_CLOSE, 0, 0), 0);
  EXPECT_TRUE(IsWindow(pane->Window()));
  EXPECT_EQ(pane->events, Events{"CloseRequested"});
}

TEST_F(WindowMessageHandlerTest, DestroyRequestNeedsItsExactParameters) {
  // Created directly because the message destroys only the native window: the pane object remains
  // and is deleted at the end.
  auto* pane = new RecordingWindowPane(0, ContentRect(50, 60, 200, 120));
  HWND window = pane->Window();
  // Near misses of the accepted pair 1, 2: a wrong first value, a wrong second value, and the two
  // swapped.
  for (auto [wParam, lParam] : {std::pair{0, 2}, {1, 0}, {2, 1}}) {
    SendMessageW(window, 2146, wParam, lParam);
    EXPECT_TRUE(IsWindow(window)) << wParam << "," << lParam;
  }
  SendMessageW(window, 2146, 1, 2);
  EXPECT_FALSE(IsWindow(window));
  // A single event after four messages, so the near misses do not each ask the pane to close.
  EXPECT_EQ(pane->events, Events{"CloseRequested"});
  delete pane;
}

TEST_F(WindowMessageHandlerTest, SizeStatesFireInOrder) {
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 200, 120),
                                 WindowFrameFlags{true, true, true, true});
  ApplyAllPendingBounds();
  // Drops the events of opening and of the first bounds pass, which would otherwise stand before
  // the ones under test.
  pane->Clear();
  ShowWindow(pane->Window(), SW_MAXIMIZE);
  // The change of state is announced before the new size. Minimizing, further down, brings no
  // Resized at all.
  EXPECT_EQ(SizeEvents(pane->events), (Events{"Maximized", "Resized"}));
  EXPECT_TRUE(pane->IsMaximizedFlag());
  pane->Clear();
  ShowWindow(pane->Window(), SW_RESTORE);
  EXPECT_EQ(SizeEvents(pane->events), (Events{"Restored", "Resized"}));
  EXPECT_FALSE(pane->IsMaximizedFlag());
  pane->Clear();
  ShowWindow(pane->Window(), SW_MINIMIZE);
  if (!IsIconic(pane->Window())) GTEST_SKIP() << "this display does not minimize windows";
  EXPECT_EQ(SizeEvents(pane->events), Events{"Minimized"});
  EXPECT_TRUE(pane->IsMinimizedFlag());
}

// Puts the cursor at a point of its own, the window under it (or away from
// it), and posts a wheel turn, whose position is the cursor's at posting time.
// The cursor is placed, not read: a window another process moved under the
// pointer can leave the position the display reports apart from the one the
// wheel is posted with.
void PostWheel(RecordingWindowPane* pane, UINT message, int16_t delta, bool underCursor) {
  const POINT cursor = {400, 300};
  SetCursorPos(cursor.x, cursor.y);
  // Under the cursor the window's left edge is at 300 and its top at 240, so the point lies 100
  // across and 60 down inside a window made for 200 by 120 of content. Otherwise the left edge is
  // at 800, well to the right of the pointer.
  int x = underCursor ? cursor.x - 100 : cursor.x + 400;
  SetWindowPos(pane->Window(), nullptr, x, cursor.y - 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Cleared after the move, so that only events from the wheel remain.
  pane->Clear();
  // The turn travels in the high word. The cast to 16 unsigned bits keeps a negative turn's bit
  // pattern: -120 becomes 0xFF88.
  PostMessageW(pane->Window(), message, MAKEWPARAM(0, static_cast<uint16_t>(delta)), 0);
  DeliverQueued();
}

TEST_F(WindowMessageHandlerTest, WheelRemaindersCarryOverAndOutsidePointsGetTheDefault) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  UINT lines = 0, characters = 0;
  SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  SystemParametersInfoA(SPI_GETWHEELSCROLLCHARS, 0, &characters, 0);
  // With a setting of zero the expected scroll would be zero as well, and the test could not tell
  // a turn from none.
  if (!lines || !characters) GTEST_SKIP() << "the wheel scrolls nothing on this system";
  Open<RecordingWindowPane> pane(0, ContentRect(50, 60, 200, 120));
  // 60 is half of the 120 units that make a notch, so nothing is reported yet. The second half
  // completes the notch: with 3 lines per notch the event is "MouseWheel 0 -3", negative for a
  // turn away from the user.
  PostWheel(pane.get(), WM_MOUSEWHEEL, 60, true);
  EXPECT_TRUE(pane->events.empty());
  PostWheel(pane.get(), WM_MOUSEWHEEL, 60, true);
  EXPECT_EQ(pane->events, Events{"MouseWheel 0 " + std::to_string(-int(lines))});
  pane->Clear();
  // Two full notches in one message: with 3 characters per notch, -240 gives "MouseWheel 6 0", so
  // the sign is reversed on this axis too.
  PostWheel(pane.get(), WM_MOUSEHWHEEL, -240, true);
  EXPECT_EQ(pane->events, Events{"MouseWheel " + std::to_string(2 * characters) + " 0"});
  pane->Clear();
  // A whole notch, enough to scroll, but the pointer is outside the window and the pane hears
  // nothing.
  PostWheel(pane.get(), WM_MOUSEWHEEL, -120, false);
  EXPECT_TRUE(pane->events.empty());
}

struct ClampCase {
  // As the cases show, the order is minimum height, minimum width, maximum height, maximum width,
  // and limits left at zero do not restrict the drag.
  SizeLimits limits;
  WPARAM edge;
  RECT drag;  // relative to the client's top-left on the screen
  RECT expected;
};

// The drag rectangle meets the limits on the edges being dragged.
TEST_F(WindowMessageHandlerTest, SizingRectangleHoldsTheLimits) {
  Open<RecordingWindowPane> pane(0, ContentRect(100, 100, 200, 120),
                                 WindowFrameFlags{true, true, false, false});
  RECT client;
  GetClientRect(pane->Window(), &client);
  // Maps the rectangle's two corners from client to screen coordinates, the ones a sizing drag
  // uses.
  MapWindowPoints(pane->Window(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  // Limits apply to the content while the dragged rectangle includes the frame, so each expected
  // edge lies one frame thickness beyond the limit.
  int fx = GetSystemMetrics(SM_CXSIZEFRAME), fy = GetSystemMetrics(SM_CYSIZEFRAME);
  // In the last case the left edge is dragged to -800 while the right one stays at 200 + fx. A
  // maximum width of 250 puts the content's left at 200 - 250 = -50, and the frame makes it -50 -
  // fx. The edge that is not dragged must not move.
  const ClampCase cases[] = {
      {{}, WMSZ_BOTTOMRIGHT, {-fx, -30, 900, 700}, {-fx, -30, 900, 700}},
      {{50, 80, 150, 250}, WMSZ_BOTTOMRIGHT, {-fx, -30, 900, 700}, {-fx, -30, 250 + fx, 150 + fy}},
      {{50, 80, 150, 250}, WMSZ_BOTTOMRIGHT, {-fx, -30, 10, 10}, {-fx, -30, 80 + fx, 50 + fy}},
      // A zero maximum under a larger minimum holds the minimum.
      {{50, 80, 0, 0}, WMSZ_BOTTOMRIGHT, {-fx, -30, 900, 700}, {-fx, -30, 80 + fx, 50 + fy}},
      {{50, 80, 150, 250}, WMSZ_LEFT, {-800, -30, 200 + fx, 120 + fy},
       {200 + fx - 2 * fx - 250, -30, 200 + fx, 120 + fy}},
  };
  for (const ClampCase& c : cases) {
    pane->limits = c.limits;
    RECT drag = c.drag;
    OffsetRect(&drag, client.left, client.top);
    ClampSizingRect(pane.get(), c.edge, &drag);
    OffsetRect(&drag, -client.left, -client.top);
    EXPECT_EQ(drag.left, c.expected.left) << c.edge;
    EXPECT_EQ(drag.right, c.expected.right) << c.edge;
    EXPECT_EQ(drag.bottom, c.expected.bottom) << c.edge;
  }
}

TEST_F(WindowMessageHandlerTest, EndOfSizeMoveResizesToTheNearestLimit) {
  Open<RecordingWindowPane> pane(0, ContentRect(100, 100, 200, 120),
                                 WindowFrameFlags{true, true, false, false});
  HWND window = pane->Window();
  // Imitates a user's drag by bracketing a size change with the messages that start and end it.
  // Only the difference from the current content size is added to the outer size, so the frame's
  // thickness need not be known: going from 200 to 300 widens the window by 100.
  auto dragTo = [&](int width, int height) {
    SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
    RECT frame;
    GetWindowRect(window, &frame);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + width - pane->Width(),
                 frame.bottom - frame.top + height - pane->Height(), SWP_NOMOVE | SWP_NOZORDER);
    SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);
  };
  dragTo(300, 160);
  EXPECT_EQ(pane->events, (Events{"Resizing", "Resized"}));
  EXPECT_EQ(pane->Width(), 300);

  pane->Clear();
  // Minimum height 100 and minimum width 220, with both maxima zero. The minimum then acts as the
  // maximum too, so a drag to 400 by 200 ends at 220 by 100.
  pane->limits = {100, 220, 0, 0};
  dragTo(400, 200);
  EXPECT_EQ(pane->Width(), 220);
  EXPECT_EQ(pane->Height(), 100);
  // Once pending bounds are applied, the pane's stored bounds must agree with the corrected window
  // instead of bringing the dragged size back.
  pane->ApplyPendingBounds();
  EXPECT_EQ(pane->GetContentBounds().Width(), 220);
  EXPECT_EQ(pane->GetContentBounds().Height(), 100);
  // The correction at the end of the drag adds no events of its own.
  EXPECT_EQ(pane->events, (Events{"Resizing", "Resized"}));
}

TEST_F(WindowMessageHandlerTest, ContextMenuKeyOpensAtTheFocusedWindow) {
  Open<RecordingWindowPane> pane(0, ContentRect(100, 100, 200, 120));
  auto* child = new TestPane(pane.get(), ContentRect(30, 20, 50, 40), kPaneClass);
  SetFocus(child->Window());
  if (GetFocus() != child->Window()) GTEST_SKIP() << "the focus cannot be set on this display";
  // Both coordinates at -1 are how Windows marks a context menu opened from the keyboard. There is
  // no pointer position to use, so the event carries the focused child's corner, 30 20.
  SendMessageW(pane->Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pane->Window()),
               MAKELPARAM(-1, -1));
  EXPECT_EQ(pane->events, Events{"ContextualMenu 30 20"});
}

TEST_F(WindowMessageHandlerTest, ModalWindowEatsClicksOnTheOthers) {
  Open<RecordingWindowPane> document(0, ContentRect(100, 100, 200, 120));
  Open<RecordingWindowPane> modal(3, ContentRect(150, 150, 100, 80));
  ApplyAllPendingBounds();
  // This answer both refuses the activation and discards the click, so the document behind the
  // modal window never sees it.
  EXPECT_EQ(SendMessageW(document->Window(), WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATEANDEAT);
  EXPECT_NE(SendMessageW(modal->Window(), WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATEANDEAT);
  // Hiding is enough: a modal window that is not visible must no longer block the others, even
  // though it still exists.
  ShowWindow(modal->Window(), SW_HIDE);
  EXPECT_NE(SendMessageW(document->Window(), WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATEANDEAT);
}

}  // namespace
