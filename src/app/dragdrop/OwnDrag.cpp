/*
 * Keeps the state of the drag this process runs in one static record shared by drag source and
 * drop target. The item pointer is borrowed, without a reference.
 */
#include "app/dragdrop/OwnDrag.h"

#include <windows.h>

#include "app/dragdrop/DragItem.h"
#include "app/windows/WindowPane.h"

namespace {

// One drag at a time, on the framework's thread.
struct OwnDragState {
  RuntimeObject* item = nullptr;
  OwnDragPoint lastPoint = {false, 0, 0};
  bool dropReleased = false;
  MORVstring privateString;
};

OwnDragState& State() {
  static OwnDragState state;
  return state;
}

// An all-zero rectangle marks an item without an outline.
bool IsOutlined(const Rect16& rect) { return rect.top || rect.left || rect.bottom || rect.right; }

void MoveRect(Rect16* rect, int32_t dx, int32_t dy) {
  rect->left = static_cast<int16_t>(rect->left + dx);
  rect->right = static_cast<int16_t>(rect->right + dx);
  rect->top = static_cast<int16_t>(rect->top + dy);
  rect->bottom = static_cast<int16_t>(rect->bottom + dy);
}

}  // namespace

RuntimeObject* OwnDragItem() { return State().item; }

void SetOwnDragItem(RuntimeObject* item) { State().item = item; }

OwnDragPoint& OwnDragLastPoint() { return State().lastPoint; }

void MoveItemRects(WindowPane* targetWindow, int32_t screenX, int32_t screenY) {
  DragItemFields* fields = DragItemFieldsOf(State().item);
  if (!fields || !targetWindow) return;
  POINT point = {screenX, screenY};
  ScreenToClient(targetWindow->Window(), &point);
  OwnDragPoint& last = State().lastPoint;
  // Each rectangle moves by the difference from the last point: from x 100 to 108 shifts it by 8.
  for (DragItemEntryList* list = fields->firstItem; list; list = list->next) {
    if (IsOutlined(list->rect)) MoveRect(&list->rect, point.x - last.x, point.y - last.y);
  }
  // Recorded after the loop, since every item needs the old point.
  last = {true, point.x, point.y};
}

void SetDropReleased() { State().dropReleased = true; }

// Reading clears the flag, so one release is reported once.
bool TakeDropReleased() {
  bool released = State().dropReleased;
  State().dropReleased = false;
  return released;
}

void SetPrivateDragString(const MORVstring& text) { State().privateString = text; }

MORVstring GetPrivateDragString() { return State().privateString; }
