/*
 * Handles selection, scrolling and hit testing for a list of equally high rows. The provider gets
 * the first say on clicks, and the listener hears SelectionChanging before a change and
 * SelectionChanged after it. A mouse press counts as one change: MouseDown announces it and raises
 * selectionChangeDepth_, drags then alter the selection unannounced, and EndPress lowers the depth
 * and reports the result. Keys become a plan, made from a snapshot of the list's state and carried
 * out by CarryOut. Row inserts and removals must be reported here, since rowCount_ bounds what can
 * be selected.
 */
#include "listbox/selection/NuListboxPane.h"

#include <windows.h>

#include <algorithm>

#include "app/loop/Focus.h"
#include "core/exceptions/Assert.h"

namespace {

bool ButtonStillDown() { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) || (GetAsyncKeyState(VK_RBUTTON) & 0x8000); }

}  // namespace

NuListboxPane::NuListboxPane(NuListboxListener* listener, NuListboxProvider* provider, SubPane* parent,
                             int32_t panelIndex, int32_t selectionType, PackedPoint topLeft, PackedPoint bottomRight)
    : ScrollingListPane(parent, panelIndex, topLeft, bottomRight),
      provider_(provider),
      selectionType_(selectionType),
      listener_(listener) {
  QV_CHECK_TEXT(provider_, "mProvider");
  clickTracker_.x = clickTracker_.y = -1;
  clickTracker_.maxDx = GetSystemMetrics(SM_CXDOUBLECLK);
  clickTracker_.maxDy = GetSystemMetrics(SM_CYDOUBLECLK);
  ComputeColumnPositions();
}

// Silent while a press is under way, so that the listener gets one pair of calls for the whole of
// it.
void NuListboxPane::Changing() {
  if (listener_ && selectionChangeDepth_ == 0) listener_->SelectionChanging(this);
}

void NuListboxPane::Changed() {
  if (listener_ && selectionChangeDepth_ == 0) listener_->SelectionChanged(this);
}

// Rows are redrawn before the clear, as the ranges naming them are gone afterwards. The listener
// is not called; that is left to the caller.
void NuListboxPane::NuListboxDeselectAll() {
  if (!suppressRedraw_)
    for (const SelectionRange& range : selection_.Ranges())
      for (int32_t r = 0; r < range.count; ++r) InvalidateRow(range.first + r);
  selection_.Clear();
}

// A row outside the list, such as -1, clears the selection. The listener is called even if the
// same row is chosen again.
void NuListboxPane::NuListboxSelectRow(int32_t row, bool scrollIntoView) {
  bool some = row >= 0 && row < rowCount_;
  Changing();
  NuListboxDeselectAll();
  if (some) {
    selection_.SelectOnly(row, 1);
    if (!suppressRedraw_) {
      InvalidateRow(row);
      if (scrollIntoView) ScrollRowIntoView(row);
    }
  }
  Changed();
}

void NuListboxPane::SelectSilently(int32_t row) {
  NuListboxDeselectAll();
  if (row < 0 || row >= rowCount_) return;
  selection_.SelectOnly(row, 1);
  if (suppressRedraw_) return;
  InvalidateRow(row);
  ScrollRowIntoView(row);
}

void NuListboxPane::SetRowSelected(int32_t row, bool selected) {
  // A row already in the wanted state causes no events, so setting a range again stays quiet.
  if (row < 0 || row >= rowCount_ || selection_.Contains(row) == selected) return;
  Changing();
  if (selected)
    selection_.Add(row, Multiple());
  else
    selection_.Remove(row, Multiple());
  InvalidateRow(row);
  Changed();
}

void NuListboxPane::SelectRange(int32_t row1, int32_t row2) {
  bool valid1 = row1 >= 0 && row1 < rowCount_, valid2 = row2 >= 0 && row2 < rowCount_;
  if (valid1 && valid2) {
    for (int32_t r = std::min(row1, row2); r <= std::max(row1, row2); ++r) SetRowSelected(r, true);
  } else {
    // With one end outside the list, only the other row is selected; with both outside,
    // SetRowSelected ignores the call.
    SetRowSelected(valid1 ? row1 : row2, true);
  }
}

void NuListboxPane::SelectAll() {
  if (!Multiple() || selection_.IsOnly(0, rowCount_)) return;
  Changing();
  selection_.SelectOnly(0, rowCount_);
  InvalidateCell(-1, -1);
  Changed();
}

void NuListboxPane::RowInserted(int32_t row) {
  // Counted first, so that the layout and scroll bar updates see the new length.
  ++rowCount_;
  selection_.RowInserted(row);
  RowLayoutChanged(row);
  RowAddedToVerticalBar();
}

// Removing selected rows is one selection change, whatever the depth of the
// change under way.
void NuListboxPane::RowsRemoved(int32_t row, int32_t count) {
  if (count <= 0) return;
  // Worked out on a copy, so that the listener, called before the change, still sees the old
  // selection.
  SelectionRanges before = selection_;
  bool removedSelected = before.RowsRemoved(row, count);
  if (removedSelected && listener_) listener_->SelectionChanging(this);
  selection_ = before;
  rowCount_ = std::max(rowCount_ - count, 0);
  RowLayoutChanged(row);
  UpdateVerticalScrollBar();
  if (removedSelected) Changed();
}

bool NuListboxPane::HitTestRow(int32_t x, int32_t y, int32_t* row, int32_t* xInRow, int32_t* yInRow) {
  Rect16 list{};
  GetListRect(&list);
  int32_t height = RowHeight();
  if (height <= 0 || x < list.left || x >= list.right || y < list.top || y >= list.bottom) return false;
  // With height 20, scroll position 5 and y 45 below the top, hit is 7 and yInRow 5.
  int32_t hit = ScrollPosition() + (y - list.top) / height;
  if (hit >= rowCount_) return false;
  *row = hit;
  *xInRow = x - list.left;
  *yInRow = y - list.top - (hit - ScrollPosition()) * height;
  return true;
}

bool NuListboxPane::RowRect(int32_t row, Rect16* rect) {
  Rect16 list{};
  GetListRect(&list);
  int32_t height = RowHeight();
  int32_t top = list.top + (row - ScrollPosition()) * height;
  *rect = Rect16{static_cast<int16_t>(top), list.left, static_cast<int16_t>(std::min<int32_t>(top + height, list.bottom)),
                 list.right};
  return row >= ScrollPosition() && top < list.bottom;
}

void NuListboxPane::ScrollRowIntoView(int32_t row) {
  UpdateVerticalScrollBar();
  int32_t top = ScrollPosition();
  int32_t target = row;
  if (row >= top) {
    Rect16 list{};
    GetListRect(&list);
    int32_t height = std::max(RowHeight(), 1);
    int32_t room = list.Height() - height;
    // Walks back from row to the smallest scroll position that still shows it in full: a list 100
    // high with rows of 20 and row 10 gives 6. If the list is already at or past that position, it
    // stays put.
    while (target > 0 && room >= height) {
      --target;
      room -= height;
    }
    if (target <= top) return;
  }
  SetScrollPosition(target);
}

void NuListboxPane::Scrolled(int32_t pixels) {
  if (listener_) listener_->Scrolled(this, pixels);
}

void NuListboxPane::SetCursorRowDuringScroll(bool scrolling) {
  // One value for all lists: a call with true must be followed by its call with false before
  // another list makes one.
  static int32_t saved = 0;
  if (scrolling) {
    saved = cursorRow_;
    cursorRow_ = -1;
  } else {
    cursorRow_ = saved;
  }
}

void NuListboxPane::SelectOnRow(int32_t row, uint16_t modifiers) {
  bool multi = Multiple() && SelectedCount() > 0;
  bool control = (modifiers & kListModifierControl) != 0, shift = (modifiers & kListModifierShift) != 0;
  // Adds the rows from the last click to this one and keeps the rest selected; the anchor stays.
  if (multi && control && shift) {
    SelectRange(lastClickRow_, row);
    lastClickRow_ = row;
    return;
  }
  cursorRow_ = -1;
  if (multi && control) {
    // The last selected row cannot be toggled off where a selection is required. clickDeselected_
    // makes a following drag deselect too.
    bool select = requiresSelection_ && SelectedCount() <= 1 ? true : !selection_.Contains(row);
    clickDeselected_ = !select;
    SetRowSelected(row, select);
  } else if (multi && shift) {
    // A plain click sets the anchor and this branch leaves it, so after a click on 4, Shift clicks
    // on 7 and then 2 give 4-7 and then 2-4.
    int32_t anchor = anchorRow_;
    NuListboxDeselectAll();
    SelectRange(anchor, row);
  } else {
    anchorRow_ = row;
    NuListboxSelectRow(row, false);
  }
  cursorRow_ = lastClickRow_ = row;
}

bool NuListboxPane::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  Rect16 list{};
  GetListRect(&list);
  if (!IsEnabled()) return true;
  UpdateDoubleClickTracker(&clickTracker_, x, y, 0);
  clickDeselected_ = false;
  if (x < list.left || x >= list.right || y < list.top || y >= list.bottom) {
    provider_->MouseDownOutsideRows(x, y, modifiers);
    return true;
  }
  if (AcceptsFocus()) SetWindowFocusPane(this);
  int32_t row = -1, xInRow = 0, yInRow = 0;
  bool raised = false;
  if (HitTestRow(x, y, &row, &xInRow, &yInRow)) {
    bool sameRow = row == lastClickRow_;
    if (provider_->MouseDownOnRow(row, xInRow, yInRow, modifiers)) return true;
    if (clickTracker_.isDouble && sameRow && !movedSinceMouseDown_) {
      if (listener_) listener_->DoubleClicked(this);
      return true;
    }
    // Announced while the depth still lets it through, then raised: the calls nested in
    // SelectOnRow and later drags stay silent until EndPress.
    Changing();
    ++selectionChangeDepth_;
    raised = true;
    SelectOnRow(row, modifiers);
  } else if (!requiresSelection_) {
    lastClickRow_ = -1;
    Changing();
    ++selectionChangeDepth_;
    raised = true;
    NuListboxSelectRow(-1, true);
  }
  movedSinceMouseDown_ = false;
  // The button may be up again by the time the handlers return; the press then ends at once
  // instead of waiting for MouseUp.
  if (raised && ButtonStillDown()) {
    pressHeld_ = true;
    SetMouseCapturePane(this);
    return true;
  }
  if (raised) EndPress();
  return true;
}

void NuListboxPane::EndPress() {
  // Lowered first, or Changed would stay silent.
  if (selectionChangeDepth_ > 0) --selectionChangeDepth_;
  Changed();
}

void NuListboxPane::MouseUp(int32_t x, int32_t y) {
  if (!pressHeld_) return;
  // Cleared before the listener runs, so that another MouseUp from there cannot end the press
  // twice.
  pressHeld_ = false;
  EndPress();
}

// Above the rows: scroll up a row, or at the top, keep or clear the first row.
void NuListboxPane::DragAbove() {
  ScrollerPane* bar = VerticalBar();
  if (bar && bar->GetValue() > 0) {
    bar->SetValue(bar->GetValue() - 1);
    if (ScrollPosition() != FirstSelectedRow()) DragToRow(ScrollPosition());
    return;
  }
  if (Multiple()) return;
  if (requiresSelection_) {
    NuListboxSelectRow(0, true);
  } else if (!(cursorRow_ == 0 && SelectedCount() == 0)) {
    NuListboxSelectRow(-1, true);
  }
  // Where no selection is required, cursor row 0 with nothing selected marks the list as already
  // cleared, and further drags above it change nothing.
  cursorRow_ = 0;
}

void NuListboxPane::DragOffRows() {
  if (Multiple()) return;
  int32_t lastVisible = std::min(LastVisibleRow(), rowCount_ - 1);
  if (requiresSelection_) {
    NuListboxSelectRow(lastVisible, false);
    return;
  }
  if (SelectedCount() == 0) return;
  cursorRow_ = -1;
  // After the last row this index is out of range and clears the selection: with 3 rows, all
  // visible, it is 3. With more rows below, the next one is selected.
  NuListboxSelectRow(lastVisible + 1, false);
  cursorRow_ = rowCount_ > 0 ? rowCount_ - 1 : 0;
}

void NuListboxPane::DragToRow(int32_t target) {
  if (target != lastClickRow_) movedSinceMouseDown_ = true;
  if (Multiple()) {
    bool state = !clickDeselected_;
    if (target == lastClickRow_ && selection_.Contains(target) == state) return;
    // Starts at the row last reached, so a fast drag from 3 to 6 skips nothing: rows 3-6 all get
    // the state.
    int32_t from = lastClickRow_ < 0 ? target : lastClickRow_;
    for (int32_t r = std::min(from, target); r <= std::max(from, target); ++r) SetRowSelected(r, state);
    lastClickRow_ = cursorRow_ = target;
    return;
  }
  if (target == FirstSelectedRow()) return;
  cursorRow_ = -1;
  NuListboxSelectRow(target, false);
  cursorRow_ = target;
}

void NuListboxPane::MouseDrag(int32_t x, int32_t y) {
  if (!pressHeld_) return;
  Rect16 rect = Bounds();
  InsetRect(&rect, true, true);
  if (ScrollerPane* bar = HorizontalBar(); bar && bar->VisibleFlag())
    rect.bottom = static_cast<int16_t>(rect.bottom - ScrollBarWidth());
  if (ScrollerPane* bar = VerticalBar()) {
    if (y < rect.top) {
      DragAbove();
      return;
    }
    if (y >= rect.bottom && bar->GetValue() < bar->GetMaximum()) bar->SetValue(bar->GetValue() + 1);
  }
  int32_t row = -1, xInRow = 0, yInRow = 0;
  Rect16 list{};
  GetListRect(&list);
  // A drag that strays sideways out of the list still follows the rows; right is exclusive, hence
  // the - 1.
  int32_t clampedX = std::clamp<int32_t>(x, list.left, list.right - 1);
  if (HitTestRow(clampedX, y, &row, &xInRow, &yInRow))
    DragToRow(row);
  else if (y >= list.top)
    DragOffRows();
}

void NuListboxPane::CarryOut(const KeyPlan& plan) {
  // Scrolling comes before the selection change; 50 rows with 12 visible scroll to 38 at the end.
  if (plan.scrollToEnd)
    SetScrollPosition(std::max(rowCount_ - VisibleRowCount(), 0));
  else if (plan.scrollTo >= 0)
    SetScrollPosition(plan.scrollTo);
  cursorRow_ = -1;
  if (plan.action == KeyAction::SelectOnly) {
    NuListboxSelectRow(plan.row, plan.scrollIntoView);
  } else if (plan.action == KeyAction::AddRow) {
    ScrollRowIntoView(plan.row);
    SetRowSelected(plan.row, true);
  }
  cursorRow_ = plan.cursorRow;
}

bool NuListboxPane::KeyDown(uint32_t character, int32_t key, uint16_t modifiers) {
  KeyState state{rowCount_,       VisibleRowCount(),          ScrollPosition(),     cursorRow_, Multiple(),
                 SelectedCount(), selection_.LowestBelow(rowCount_), selection_.Highest()};
  KeyPlan plan = PlanListKey(character, modifiers, state);
  // Nothing has changed before CarryOut, so an unhandled key leaves the list as it was.
  if (plan.action == KeyAction::NotHandled) return false;
  CarryOut(plan);
  return true;
}

bool NuListboxPane::MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  ScrollerPane* bar = HorizontalBar();
  if (bar && bar->IsEnabled() && deltaX != 0) {
    ScrollHorizontallyTo(ScrollX() + deltaX);
  } else if (IsEnabled()) {
    int32_t last = std::max(rowCount_ - VisibleRowCount(), 0);
    // Kept within 0..last: with last 38, position 36 and deltaY 5 stop at 38, not 41.
    SetScrollPosition(std::clamp(ScrollPosition() + deltaY, 0, last));
  }
  return true;
}

void NuListboxPane::GotFocus() {
  hasFocus_ = true;
  InvalidateRow(cursorRow_);
}

void NuListboxPane::LostFocus() {
  InvalidateRow(cursorRow_);
  hasFocus_ = false;
}

bool NuListboxPane::AcceptsFocus() { return IsEnabled() && IsVisible(); }

bool NuListboxPane::Notify(int32_t code) {
  if (code == 5 || code == 6 || code == 1000 || code == 1001) InvalidateCell(-1, -1);
  bool handled = ScrollingListPane::Notify(code);
  // Done after the base class, so that the bars are judged by the state it leaves.
  HideUnneededBars();
  return handled;
}
