#include "listbox/mouse/ListMouse.h"

#include <windows.h>

#include <new>

#include "app/loop/Focus.h"
#include "app/panes/PaneHold.h"
#include "app/standard/DoubleClickTracker.h"
#include "app/views/EventCalls.h"
#include "controls/toolbars/Tooltip.h"
#include "listbox/header/ListBoxHeaderPane.h"
#include "listbox/hierarchy/ListFolders.h"
#include "listbox/mouse/CheckBoxGeometry.h"
#include "listbox/object/ListboxClass.h"
#include "listbox/pane/ListBoxPane.h"

namespace {

constexpr int32_t kMaxColumns = ColumnTable::kMaxColumns;

}  // namespace

ListMouse::ListMouse(ListBoxPane& list) : list_(list), helpTagTooltip_(new (std::nothrow) TooltipImpWin32(&list)) {}

ListMouse::~ListMouse() = default;

void ListMouse::ReplaceHelpTagTooltip(Tooltip* tooltip) {
  helpTagTooltip_.reset(tooltip);
  helpTagCell_ = nullptr;
}

int32_t ListMouse::ListX(int32_t x) const { return x - list_.Left(); }
int32_t ListMouse::ListY(int32_t y) const { return y - list_.Top(); }

// A press the MouseDown handler takes is the application's until the button
// comes up: its drags and release go to the handlers alone.
bool ListMouse::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  mouseIsDown_ = true;
  mouseDownHandled_ = false;
  if (void* handler = list_.EventHandler(ListboxEvent::MouseDown)) {
    bool taken = false;
    RuntimeObject* owner = list_.Owner();
    if (ClosedAround(&list_, [&] { taken = AskHandler(handler, owner, ListX(x), ListY(y)); })) return true;
    mouseDownHandled_ = taken;
    if (taken) {
      SetMouseCapturePane(&list_);
      return true;
    }
  }
  SubPane* editor = list_.CellEditorPane();
  if (editor && list_.EditRow() != -1 && editor->Bounds().Contains(x, y)) return editor->MouseDown(x, y, modifiers);
  return list_.NuListboxPane::MouseDown(x, y, modifiers);
}

void ListMouse::CallUnderChainLock(ListboxEvent event, int32_t x, int32_t y) {
  void* handler = list_.EventHandler(event);
  if (!handler) return;
  RuntimeObject* owner = list_.Owner();
  int32_t listX = ListX(x), listY = ListY(y);
  ClosedAround(&list_, [&] { CallHandler(handler, owner, listX, listY); });
}

void ListMouse::MouseDrag(int32_t x, int32_t y) {
  if (mouseDownHandled_) {
    CallUnderChainLock(ListboxEvent::MouseDrag, x, y);
    return;
  }
  SubPane* header = list_.HeaderPane();
  if (resizeTracking_ && header)
    header->MouseDrag(x, y);
  else
    list_.NuListboxPane::MouseDrag(x, y);
}

// The header that tracked the press also sees its release.
void ListMouse::MouseUp(int32_t x, int32_t y) {
  mouseIsDown_ = false;
  bool handled = mouseDownHandled_, tracking = resizeTracking_;
  mouseDownHandled_ = resizeTracking_ = false;
  if (handled) {
    CallUnderChainLock(ListboxEvent::MouseUp, x, y);
    return;
  }
  SubPane* header = list_.HeaderPane();
  if (tracking) {
    if (header) header->MouseUp(x, y);
    return;
  }
  list_.NuListboxPane::MouseUp(x, y);
}

// The pane base already passes moves, entries and exits on to the header,
// one of the list's child panes.
void ListMouse::MouseMove(int32_t x, int32_t y) { UpdateCellHelpTag(x, y); }

void ListMouse::MouseExit() {
  if (SubPane* header = list_.HeaderPane()) header->MouseExit();
  HideHelpTag();
}

bool ListMouse::AdjustCursor(int32_t x, int32_t y) {
  Rect16 rows{};
  list_.GetListRect(&rows);
  SubPane* header = list_.HeaderPane();
  if (header && ((y < rows.top && CapturePane() != &list_) || resizeTracking_) && header->AdjustCursor(x, y))
    return true;
  return list_.NuListboxPane::AdjustCursor(x, y);
}

bool ListMouse::MouseDownOnRow(int32_t row, int32_t x, int32_t y, uint16_t modifiers) {
  if (list_.EditRow() != -1) clearFocus();
  Rect16 rect{};
  if (list_.RowRect(row, &rect)) {
    int32_t column = 0, rest = x - 1 + list_.ScrollX();
    for (; column < list_.ColumnCount() && column < kMaxColumns; ++column) {
      if (list_.Record(column).width > rest) break;
      rest -= list_.Record(column).width;
    }
    if (CellClicked(row, column, x, y)) return true;
  }
  if (!list_.Bound() && list_.Hierarchical()) {
    ListRow* record = list_.RowRecord(row);
    if (record && record->expandState != kPlainRow && ListFolders(list_).DisclosureClick(record, row, x, y))
      return true;
  }
  return list_.Reorder().PressOnRow(row, modifiers);
}

// x and y are relative to the row; the CellClick event gets them relative to the cell.
bool ListMouse::CellClicked(int32_t row, int32_t column, int32_t x, int32_t y) {
  if (void* handler = list_.EventHandler(ListboxEvent::CellClick)) {
    Rect16 rect{};
    list_.RowRect(row, &rect);
    int32_t cellX = column < kMaxColumns ? x - (list_.Record(column).left - rect.left) : x;
    bool handled = false;
    RuntimeObject* owner = list_.Owner();
    if (ClosedAround(&list_, [&] { handled = AskHandlerExactly(handler, owner, row, column, cellX, y); }) || handled)
      return true;
  }
  if (row >= list_.RowCount()) return true;
  if (column >= list_.ColumnCount()) return false;
  uint8_t type = list_.CellType(row, column);
  if (type == kCheckBoxCell) return CheckBoxClick(row, column, x, y);
  if (type == kSingleLineCell || type == kMultiLineCell)
    return list_.Editor().EditableCellClicked(row, column, CurrentEventTicks());
  return false;
}

bool ListMouse::CheckBoxClick(int32_t row, int32_t column, int32_t x, int32_t y) {
  ListCell* cell = list_.FindCell(row, column, true);
  Rect16 rect{};
  if (!cell || column >= kMaxColumns || !list_.RowRect(row, &rect)) return false;
  ListRow* record = list_.RowRecord(row);
  CheckBoxPlace place{list_.Record(column).left, rect.top,  list_.RowHeight(),
                      list_.Hierarchical() && column == 0, record != nullptr, list_.Record(0).left,
                      record ? record->depth : int16_t{0}};
  if (!TogglesCheckBox(CheckBoxRectFor(place), rect.left + x, rect.top + y)) return false;
  cell->checkState = ToggledCheckState(cell->checkState);
  list_.InvalidateCell(row, column);
  list_.Painter().DrawCheckBoxNow(row, column);
  list_.FireCellAction(row, column);
  return true;
}

bool ListMouse::OnScrollBar(int32_t x, int32_t y, SubPane** bar) {
  Rect16 rows{};
  list_.GetListRect(&rows);
  ScrollerPane* vertical = list_.VerticalBar();
  ScrollerPane* horizontal = list_.HorizontalBar();
  if (vertical && vertical->IsVisible() && x >= rows.right && y >= rows.top && y < rows.bottom) {
    *bar = vertical;
    return true;
  }
  if (horizontal && horizontal->IsVisible() && y >= rows.bottom && x >= rows.left && x < rows.right) {
    *bar = horizontal;
    return true;
  }
  return false;
}

// A press on the list's own bars leaves the keyboard focus where it was.
void ListMouse::MouseDownOutsideRows(int32_t x, int32_t y, uint16_t modifiers) {
  SubPane* bar = nullptr;
  if (OnScrollBar(x, y, &bar)) {
    SubPane* focused = FocusedPane();
    bar->MouseDown(x, y, modifiers);
    if (focused && FocusedPane() != focused) FocusPane(focused);
    return;
  }
  Rect16 rows{};
  list_.GetListRect(&rows);
  SubPane* header = list_.HeaderPane();
  if (y < rows.top && header) {
    header->MouseDown(x, y, modifiers);
    if (CapturePane() == &list_) resizeTracking_ = true;
    return;
  }
  resizeTracking_ = false;
  SubPane* inner = list_.GetInnerPane();
  if (inner != &list_) inner->MouseDown(x, y, modifiers);
}

// One selected row of any list shows the focus on that row alone; several
// or none in a multiple-selection list, on every row.
void ListMouse::RedrawFocusRows() {
  if (list_.SelectionType() == 1 && list_.SelectedCount() != 1) {
    list_.InvalidateCell(-1, -1);
    return;
  }
  int32_t first = list_.FirstSelectedRow();
  if (first >= 0) list_.InvalidateRow(first);
}

// The ring shows at once, not with the rows' next paint.
void ListMouse::FocusChanged(bool gained) {
  if (gained) list_.StoreHasFocus(true);
  RedrawFocusRows();
  list_.Painter().DrawFocusRingNow();
  if (!gained) list_.StoreHasFocus(false);
}

// Shown once when the pointer enters a cell with a help tag, at the cell's
// left edge and its row's top.
void ListMouse::UpdateCellHelpTag(int32_t x, int32_t y) {
  if (!helpTagTooltip_ || !list_.Active()) return;
  int32_t row = -1, column = -1;
  ListCell* cell = list_.CellFromPoint(x, y, &row, &column) ? list_.FindCell(row, column, false) : nullptr;
  if (!cell || cell->helpTag.IsEmpty()) {
    HideHelpTag();
    return;
  }
  if (cell == helpTagCell_) return;
  helpTagCell_ = cell;
  Rect16 rect{};
  list_.RowRect(row, &rect);
  int32_t left = column < kMaxColumns ? list_.Record(column).left : rect.left;
  helpTagTooltip_->SetTooltipText(cell->helpTag);
  helpTagTooltip_->ShowAt(ListX(left), ListY(rect.top));
}

void ListMouse::HideHelpTag() {
  if (!helpTagCell_) return;
  helpTagCell_ = nullptr;
  if (helpTagTooltip_) helpTagTooltip_->HideTooltipWindow();
}
