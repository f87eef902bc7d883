#pragma once
// The client site answers a hosted control's control-site calls through this header.
#include "core/win32/ComObjectBase.h"

class OLEContainerPane;

// A control telling its container of focus gets the pane focused; the rest
// is acknowledged or not offered.
class OLEControlSite final : public IOleControlSite, public ComInterfaceBase {
 public:
  explicit OLEControlSite(OLEContainerPane* pane) : pane_(pane) {}
  void Detach() { pane_ = nullptr; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
  ULONG STDMETHODCALLTYPE Release() override { return DropReference(); }
  HRESULT STDMETHODCALLTYPE OnControlInfoChanged() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE LockInPlaceActive(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetExtendedControl(IDispatch** control) override;
  HRESULT STDMETHODCALLTYPE TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnFocus(BOOL got) override;
  HRESULT STDMETHODCALLTYPE ShowPropertyFrame() override { return E_NOTIMPL; }

 private:
  ~OLEControlSite() override = default;

  OLEContainerPane* pane_;
};
