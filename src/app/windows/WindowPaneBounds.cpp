/*
 * Keeps a window's content bounds in step with its native window. MoveContentTo and ResizeContent
 * only record a request in requested_ and its pending flags; ApplyAllPendingBounds later walks the
 * window panes, moves each native window and fires Moved and Resized. Content bounds leave out the
 * toolbar band, while the native calls take the whole frame, so the code keeps converting between
 * the two.
 */
#include "app/messages/WindowMessageHandler.h"
#include "app/panes/PaneHold.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"

namespace {

Rect16 RectOf(const RECT& rect) { return MakeRect16(rect.top, rect.left, rect.bottom, rect.right); }

// Shuts the size gate for the life of the object, so that the window's own
// WM_MOVE and WM_SIZE report nothing while a request is applied.
class ClosedSizeGate {
 public:
  ClosedSizeGate() : wasOpen_(SizeGateOpen()) { SetSizeGate(false); }
  ~ClosedSizeGate() { SetSizeGate(wasOpen_); }

 private:
  bool wasOpen_;
};

// A closing window moves no more.
void ApplyPendingBoundsHeld(WindowPane* pane) {
  PaneHold hold(pane);
  if (!hold.Locked()) return;
  pane->ApplyPendingBounds();
  pane->ApplyPendingShow();
}

}  // namespace

bool FullWindowDragging() {
  BOOL on = FALSE;
  return SystemParametersInfoA(SPI_GETDRAGFULLWINDOWS, 0, &on, 0) && on;
}

Rect16 WindowPane::GetContentBounds() {
  RECT client = {};
  GetClientRect(Window(), &client);
  MapWindowPoints(Window(), CoordinateParent(), reinterpret_cast<POINT*>(&client), 2);
  client.top += BandHeight();
  return RectOf(client);
}

void WindowPane::SyncBoundsFromWindow() {
  requested_ = GetContentBounds();
  // The stored bounds hold the size alone, with the origin at 0,0; the position is kept in
  // requested_.
  StoreBounds(MakeRect16(0, 0, requested_.Height(), requested_.Width()));
}

void WindowPane::BeginRequest(bool keepSize) {
  // Requests made before the next pass build on each other: a move followed by a resize changes
  // the same requested_ instead of starting again from the window.
  if (movePending_ || resizePending_) return;
  Rect16 content = GetContentBounds();
  requested_ = keepSize ? MakeRect16(content.top, content.left, content.top + Height(),
                                     content.left + Width())
                        : content;
}

void WindowPane::MoveContentTo(int32_t left, int32_t top, bool notify) {
  BeginRequest(true);
  requested_ = MakeRect16(top, left, top + requested_.Height(), left + requested_.Width());
  movePending_ = true;
  if (notify) moveNotify_ = true;
}

void WindowPane::ResizeContent(int32_t width, int32_t height, bool notify) {
  BeginRequest(false);
  requested_ = MakeRect16(requested_.top, requested_.left, requested_.top + height,
                          requested_.left + width);
  // The new size is stored at once, before the native window has it.
  StoreBounds(MakeRect16(0, 0, height, width));
  resizePending_ = true;
  if (notify) resizeNotify_ = true;
}

void WindowPane::MoveFrame(int32_t left, int32_t top, int32_t width, int32_t height) {
  // Takes effect immediately and leaves requested_ and the pending flags alone, unlike
  // MoveContentTo.
  MoveWindow(GetNativeHandle(), left, top, width, height, TRUE);
}

void WindowPane::GetFrame(int32_t* left, int32_t* top, int32_t* width, int32_t* height) {
  RECT frame = {};
  GetWindowRect(Window(), &frame);
  MapWindowPoints(nullptr, CoordinateParent(), reinterpret_cast<POINT*>(&frame), 2);
  *left = frame.left;
  *top = frame.top;
  *width = frame.right - frame.left;
  *height = frame.bottom - frame.top;
}

void WindowPane::Resizing(PackedPoint, PackedPoint) {
  // Without full-window dragging, nothing is fired from here while the size is dragged.
  if (FullWindowDragging()) Resized();
}

void WindowPane::ApplyPendingBounds() {
  // Read before the flags are cleared: a difference found with no request pending came from
  // outside the program's requests, and is reported even without a notify flag.
  bool nothingPending = !movePending_ && !resizePending_;
  Rect16 current = GetContentBounds();
  bool moved = requested_.top != current.top || requested_.left != current.left;
  bool resized = requested_.Width() != current.Width() || requested_.Height() != current.Height();
  if ((moved && movePending_) || (resized && resizePending_)) {
    RECT frame = {};
    GetWindowRect(Window(), &frame);
    MapWindowPoints(nullptr, CoordinateParent(), reinterpret_cast<POINT*>(&frame), 2);
    // Each frame edge shifts as far as its content edge, so borders, title bar and band keep their
    // size. With content left going from 100 to 150, a frame left of 92 becomes 142.
    frame.left += requested_.left - current.left;
    frame.top += requested_.top - current.top;
    frame.right += requested_.right - current.right;
    frame.bottom += requested_.bottom - current.bottom;
    {
      ClosedSizeGate gate;
      MoveWindow(Window(), frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, TRUE);
    }
    // The shut gate kept the window's own reports out, so read where it went.
    current = GetContentBounds();
    StoreBounds(MakeRect16(0, 0, current.Height(), current.Width()));
  }
  if (moved || resized) requested_ = current;
  movePending_ = resizePending_ = false;
  if (moved && (moveNotify_ || nothingPending)) {
    // Cleared before the handler runs, so that a move which the handler itself requests with
    // notify is not lost.
    moveNotify_ = false;
    Moved();
  }
  if (resized && (resizeNotify_ || nothingPending)) {
    resizeNotify_ = false;
    Resized();
  }
}

void WindowPane::ApplyPendingShow() {
  if (onScreen_ && !Closing() && !IsWindowVisible(Window())) ::ShowWindow(Window(), SW_SHOW);
}

void ApplyAllPendingBounds() {
  for (WindowPane* pane = WindowPaneListHead(); pane;) {
    // A handler may close and destroy this pane or the next one.
    PaneWatch next;
    PaneWatchLink(&next, pane->NextWindowPane());
    ApplyPendingBoundsHeld(pane);
    PaneWatchUnlink(&next);
    // Taken from the watch and not from the pane just handled, which may be gone by now.
    pane = static_cast<WindowPane*>(next.pane);
  }
}

void WindowPane::LayoutWindowToolbars() {
  int32_t band = 0;
  for (int32_t i = 0; i < toolbars_.Count(); ++i)
    if (toolbars_.At(i)->VisibleFlag()) band += toolbars_.At(i)->Height();
  if (band == bandHeight_) return;
  int32_t growth = band - bandHeight_;
  bandHeight_ = band;
  // Pending bounds were worked out with the old band height, so they are dropped.
  movePending_ = resizePending_ = false;
  RECT frame = {};
  GetWindowRect(Window(), &frame);
  // The frame grows by the band's change, so the content keeps its height: a band going from 0 to
  // 40 turns a 300-high frame into 340.
  SetWindowPos(Window(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + growth,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  MoveChildrenBelowBand();
}

void WindowPane::MoveChildrenBelowBand() {
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* child = Children().At(i);
    if (!child->Window()) continue;
    RECT rect = child->NativeParentRect(child->Bounds());
    MoveWindow(child->Window(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               FALSE);
  }
}
