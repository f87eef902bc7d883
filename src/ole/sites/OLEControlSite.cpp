#include "ole/sites/OLEControlSite.h"

#include "app/loop/Focus.h"
#include "ole/container/OLEContainerPane.h"

HRESULT OLEControlSite::QueryInterface(REFIID iid, void** object) {
  bool answers = GuidEquals(iid, IID_IUnknown) || GuidEquals(iid, IID_IOleControlSite);
  return AnswerInterface(object, answers ? static_cast<IOleControlSite*>(this) : nullptr);
}

HRESULT OLEControlSite::GetExtendedControl(IDispatch** control) {
  if (control) *control = nullptr;
  return E_NOTIMPL;
}

HRESULT OLEControlSite::OnFocus(BOOL got) {
  if (got && pane_) FocusPane(pane_);
  return S_OK;
}
