#include "app/dragdrop/dragsource/DragDropSource.h"

#include "app/cursors/MouseCursorHandle.h"
#include "app/dragdrop/DragItem.h"
#include "app/dragdrop/OwnDrag.h"

HRESULT DragDropSource::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (iid != IID_IUnknown && iid != IID_IDropSource) return E_NOINTERFACE;
  *object = static_cast<IDropSource*>(this);
  AddRef();
  return S_OK;
}

ULONG DragDropSource::AddRef() { return ++references_; }

ULONG DragDropSource::Release() {
  ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT DragDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState) {
  if (escapePressed) return DRAGDROP_S_CANCEL;
  if (keyState & (MK_LBUTTON | MK_RBUTTON)) return S_OK;
  SetDropReleased();
  return DRAGDROP_S_DROP;
}

HRESULT DragDropSource::GiveFeedback(DWORD) {
  DragItemFields* fields = DragItemFieldsOf(OwnDragItem());
  if (!fields || !fields->mouseCursor) return DRAGDROP_S_USEDEFAULTCURSORS;
  if (HCURSOR cursor = MouseCursorHandle(fields->mouseCursor)) SetCursor(cursor);
  return S_OK;
}
