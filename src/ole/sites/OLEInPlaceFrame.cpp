#include "ole/sites/OLEInPlaceFrame.h"

#include "ole/container/OLEContainerPane.h"

HRESULT OLEInPlaceFrame::QueryInterface(REFIID iid, void** object) {
  bool answers = GuidEquals(iid, IID_IUnknown) || GuidEquals(iid, IID_IOleInPlaceFrame);
  return AnswerInterface(object, answers ? static_cast<IOleInPlaceFrame*>(this) : nullptr);
}

HRESULT OLEInPlaceFrame::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  HWND top = pane_ ? pane_->TopLevelWindow() : nullptr;
  if (!top) return E_FAIL;
  *window = top;
  return S_OK;
}
