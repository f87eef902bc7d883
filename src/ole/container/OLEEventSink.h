#pragma once
// The client site of a hosted control listens to its events through this header.
#include "core/win32/ComObjectBase.h"

#include "strings/classic/StringRecord.h"

class OLEContainerPane;

// Receives a hosted control's events on one of its connection points as
// IDispatch calls and fires each as the pane listener's EventTriggered, by
// the stock name of its DISPID or the name its event interface gives it.
// Nothing fires without a pane or listener, or while the pane destroys its
// control; the pane is kept while an event runs.
class OLEEventSink final : public IDispatch, public ComInterfaceBase {
 public:
  explicit OLEEventSink(OLEContainerPane* pane) : pane_(pane) {}
  void Detach() { pane_ = nullptr; }

  // The interface the sink answers besides IDispatch; names come from its
  // type information, looked up again once it changes.
  void SetEventInterface(REFIID iid) { eventInterface_ = iid; }
  // Keeps the control's connection-point container (the caller's reference
  // is taken over), letting go of any other.
  void TakeContainer(IConnectionPointContainer* container);
  void DropContainer() { ReleaseInterface(container_); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
  ULONG STDMETHODCALLTYPE Release() override { return DropReference(); }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

 private:
  ~OLEEventSink() override;
  MORVstring EventName(DISPID id);

  IConnectionPointContainer* container_ = nullptr;
  OLEContainerPane* pane_;
  ITypeInfo* typeInfo_ = nullptr;
  IID eventInterface_ = {};
  IID typeInfoInterface_ = {};  // the interface the cached type information describes
  DISPID namedId_ = 0;          // the last member named from it, and its name
  MORVstring name_;
};
