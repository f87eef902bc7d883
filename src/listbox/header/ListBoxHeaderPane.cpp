#include "listbox/header/ListBoxHeaderPane.h"

#include "app/cursors/CursorHandle.h"
#include "app/loop/Focus.h"
#include "app/panes/PaneHold.h"
#include "app/themes/PlatformTraits.h"
#include "core/exceptions/Assert.h"
#include "listbox/columns/ListColumnPane.h"

ListBoxHeaderPane::ListBoxHeaderPane(ListColumnPane* list, int32_t panelIndex, const Rect16& bounds)
    : SubPane(list, false, panelIndex, MORVstring(), "QV_Pane", 0, 0, true, PackPoint(bounds.top, bounds.left),
              PackPoint(bounds.bottom, bounds.right)),
      list_(list) {}

void ListBoxHeaderPane::SetSortedColumn(int32_t column) {
  sortedColumn_ = column;
  Invalidate(false);
}

bool ListBoxHeaderPane::ThemesActive() { return Platform().visualStyles; }

// Columns follow the horizontal scroll; the filler starts where the
// unscrolled columns end.
Rect16 ListBoxHeaderPane::ColumnHeaderRect(int32_t column) {
  const Rect16& header = Bounds();
  int32_t count = list_->ColumnCount();
  int32_t origin = list_->Record(0).left;
  if (column < count) {
    int32_t left = header.left + list_->Record(column).left - origin - list_->ScrollX();
    int32_t right = header.left + list_->Record(column).right - origin - list_->ScrollX();
    return MakeRect16(header.top, left, header.bottom, right);
  }
  if (!QV_CHECK_TEXT(count > 0, "mList->mColumnCount > 0")) return MakeRect16(header.top, header.left, header.bottom, header.left);
  int32_t left = header.left + list_->Record(count - 1).right - origin;
  return MakeRect16(header.top, left, header.bottom, header.right);
}

bool ListBoxHeaderPane::HeaderHitTest(int32_t x, int32_t y, int32_t* column, int32_t* divider) {
  *column = *divider = -1;
  if (!IsEnabled()) return false;
  int32_t count = list_->ColumnCount();
  if (count <= 0) return false;
  Rect16 filler = ColumnHeaderRect(count);
  for (int32_t i = 0; i < count && i < ColumnTable::kMaxColumns; ++i) {
    Rect16 rect = ColumnHeaderRect(i);
    bool inHeight = y >= rect.top && y < rect.bottom;
    if (list_->ColumnUserResizable(i) && x >= rect.right - 3 && x < rect.right + 3 && inHeight) *divider = i;
    if (x >= rect.left && x < rect.right && inHeight && !filler.Contains(x, y)) {
      *column = i;
      return true;
    }
  }
  return false;
}

bool ListBoxHeaderPane::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  int32_t column = -1, divider = -1;
  HeaderHitTest(x, y, &column, &divider);
  if (divider >= 0) {
    activeColumn_ = divider;
    resizing_ = true;
  } else if (column >= 0 && list_->Record(column).headerType == 0) {
    activeColumn_ = column;
    pressed_ = true;
  } else {
    return false;
  }
  Invalidate(true);
  SetMouseCapturePane(this);
  return true;
}

void ListBoxHeaderPane::ResizeTo(int32_t x, int32_t y) {
  int32_t column = activeColumn_;
  int32_t width = x - list_->Record(column).left;
  list_->ConstrainColumnResize(column, width, x);
  if (width == list_->Record(column).width) return;
  list_->SetActualColumnWidth(column, width, false);
  Invalidate(false);
  UpdateHeaderCursor(x, y);
  list_->ColumnLayoutChanged(column);
}

void ListBoxHeaderPane::MouseDrag(int32_t x, int32_t y) {
  if (resizing_) {
    ResizeTo(x, y);
    return;
  }
  if (activeColumn_ < 0) return;
  int32_t column = -1, divider = -1;
  bool over = HeaderHitTest(x, y, &column, &divider) && column == activeColumn_;
  if (over == pressed_) return;
  pressed_ = over;
  Invalidate(false);
}

// A release can come where the last drag did not see the pointer: the
// divider ends where it was released.
void ListBoxHeaderPane::MouseUp(int32_t x, int32_t y) {
  if (resizing_ && activeColumn_ >= 0) ResizeTo(x, y);
  resizing_ = false;
  int32_t column = -1, divider = -1;
  bool released = pressed_ && HeaderHitTest(x, y, &column, &divider) && column == activeColumn_;
  if (CapturePane() == this) ReleaseMouseCapture();
  if (released) {
    int32_t direction = list_->SortDirection(column);
    if (column == sortedColumn_ && direction != 0) list_->StoreSortDirection(column, -direction);
    sortedColumn_ = column;
    PaneHold hold(this);
    list_->HeaderPressed(column);
    if (!hold.Alive()) return;
  }
  activeColumn_ = -1;
  pressed_ = false;
  UpdateHeaderCursor(x, y);
  Invalidate(true);
}

// Moves arrive relative to the header, as the pane base passes them on.
void ListBoxHeaderPane::MouseMove(int32_t x, int32_t y) {
  x += Left();
  y += Top();
  int32_t column = -1, divider = -1;
  HeaderHitTest(x, y, &column, &divider);
  if (column != hotColumn_) {
    hotColumn_ = column;
    if (ThemesActive()) Redraw(nullptr, false);
  }
  UpdateHeaderCursor(x, y);
}

void ListBoxHeaderPane::MouseExit() {
  if (hotColumn_ == -1) return;
  hotColumn_ = -1;
  if (IsEnabled() && ThemesActive()) Redraw(nullptr, false);
}

bool ListBoxHeaderPane::AdjustCursor(int32_t x, int32_t y) {
  UpdateHeaderCursor(x, y);
  return true;
}

HCURSOR ListBoxHeaderPane::HeaderCursorAt(int32_t x, int32_t y) {
  int32_t column = activeColumn_, hit = -1;
  if (!resizing_) HeaderHitTest(x, y, &hit, &column);
  HCURSOR cursor = nullptr;
  if (column >= 0 && column < ColumnTable::kMaxColumns) {
    int32_t width = list_->Record(column).width;
    WidthLimit limit = list_->ConstrainColumnResize(column, width, x);
    cursor = HeaderResizeCursor(limit == WidthLimit::Lower   ? kResizeAtMinimumCursor
                                : limit == WidthLimit::Upper ? kResizeAtMaximumCursor
                                                             : kResizeCursor);
  }
  if (!cursor && list_->MouseCursor()) cursor = list_->MouseCursor()->Handle();
  return cursor;
}

void ListBoxHeaderPane::UpdateHeaderCursor(int32_t x, int32_t y) {
  HCURSOR cursor = HeaderCursorAt(x, y);
  SetCursor(cursor ? cursor : LoadCursorA(nullptr, IDC_ARROW));
}

void ListBoxHeaderPane::InvalidateRect(const Rect16* rect, bool erase) {
  if (!Window()) {
    SubPane::InvalidateRect(rect, false);
    return;
  }
  if (!rect) {
    ::InvalidateRect(Window(), nullptr, FALSE);
    return;
  }
  RECT native = {rect->left - Left(), rect->top - Top(), rect->right - Left(), rect->bottom - Top()};
  ::InvalidateRect(Window(), &native, FALSE);
}

HCURSOR HeaderResizeCursor(int32_t id) {
  static CursorHandle* cursors[3] = {};
  int32_t index = id - kResizeCursor;
  if (index < 0 || index > 2) return nullptr;
  if (!cursors[index]) cursors[index] = NewCursorFromResourceId(id);
  return cursors[index] ? cursors[index]->Handle() : nullptr;
}
