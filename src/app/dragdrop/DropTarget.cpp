#include "app/dragdrop/DropTarget.h"

#include "app/dragdrop/DragItem.h"
#include "app/dragdrop/DropData.h"
#include "app/windows/WindowPane.h"

namespace {

// The drag over this process's windows: its DragItem (counted), the window
// whose target last had DragEnter and the pane under the pointer that had
// DragEnter. The panes are watched, so a pane destroyed during the drag
// reads as none.
struct DragState {
  RuntimeObject* dragItem = nullptr;
  PaneWatch targetWindow = {};
  PaneWatch targetPane = {};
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

POINT ClientPoint(HWND window, int32_t screenX, int32_t screenY) {
  POINT point = {screenX, screenY};
  ScreenToClient(window, &point);
  return point;
}

void ReleaseDragItem() {
  RuntimeUnlockObject(State().dragItem);
  State().dragItem = nullptr;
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
  DragState& state = State();
  WindowPane* window = TargetWindow();
  SubPane* pane = window ? window->FindDropTarget(screenX, screenY, state.dragItem) : nullptr;
  if (pane == TargetPane()) return pane;
  if (SubPane* old = TargetPane()) old->DragExit(state.dragItem);
  state.targetPane.pane = pane;
  if (!pane || !EnterPane(pane, state.dragItem) || TargetPane() != pane) return nullptr;
  return pane;
}

// The pane's DragOver at the point in its native window; true when the drop
// stays possible there.
bool PaneKeepsDrop(SubPane* pane, int32_t screenX, int32_t screenY) {
  RuntimeObject* item = State().dragItem;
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

// The item a drop delivers, with a reference: the one read at DragEnter,
// else one read from the data now.
RuntimeObject* DroppedItem(IDataObject* data, int32_t screenX, int32_t screenY) {
  if (RuntimeObject* item = State().dragItem) {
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
  state.targetWindow.pane = window;
  state.targetPane.pane = nullptr;
  if (data) {
    ReleaseDragItem();
    POINT client = ClientPoint(window->Window(), screenX, screenY);
    state.dragItem = DragItemFromDataObject(data, client.x, client.y);
  }
  SetAction(state.dragItem, *effect);
  if (!EnterPane(window, state.dragItem)) *effect = DROPEFFECT_NONE;
  return S_OK;
}

HRESULT DropTargetOver(DWORD* effect, int32_t screenX, int32_t screenY) {
  DragState& state = State();
  SetAction(state.dragItem, *effect);
  SubPane* pane = PaneTakingDrag(screenX, screenY);
  if (!pane || !PaneKeepsDrop(pane, screenX, screenY)) *effect = DROPEFFECT_NONE;
  return S_OK;
}

void DropTargetLeave() {
  DragState& state = State();
  SubPane* pane = TargetPane();
  if (pane && pane != TargetWindow()) pane->DragExit(state.dragItem);
  state.targetPane.pane = nullptr;
  if (WindowPane* window = TargetWindow()) window->DragExit(state.dragItem);
  ReleaseDragItem();
}

// Only a pane that took the drag at DragEnter gets it; a drop that delivers
// nothing reports no effect, so that a moving source keeps its data.
HRESULT DropTargetDrop(IDataObject* data, DWORD* effect, int32_t screenX, int32_t screenY) {
  DragState& state = State();
  WindowPane* window = TargetWindow();
  SubPane* pane = window ? window->FindDropTarget(screenX, screenY, state.dragItem) : nullptr;
  state.targetPane.pane = pane;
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
  ReleaseDragItem();
  if (!delivered) *effect = DROPEFFECT_NONE;
  return delivered ? S_OK : S_FALSE;
}
