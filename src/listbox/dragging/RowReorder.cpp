/*
 * Runs a drag of the list's selected rows and, when reordering is enabled, tracks and carries out
 * their move inside the list. A press leads through BeginRowDrag to RunDrag, which brackets the
 * drag with Start and Finish; in between, the pane passes on DragOver, DropObject and DragExit.
 * DragOver keeps the drop row and depth that the indicator and the drop both use. Event handlers
 * may close the list or change its rows, so a PaneHold and the row count are checked after calls
 * that can run them.
 */
#include "listbox/dragging/RowReorder.h"

#include <windows.h>

#include "app/cursors/CursorHandle.h"
#include "app/cursors/MouseCursorObject.h"
#include "app/dragdrop/DragItem.h"
#include "app/dragdrop/dragsource/DragItemDrag.h"
#include "app/panes/PaneHold.h"
#include "app/views/EventCalls.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "core/exceptions/Assert.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/GraphicsPort.h"
#include "listbox/dragging/DropPlacement.h"
#include "listbox/object/ListboxClass.h"
#include "listbox/pane/ListBoxPane.h"

namespace {

// Height in pixels of the scrolling zone at an edge without a header or horizontal bar.
constexpr int32_t kEdgeZone = 5;
constexpr PortColor kRefusedDropColor = 0x888888;

// A bound list's rows have no records: they read as plain rows at the top level.
class PaneRows : public DropRows {
 public:
  explicit PaneRows(ListBoxPane& list) : list_(list) {}
  int32_t Count() const override { return list_.RowCount(); }
  int32_t Depth(int32_t row) const override {
    ListRow* record = list_.RowRecord(row);
    return record ? record->depth : 0;
  }
  bool IsFolder(int32_t row) const override {
    ListRow* record = list_.RowRecord(row);
    return record && record->expandState != kPlainRow;
  }

 private:
  ListBoxPane& list_;
};

void Line(GraphicsPort* port, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  port->MoveTo(x1, y1);
  port->LineTo(x2, y2);
}

bool MarkedAsReorder(RuntimeObject* item) {
  DragItemFields* fields = DragItemFieldsOf(item);
  return fields && fields->rowDrag;
}

void SetArrowCursor(RuntimeObject* item) {
  if (!ResolveClassRef(MouseCursorClassRef())) return;
  CursorHandle* handle = SystemCursorHandle(IDC_ARROW);
  if (!handle) return;
  RuntimeObject* cursor = NewMouseCursor(handle);
  DragItemMouseCursorSetter(item, cursor);
  RuntimeUnlockObject(cursor);
}

}  // namespace

bool RowReorder::PressOnRow(int32_t row, uint16_t modifiers) {
  if (!list_.EnableDrag() && !list_.EnableDragReorder()) return false;
  if (modifiers & (kListModifierShift | kListModifierControl)) return false;
  return BeginRowDrag(row);
}

bool RowReorder::BeginRowDrag(int32_t row) {
  list_.SetCursorRow(-1);
  if (!list_.IsRowSelected(row)) {
    // The pressed row must be selected before the drag, since Start takes the dragged rows from
    // the selection.
    ++list_.SelectionChangeDepth();
    list_.NuListboxSelectRow(row, true);
    --list_.SelectionChangeDepth();
  }
  DragOutcome outcome = RunDrag(row);
  // The list is closed, so nothing of it may be touched from here on.
  if (outcome == DragOutcome::kClosed) return true;
  if (outcome == DragOutcome::kDragged) {
    // Sent after every completed drag, whether or not the press changed the selection.
    if (NuListboxListener* listener = list_.Listener()) listener->SelectionChanged(&list_);
  } else if (list_.IsRowSelected(row)) {
    // No drag took place: the cursor row cleared at the start is set to the pressed row.
    list_.SetCursorRow(row);
  }
  EndCurrentGraphicsPort();
  return outcome != DragOutcome::kNone;
}

// No drag when the mouse did not move far enough; closed when a handler
// closed the list meanwhile.
RowReorder::DragOutcome RowReorder::RunDrag(int32_t row) {
  if (!list_.DragDetect()) return DragOutcome::kNone;
  RuntimeObject* item = NewRowDragItem(row);
  if (!item) return DragOutcome::kNone;
  PaneHold hold(&list_);
  // Start comes before AllowDrag, which reads active_, and before the drag, whose drop is compared
  // with item_.
  Start(item);
  // The DragRow handler may close the list, hence the second test before the drag begins.
  if (AllowDrag(item, row) && hold.Alive()) DragItemDoDragDrop(item);
  RuntimeUnlockObject(item);
  if (!hold.Alive()) return DragOutcome::kClosed;
  Finish();
  list_.InvalidateCell(-1, -1);
  list_.NoteRowDragged();
  return DragOutcome::kDragged;
}

// The row's rectangle when the list drags rows out and the row shows, else
// an empty one on the list's window; marked when the drag reorders.
RuntimeObject* RowReorder::NewRowDragItem(int32_t row) {
  RuntimeObject* item = nullptr;
  Rect16 rect{};
  if (list_.EnableDrag() && list_.RowRect(row, &rect)) {
    const Rect16& bounds = list_.Bounds();
    // The item takes the rectangle relative to the pane: a row at 40, 120 in a list at 10, 100
    // becomes 30, 20.
    item = NewDragItemForPane(&list_, rect.left - bounds.left, rect.top - bounds.top, rect.Width(), rect.Height());
  }
  if (!item) item = NewDragItemForPane(RootWindowPane(&list_), 0, 0, 0, 0);
  // DropObject looks for this mark before it treats a drop as a reorder.
  if (DragItemFields* fields = DragItemFieldsOf(item)) fields->rowDrag = list_.EnableDragReorder();
  return item;
}

// DragRow decides a plain drag; a reorder goes on with the arrow cursor
// when the handler declines.
bool RowReorder::AllowDrag(RuntimeObject* item, int32_t row) {
  RuntimeObject* owner = list_.Owner();
  void* handler = owner ? ListboxEventHandler(owner, ListboxEvent::DragRow) : nullptr;
  if (AskHandler(handler, owner, item, row)) return true;
  if (!active_) return false;
  SetArrowCursor(item);
  return true;
}

void RowReorder::Start(RuntimeObject* item) {
  item_ = item;
  active_ = list_.EnableDragReorder();
  dragged_.clear();
  // With active_ false, DragOver and DragExit do nothing here and DropObject hands the drop on.
  if (!active_) return;
  // DropRowAt does not answer a negative row for a list's rows, so the first DragOver always
  // differs from -1 and draws the indicator.
  dropRow_ = -1;
  dragged_ = DraggedRowsOf(list_.Selection());
}

void RowReorder::Finish() {
  dragged_.clear();
  dragged_.shrink_to_fit();
  active_ = false;
  item_ = nullptr;
}

void RowReorder::AutoScroll(int32_t y) {
  ScrollerPane* bar = list_.VerticalBar();
  if (!bar) return;
  // A visible header or horizontal bar widens its zone to its own size. Without either, a list 200
  // pixels high scrolls up at y 0 to 4 and down from y 195.
  int32_t topZone = list_.HeaderVisible() ? list_.HeaderHeight() : kEdgeZone;
  ScrollerPane* horizontal = list_.HorizontalBar();
  int32_t bottomZone = horizontal && horizontal->VisibleFlag() ? list_.ScrollBarWidth() : kEdgeZone;
  if (y < topZone) {
    if (bar->GetValue() != 0) bar->SetValue(bar->GetValue() - 1);
  } else if (y >= list_.Bounds().Height() - bottomZone && bar->GetValue() < bar->GetMaximum()) {
    bar->SetValue(bar->GetValue() + 1);
  }
}

void RowReorder::DragOver(int32_t x, int32_t y) {
  if (!active_) return;
  // Scrolling comes first, so that the hit test finds the rows where they now stand.
  AutoScroll(y);
  // The mouse comes in pane coordinates; the hit test and the column's left edge use window
  // coordinates.
  int32_t windowX = x + list_.Bounds().left, windowY = y + list_.Bounds().top;
  int32_t hit = -1, xInRow = 0, yInRow = 0;
  if (!list_.HitTestRow(windowX, windowY, &hit, &xInRow, &yInRow)) hit = -1;
  PaneRows rows(list_);
  int32_t dropRow = DropRowAt(hit, yInRow, list_.RowHeight(), rows.Count());
  int32_t depth = DropDepthAt(DropDepthRange(rows, dropRow), list_.Record(0).left, list_.Hierarchical(), windowX);
  // Mouse moves that leave the target as it was cost no redraw.
  if (dropRow == dropRow_ && depth == dropDepth_) return;
  dropRow_ = dropRow;
  dropDepth_ = depth;
  // The list is redrawn before the indicator, so the line at the former target goes away.
  list_.Redraw(nullptr, false);
  DrawIndicatorNow();
}

void RowReorder::DrawIndicatorNow() {
  GraphicsPort* port = list_.NewGraphicsPort();
  if (!port) return;
  Rect16 clip{};
  list_.GetListRect(&clip);
  port->ClipToRect(clip);
  DrawDropIndicator(port);
  port->Release();
}

// A line before the drop row from the depth's x to the list's right edge,
// with a small bracket at each end; black where the drop is allowed.
void RowReorder::DrawDropIndicator(GraphicsPort* port) {
  if (!active_ || !port) return;
  port->SetForeColor(IsDropAllowed() ? 0 : kRefusedDropColor);
  Rect16 list{};
  list_.GetListRect(&list);
  const Rect16& bounds = list_.Bounds();
  // With the list's top at 24, rows 20 high and scroll position 10, drop row 13 puts the line at
  // 84.
  int32_t y = list.top + (dropRow_ - list_.ScrollPosition()) * list_.RowHeight();
  if (y < 0 || y > bounds.bottom) return;
  int32_t x = DepthLineX(list_.Record(0).left, list_.Hierarchical(), dropDepth_);
  int32_t right = bounds.right;
  if (ScrollerPane* bar = list_.VerticalBar(); bar && bar->VisibleFlag())
    right -= list_.InsetRight() + list_.ScrollBarWidth();
  int32_t r2 = right - 2;
  // Three strokes make the left bracket, the fourth is the line itself, and the last three mirror
  // the bracket at the right, with the taller stroke on the outside at each end.
  Line(port, x, y - 2, x, y + 3);
  Line(port, x + 1, y - 1, x + 1, y + 2);
  Line(port, x, y, x + 3, y);
  Line(port, x + 4, y, right - 6, y);
  Line(port, r2, y - 2, r2, y + 3);
  Line(port, right - 3, y - 1, right - 3, y + 2);
  Line(port, r2, y, right - 5, y);
}

bool RowReorder::IsDropAllowed() const {
  PaneRows rows(list_);
  // Before the first DragOver the drop row is -1, which DropAllowed refuses.
  return DropAllowed(rows, dropRow_, dropDepth_, dragged_);
}

// Only the list's own marked item reorders; any other drop is the
// application's alone.
bool RowReorder::DropObject(RuntimeObject* item) {
  NuListboxListener* listener = list_.Listener();
  if (!active_ || !listener || item != item_ || !MarkedAsReorder(item)) return true;
  if (!IsDropAllowed()) return false;
  // Cleared before the handler runs, so that a repaint or drag event meanwhile sees no reorder.
  // dragged_ must stay filled until the move below is done.
  active_ = false;
  ReorderTarget target = ReorderTargetOf(PaneRows(list_), dropRow_, dropDepth_, dragged_);
  PaneHold hold(&list_);
  // Taken before the handler, so that rows it adds or removes show up as a different count.
  int32_t count = list_.Rows().Count();
  bool moved = listener->DragReorderRows(&list_, target.position, target.parent);
  if (!hold.Alive()) return false;
  // True from the handler means the application has moved the rows itself; a hierarchical list is
  // not moved here in either case.
  if (!moved && !list_.Hierarchical() && dropRow_ >= 0) MoveDraggedRows(count);
  return hold.Alive();
}

// A bound list's rows belong to its data source, which the application
// moves. Handlers that added or removed rows meanwhile leave the dragged
// indices stale: then nothing moves.
void RowReorder::MoveDraggedRows(int32_t count) {
  if (list_.Bound() || list_.Rows().Count() != count) return;
  PaneHold hold(&list_);
  // The selection holds row indices, which the move would leave on the wrong rows; it is emptied
  // first and set again on the moved rows.
  list_.NuListboxSelectRow(-1, false);
  if (!hold.Alive() || list_.Rows().Count() != count) return;
  RowStore& rows = list_.Rows();
  // The leading :: picks the template, since the plain name means this member. Moving rows 1 and 3
  // before row 5 takes out index 1, then 2, and inserts at 3 and 4, so first is 3.
  int32_t first = ::MoveDraggedRows(
      dragged_, dropRow_, [&](int32_t index) { return rows.TakeOut(index); },
      [&](int32_t index, ListRow* row) { QV_CHECK(rows.Insert(index, row)); });
  for (size_t i = 0; i < dragged_.size() && hold.Alive(); ++i)
    list_.SetRowSelected(first + static_cast<int32_t>(i), true);
  if (!hold.Alive()) return;
  list_.SetCursorRow(first);
  list_.InvalidateCell(-1, -1);
}

void RowReorder::DragExit() {
  if (active_) list_.Invalidate(true);
}
