#pragma once
// The client site answers a hosted control's ambient-property reads through this header.
#include "core/win32/ComObjectBase.h"

class OLEContainerPane;

// The ambient properties a hosted control reads by DISPID: ShowHatching,
// ShowGrabHandles and MessageReflect false, UserMode the negation of the
// pane's design mode, Font a new ambient font, DisplayName none. Any other
// property, or anything but a property get, is S_FALSE with the result left
// alone.
class OLEAmbientDispatch final : public IDispatch, public ComInterfaceBase {
 public:
  explicit OLEAmbientDispatch(OLEContainerPane* pane) : pane_(pane) {}
  // Without a pane the control sees user mode.
  void Detach() { pane_ = nullptr; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
  ULONG STDMETHODCALLTYPE Release() override { return DropReference(); }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

 private:
  ~OLEAmbientDispatch() override = default;
  bool UserMode() const;

  OLEContainerPane* pane_;
};
