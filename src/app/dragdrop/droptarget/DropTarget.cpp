#include "app/dragdrop/droptarget/DropTarget.h"

#include "app/dragdrop/DragItem.h"
#include "app/dragdrop/OwnDrag.h"
#include "app/dragdrop/droptarget/DropData.h"
#include "app/windows/WindowPane.h"

namespace {

// The drag over this process's windows: the DragItem read from another
// program's data (counted), the window whose target last had DragEnter, the
// pane under the pointer that had DragEnter, the screen point the outlines
// last followed and the own drag's last point as this code left it. The panes
// are watched, so a pane destroyed during the drag reads as none.
struct DragState {
  RuntimeObject* foreignItem = nullptr;
  PaneWatch targetWindow = {};
  PaneWatch targetPane = {};
  POINT lastOverPoint = {};
  OwnDragPoint pointLeft = {};
};

DragState& State() {
  static DragState* state = [] {
    DragState* made = new DragState;
    PaneWatchLink(&made->targetWindow, nullptr);
    PaneWatchLink(&made->targetPane, nullptr);
    return made;
  }();
  return *state;
}

WindowPane* TargetWindow() { return static_cast<WindowPane*>(State().targetWindow.pane); }
SubPane* TargetPane() { return State().targetPane.pane; }

// The sender's own item during a drag of this process, else the one read.
RuntimeObject* DragItemNow() { return OwnDragItem() ? OwnDragItem() : State().foreignItem; }

POINT ClientPoint(HWND window, int32_t screenX, int32_t screenY) {
  POINT point = {screenX, screenY};
  ScreenToClient(window, &point);
  return point;
}

void ReleaseForeignItem() {
  RuntimeUnlockObject(State().foreignItem);
  State().foreignItem = nullptr;
}

// The window whose client coordinates the own drag's last point is in: the
// target window while this code moved the point, else (a drag has started
// and recorded it since) the item's source window.
WindowPane* PointWindow() {
  const OwnDragPoint &now = OwnDragLastPoint(), &left = State().pointLeft;
  if (now.recorded == left.recorded && now.x == left.x && now.y == left.y) return TargetWindow();
  DragItemFields* fields = DragItemFieldsOf(OwnDragItem());
  return fields ? fields->sourceWindow : nullptr;
}

// The own drag's outlines follow the pointer in the client coordinates of the
// window under it: the first window starts them where the pointer is, and a
// window with another band height shifts them by the difference.
void FollowIntoWindow(WindowPane* window, int32_t screenX, int32_t screenY) {
  WindowPane* old = PointWindow();
  OwnDragPoint& last = OwnDragLastPoint();
  if (!last.recorded) {
    POINT client = ClientPoint(window->Window(), screenX, screenY);
    last = {true, client.x, client.y};
  }
  if (old && old != window) last.y += window->BandHeight() - old->BandHeight();
}

void MoveOwnOutlines(WindowPane* window, int32_t screenX, int32_t screenY) {
  MoveItemRects(window, screenX, screenY);
  State().pointLeft = OwnDragLastPoint();
  State().lastOverPoint = {screenX, screenY};
}

// The outlines follow the pointer to a new point over the target window.
void FollowPointer(int32_t screenX, int32_t screenY) {
  const POINT& last = State().lastOverPoint;
  if (screenX != last.x || screenY != last.y) MoveOwnOutlines(TargetWindow(), screenX, screenY);
}

void SetAction(RuntimeObject* item, DWORD effect) {
  if (DragItemFields* fields = DragItemFieldsOf(item)) fields->action = DropActionForEffect(effect);
}

// Where a pane reads drop rectangles from: its own top-left in the window.
void PrepareForPane(RuntimeObject* item, SubPane* pane) {
  DragItemFields* fields = DragItemFieldsOf(item);
  if (!fields) return;
  fields->dropOffsetX = -pane->Bounds().left;
  fields->dropOffsetY = -pane->Bounds().top;
}

// The pane's DragEnter; true when it took the drag, which it remembers.
bool EnterPane(SubPane* pane, RuntimeObject* item) {
  PaneWatch watch;
  PaneWatchLink(&watch, pane);
  bool refused = pane->DragEnter(item);
  if (watch.pane) pane->SetDragAccepted(!refused);
  PaneWatchUnlink(&watch);
  return !refused;
}

// The pane under the point that takes the drag, with DragEnter and DragExit
// run as the pointer moves between panes; null when none takes it.
SubPane* PaneTakingDrag(int32_t screenX, int32_t screenY) {
  WindowPane* window = TargetWindow();
  RuntimeObject* item = DragItemNow();
  SubPane* pane = window ? window->FindDropTarget(screenX, screenY, item) : nullptr;
  if (pane == TargetPane()) return pane;
  if (SubPane* old = TargetPane()) old->DragExit(item);
  State().targetPane.pane = pane;
  if (!pane || !EnterPane(pane, item) || TargetPane() != pane) return nullptr;
  return pane;
}

// The pane's DragOver at the point in its native window; true when the drop
// stays possible there.
bool PaneKeepsDrop(SubPane* pane, int32_t screenX, int32_t screenY) {
  RuntimeObject* item = DragItemNow();
  if (DragItemFields* fields = DragItemFieldsOf(item)) {
    fields->currentItem = fields->firstItem;
    fields->hasData = 1;
  }
  PrepareForPane(item, pane);
  HWND native = pane->GetNativeHandle() ? pane->GetNativeHandle() : TargetWindow()->Window();
  POINT client = ClientPoint(native, screenX, screenY);
  PaneWatch watch;
  PaneWatchLink(&watch, pane);
  bool keeps = pane->DragOver(client.x, client.y, item);
  keeps = keeps && watch.pane && pane->IsDragAccepted();
  PaneWatchUnlink(&watch);
  return keeps;
}

// The item a drop delivers, with a reference: the sender's own or the one
// read at DragEnter, else one read from the data now.
RuntimeObject* DroppedItem(IDataObject* data, int32_t screenX, int32_t screenY) {
  if (RuntimeObject* item = DragItemNow()) {
    RuntimeLockObject(item);
    return item;
  }
  if (!data) return nullptr;
  POINT client = ClientPoint(TargetWindow()->Window(), screenX, screenY);
  return DragItemFromDataObject(data, client.x, client.y);
}

}  // namespace

int32_t DropActionForEffect(DWORD effect) {
  if (effect & DROPEFFECT_COPY) return 1;
  if (effect & DROPEFFECT_MOVE) return 2;
  if (effect & DROPEFFECT_LINK) return 3;
  return 0;
}

HRESULT DropTargetEnter(WindowPane* window, IDataObject* data, DWORD* effect, int32_t screenX, int32_t screenY) {
  DragState& state = State();
  FollowIntoWindow(window, screenX, screenY);
  state.targetWindow.pane = window;
  state.targetPane.pane = nullptr;
  if (OwnDragItem()) {
    MoveOwnOutlines(window, screenX, screenY);
  } else if (data) {
    ReleaseForeignItem();
    POINT client = ClientPoint(window->Window(), screenX, screenY);
    state.foreignItem = DragItemFromDataObject(data, client.x, client.y);
  }
  SetAction(DragItemNow(), *effect);
  if (!EnterPane(window, DragItemNow())) *effect = DROPEFFECT_NONE;
  return S_OK;
}

HRESULT DropTargetOver(DWORD* effect, int32_t screenX, int32_t screenY) {
  SetAction(DragItemNow(), *effect);
  FollowPointer(screenX, screenY);
  SubPane* pane = PaneTakingDrag(screenX, screenY);
  if (!pane || !PaneKeepsDrop(pane, screenX, screenY)) *effect = DROPEFFECT_NONE;
  return S_OK;
}

void DropTargetLeave() {
  RuntimeObject* item = DragItemNow();
  SubPane* pane = TargetPane();
  if (pane && pane != TargetWindow()) pane->DragExit(item);
  State().targetPane.pane = nullptr;
  if (WindowPane* window = TargetWindow()) window->DragExit(item);
  ReleaseForeignItem();
}

// Only a pane that took the drag at DragEnter gets it; a drop that delivers
// nothing reports no effect, so that a moving source keeps its data. The
// release may come with a point the last DragOver did not see: the outlines
// go there first.
HRESULT DropTargetDrop(IDataObject* data, DWORD* effect, int32_t screenX, int32_t screenY) {
  WindowPane* window = TargetWindow();
  if (window && OwnDragItem()) FollowPointer(screenX, screenY);
  SubPane* pane = window ? window->FindDropTarget(screenX, screenY, DragItemNow()) : nullptr;
  State().targetPane.pane = pane;
  if (pane && !pane->IsDragAccepted()) pane = nullptr;
  RuntimeObject* item = pane ? DroppedItem(data, screenX, screenY) : nullptr;
  DragItemFields* fields = DragItemFieldsOf(item);
  bool delivered = fields && (fields->hasData || fields->rowDrag);
  if (delivered) {
    fields->action = DropActionForEffect(*effect);
    PrepareForPane(item, pane);
    int32_t y = screenY, x = screenX;
    ScreenToWindowContentPoint(pane, &y, &x);
    pane->DropObject(x, y, item);
  }
  RuntimeUnlockObject(item);
  ReleaseForeignItem();
  if (!delivered) *effect = DROPEFFECT_NONE;
  return delivered ? S_OK : S_FALSE;
}
