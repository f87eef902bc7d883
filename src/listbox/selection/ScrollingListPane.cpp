/*
 * Lays out a list's own scroll bars and turns their values into scrolling: rows for the vertical
 * bar, pixels for the horizontal one. The rectangles for rows, header and bars all derive from
 * Bounds() less the insets, the header and whichever bars take room. With a vertical bar in place,
 * SetScrollPosition sets the bar's value, and scrollPosition_ follows when the bar's notification
 * reaches BarValueChanged. Each bar takes room from the other, so showing or hiding one moves the
 * other and updates its range. Range updates after added rows can wait for the message loop, so
 * code that reads the vertical bar calls CatchUpVerticalBar first.
 */
#include "listbox/selection/ScrollingListPane.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "graphics/port/GraphicsPort.h"

namespace {

// Stops UpdateScrollBars from re-entering itself. One flag serves all lists, so it must be cleared
// again before that function ends.
bool gUpdatingHorizontalBar = false;  // the bars' own notifications come back here

constexpr int32_t kDragEdge = 3;  // pixels from the top and bottom that scroll a drag

bool Shown(SubPane* bar) { return bar && bar->VisibleFlag(); }

void ShowBar(ScrollerPane* bar, bool show) { bar->SetVisible(show); }

// Posted to a list's window when something waits for its loop to turn.
UINT LoopReminder() {
  // Registered once per process; the static keeps the number for later comparisons.
  static UINT message = RegisterWindowMessageW(L"QVListLoopReminder");
  return message;
}

}  // namespace

ScrollingListPane::ScrollingListPane(SubPane* parent, int32_t panelIndex, PackedPoint topLeft,
                                     PackedPoint bottomRight)
    : ListColumnPane(parent, panelIndex, topLeft, bottomRight), scrollBarWidth_(GetSystemMetrics(SM_CXHSCROLL)) {}

// One listener serves both bars; BarValueChanged tells them apart by pointer, so a bar already
// dropped matches neither and scrolls nothing.
void ScrollingListPane::BarListener::ValueChanged(SubPane* bar, int32_t previous, int32_t value) {
  list_->BarValueChanged(bar, previous, value);
}

// With auto-hide off, a wanted bar keeps its strip reserved even while it is not showing; with
// auto-hide on, the strip follows the bar's visible flag.
bool ScrollingListPane::HorizontalBarTakesRoom() {
  return wantsHorizontal_ && (!autoHide_ || Shown(horizontalBar_));
}

bool ScrollingListPane::HasVerticalScrollBar() {
  if (!wantsVertical_) return false;
  return !autoHide_ || Shown(verticalBar_);
}

void ScrollingListPane::InsetRect(Rect16* rect, bool applyInsets, bool belowHeader) {
  if (applyInsets) {
    rect->top = static_cast<int16_t>(rect->top + InsetTop());
    rect->left = static_cast<int16_t>(rect->left + InsetLeft());
    rect->bottom = static_cast<int16_t>(rect->bottom - InsetBottom());
    rect->right = static_cast<int16_t>(rect->right - InsetRight());
  }
  // The rows start at the pixel where GetHeaderRect ends: a header height of 20 puts both at the
  // inset top + 19. Change the - 1 in both places or in neither.
  if (belowHeader && HeaderVisible()) rect->top = static_cast<int16_t>(rect->top + HeaderHeight() - 1);
}

void ScrollingListPane::GetListRect(Rect16* rect) {
  *rect = Bounds();
  InsetRect(rect, true, true);
  if (HorizontalBarTakesRoom()) rect->bottom = static_cast<int16_t>(rect->bottom - scrollBarWidth_);
  if (HasVerticalScrollBar()) rect->right = static_cast<int16_t>(rect->right - scrollBarWidth_);
}

// Empty while the header is hidden. The bars are not subtracted, so the header also spans the
// strip above the vertical bar.
void ScrollingListPane::GetHeaderRect(Rect16* rect) {
  *rect = Rect16{};
  if (!HeaderVisible()) return;
  *rect = Bounds();
  InsetRect(rect, true, false);
  rect->bottom = static_cast<int16_t>(rect->top + HeaderHeight() - 1);
}

int32_t ScrollingListPane::TotalColumnsWidth() {
  int32_t total = 0;
  for (int32_t c = 0; c < ColumnCount() && c < kMaxColumns; ++c) total += Record(c).width;
  return total;
}

// Measured once and kept until InvalidateRowHeight. If no port can be had the height is 0, which
// the row counts below replace with 12 before dividing.
int32_t ScrollingListPane::RowHeight() {
  if (rowHeightValid_) return textRowHeight_;
  std::unique_ptr<GraphicsPort> port(NewGraphicsPort());
  textRowHeight_ = 0;
  if (port) {
    port->SetTextSize(TextSize());
    port->SetTextUnit(TextUnit());
    textRowHeight_ = std::max(port->TextHeight(), 0);
  }
  rowHeightValid_ = true;
  return textRowHeight_;
}

void ScrollingListPane::SetTextSize(float size) {
  ListColumnPane::SetTextSize(size);
  InvalidateRowHeight();
}

void ScrollingListPane::SetTextUnit(uint8_t unit) {
  ListColumnPane::SetTextUnit(unit);
  InvalidateRowHeight();
}

// Partial rows are dropped: 205 pixels at a row height of 20 give 10 rows, and 9 once a 17-pixel
// horizontal bar leaves 188.
int32_t ScrollingListPane::VisibleRowCount() {
  Rect16 rect = Bounds();
  InsetRect(&rect, true, true);
  int32_t height = rect.Height() - (HorizontalBarTakesRoom() ? scrollBarWidth_ : 0);
  int32_t rowHeight = RowHeight();
  return height / (rowHeight > 0 ? rowHeight : 12);
}

// Not limited by RowCount, so a short list yields an index past its last row: 205 pixels, rows of
// 20 and position 5 give 14.
int32_t ScrollingListPane::LastVisibleRow() {
  Rect16 rect = Bounds();
  InsetRect(&rect, true, true);
  int32_t rowHeight = RowHeight();
  return rect.Height() / (rowHeight > 0 ? rowHeight : 12) + scrollPosition_ - 1;
}

void ScrollingListPane::SetScrollPosition(int32_t row) {
  if (verticalBar_) {
    // The range is brought up to date first, so that the new value meets the current maximum and
    // not one still waiting for the loop.
    UpdateVerticalScrollBar();
    verticalBar_->SetValue(row);
    return;
  }
  int32_t old = scrollPosition_;
  scrollPosition_ = row;
  Rect16 list{};
  GetListRect(&list);
  InvalidateRect(&list, false);
  // Pixels are negative when moving down the list: from row 3 to row 5 at a height of 20 reports
  // -40.
  Scrolled(RowHeight() * (old - row));
}

void ScrollingListPane::BarValueChanged(SubPane* bar, int32_t previous, int32_t value) {
  if (previous == value) return;
  // Brackets the whole change, so both calls must stay paired around whatever is added between
  // them.
  SetCursorRowDuringScroll(true);
  if (bar == verticalBar_) {
    scrollPosition_ = value;
    Rect16 list{};
    GetListRect(&list);
    InvalidateRect(&list, false);
    Scrolled(RowHeight() * (previous - value));
    // The old value may have been holding the maximum up; now that it has moved, the maximum can
    // shrink towards the real end.
    UpdateVerticalScrollBar();
  } else if (bar == horizontalBar_) {
    SetHorizontalScroll(value);
  }
  SetCursorRowDuringScroll(false);
}

// The list stays where it is while its bar's value lies past the new end.
void ScrollingListPane::UpdateVerticalScrollBar() {
  barRangeDue_ = false;
  if (!verticalBar_) return;
  int32_t visible = VisibleRowCount();
  int32_t rows = RowCount();
  int32_t maximum = rows - visible;
  int32_t value = verticalBar_->GetValue();
  // With 95 rows, 10 visible and a value of 90, the maximum stays 90 instead of 85. With 50 rows
  // the value lies past every row, so the maximum becomes 40. A held value above 0 also keeps the
  // bar shown when the rows would fit.
  if (value < rows && value > maximum) maximum = value;
  bool wasShown = Shown(verticalBar_);
  if (maximum > 0) {
    verticalBar_->SetMaximum(maximum);
    if (autoHide_ && !wasShown) ShowBar(verticalBar_, true);
  } else {
    if (autoHide_ && wasShown) ShowBar(verticalBar_, false);
    if (!autoHide_ && !wasShown) ShowBar(verticalBar_, true);
    verticalBar_->SetMaximum(0);
  }
  // The bar's appearing or going changes the width left for cells, so column widths, drawn cells
  // and the horizontal bar must all follow. When UpdateScrollBars itself led here, its guard makes
  // the nested call return at once.
  if (wasShown != Shown(verticalBar_)) {
    ComputeColumnWidths();
    InvalidateCell(-1, -1);
    DiscardOffscreenBuffer();
    if (horizontalBar_) {
      horizontalBar_->SetBounds(HorizontalBarRect(), true);
      UpdateScrollBars();
    }
  }
  // A page leaves one row of the previous page in view: 10 visible rows step by 9, and the step is
  // at least 1.
  verticalBar_->SetPageStep(visible > 1 ? visible - 1 : 1);
}

// A shown bar stays shown when the rows overflow the list, whatever its value.
void ScrollingListPane::RowAddedToVerticalBar() {
  if (!verticalBar_) return;
  bool staysShown = Shown(verticalBar_) && (!autoHide_ || RowCount() > VisibleRowCount());
  if (!staysShown) {
    UpdateVerticalScrollBar();
    return;
  }
  // Further rows added before the update find it already due, so a long run of insertions can
  // share a single range update.
  if (barRangeDue_) return;
  barRangeDue_ = true;
  RemindLoop();
}

void ScrollingListPane::RemindLoop() {
  // Keeps one reminder at most in the queue. The result of the post is stored, so after a failed
  // post the next request tries again.
  if (!reminded_ && Window()) reminded_ = PostMessageW(Window(), LoopReminder(), 0, 0);
}

void ScrollingListPane::LoopTurned() { CatchUpVerticalBar(); }

void ScrollingListPane::CatchUpVerticalBar() {
  if (barRangeDue_ && !Closing()) UpdateVerticalScrollBar();
}

bool ScrollingListPane::PreTranslateMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            LRESULT* result) {
  LoopTurned();
  if (message != LoopReminder())
    return ListColumnPane::PreTranslateMessage(window, message, wParam, lParam, result);
  // The reminder has left the queue, so RemindLoop may post a new one.
  reminded_ = false;
  *result = 0;
  return true;
}

void ScrollingListPane::UpdateScrollBars() {
  if (!horizontalBar_ || gUpdatingHorizontalBar) return;
  gUpdatingHorizontalBar = true;
  horizontalBar_->SetMinimum(0);
  // In pixels: a width of 300, a left inset of 2 and a 17-pixel vertical bar leave 279. Columns
  // totalling 400 then give an excess of 121, which becomes the maximum, and a page step of 259.
  int32_t width = Width() - 2 * InsetLeft() - (HasVerticalScrollBar() ? ScrollBarWidth() : 0);
  horizontalBar_->SetPageStep(std::max(width - 20, 1));
  int32_t excess = TotalColumnsWidth() - width;
  bool wasShown = Shown(horizontalBar_);
  if (excess > 0 && !wasShown) ShowBar(horizontalBar_, true);
  if (excess <= 0 && autoHide_ && wasShown) ShowBar(horizontalBar_, false);
  if (excess <= 0 && !autoHide_ && !wasShown) ShowBar(horizontalBar_, true);
  // The rows gain or lose a strip of height here, so the vertical bar is resized before its range
  // is worked out from the new visible count.
  if (wasShown != Shown(horizontalBar_) && verticalBar_) {
    verticalBar_->SetBounds(VerticalBarRect(), true);
    UpdateVerticalScrollBar();
  }
  horizontalBar_->SetMaximum(std::max(excess, 0));
  gUpdatingHorizontalBar = false;
}

// Starts below the header and stops above the horizontal bar, leaving the corner between the two
// bars free.
Rect16 ScrollingListPane::VerticalBarRect() {
  Rect16 rect = Bounds();
  InsetRect(&rect, true, true);
  rect.left = static_cast<int16_t>(rect.right - scrollBarWidth_);
  if (HorizontalBarTakesRoom()) rect.bottom = static_cast<int16_t>(rect.bottom - scrollBarWidth_);
  rect.bottom = static_cast<int16_t>(rect.bottom - scrollBarOffset_);
  return rect;
}

Rect16 ScrollingListPane::HorizontalBarRect() {
  Rect16 rect = Bounds();
  InsetRect(&rect, true, false);
  rect.top = static_cast<int16_t>(rect.bottom - scrollBarWidth_);
  if (HasVerticalScrollBar()) rect.right = static_cast<int16_t>(rect.right - scrollBarWidth_);
  rect.right = static_cast<int16_t>(rect.right - scrollBarOffset_);
  return rect;
}

void ScrollingListPane::ShowVerticalScrollBar() {
  // The wish is stored before any layout, because the room calculations read it.
  wantsVertical_ = true;
  if (!verticalBar_) {
    Rect16 r = VerticalBarRect();
    verticalBar_ = NewVerticalScrollBarPane(&listener_, this, false, PanelIndex(), true, PackPoint(r.top, r.left),
                                            PackPoint(r.bottom, r.right));
    if (!verticalBar_) return;
    verticalBar_->SetTabStop(false);
    verticalBar_->SetEnabled(EnabledFlag(), false);
  }
  UpdateVerticalScrollBar();
  UpdateScrollBars();
}

void ScrollingListPane::ShowHorizontalScrollBar() {
  wantsHorizontal_ = true;
  if (!horizontalBar_) {
    Rect16 r = HorizontalBarRect();
    horizontalBar_ = NewHorizontalScrollBarPane(&listener_, this, false, PanelIndex(), true,
                                                PackPoint(r.top, r.left), PackPoint(r.bottom, r.right));
    if (!horizontalBar_) return;
    horizontalBar_->SetTabStop(false);
    horizontalBar_->SetEnabled(EnabledFlag(), false);
    // The horizontal value counts pixels, so a line step is 16 pixels; the vertical bar's value
    // counts rows.
    horizontalBar_->SetLineStep(16);
  }
  UpdateVerticalScrollBar();
  UpdateScrollBars();
}

void ScrollingListPane::DropVerticalScrollBar() {
  wantsVertical_ = false;
  barRangeDue_ = false;
  ScrollerPane* bar = verticalBar_;
  // The member is cleared before Close, so anything the closing sets off finds no bar to use.
  verticalBar_ = nullptr;
  if (bar) bar->Close();
}

void ScrollingListPane::DropHorizontalScrollBar() {
  wantsHorizontal_ = false;
  ScrollerPane* bar = horizontalBar_;
  horizontalBar_ = nullptr;
  if (bar) bar->Close();
}

void ScrollingListPane::PlaceScrollBars(bool repaint) {
  if (verticalBar_) verticalBar_->SetBounds(VerticalBarRect(), repaint);
  if (horizontalBar_) horizontalBar_->SetBounds(HorizontalBarRect(), repaint);
}

void ScrollingListPane::SetBounds(const Rect16& rect, bool repaint) {
  // The new bounds must be stored first, since the bar rectangles and visible counts are computed
  // from them.
  ListColumnPane::SetBounds(rect, repaint);
  PlaceScrollBars(repaint);
  UpdateVerticalScrollBar();
  UpdateScrollBars();
}

void ScrollingListPane::SetVisible(bool visible) {
  ListColumnPane::SetVisible(visible);
  if (visible) HideUnneededBars();
}

// Showing the list shows its bars too; those auto-hidden are hidden again.
void ScrollingListPane::HideUnneededBars() {
  if (!autoHide_ || !IsVisible()) return;
  UpdateVerticalScrollBar();
  UpdateScrollBars();
}

// The wheel goes to the vertical bar.
bool ScrollingListPane::MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  CatchUpVerticalBar();
  return verticalBar_ ? verticalBar_->MouseWheel(x, y, deltaX, deltaY) : false;
}

bool ScrollingListPane::DragOver(int32_t x, int32_t y, RuntimeObject* dragItem) {
  // Scrolling comes first, so the base class answers for the rows as they stand after the scroll.
  if (ScrollsAtDragEdges()) ScrollAtDragEdge(y);
  return ListColumnPane::DragOver(x, y, dragItem);
}

// The drag's y is in the pane's own coordinates, so its bottom is its height.
void ScrollingListPane::ScrollAtDragEdge(int32_t y) {
  CatchUpVerticalBar();
  if (!verticalBar_ || !HasVerticalScrollBar()) return;
  int32_t value = verticalBar_->GetValue(), step = verticalBar_->GetLineStep();
  // One line step per call, limited to the range: a value of 1 with a step of 3 goes to 0. In a
  // pane 200 high, y up to 3 scrolls up and y from 197 scrolls down.
  if (y <= kDragEdge && value > 0)
    verticalBar_->SetValue(std::max(value - step, 0));
  else if (y >= Bounds().Height() - kDragEdge && value < verticalBar_->GetMaximum())
    verticalBar_->SetValue(std::min(value + step, verticalBar_->GetMaximum()));
}
