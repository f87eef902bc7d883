#pragma once
// The OLE container pane sites its control and subscribes to its events through this header.
#include "core/win32/ComObjectBase.h"

#include "strings/classic/StringRecord.h"

class OLEAmbientDispatch;
class OLEContainerPane;
class OLEControlSite;
class OLEEventSink;
class OLEInPlaceSite;
class OLESiteActivator;

// The client site of a hosted control: the hub whose QueryInterface hands
// out the in-place, control and document sites and the ambient properties,
// and the owner of the event sink and of the one connection point it is
// advised on.
class OLEClientSite final : public IOleClientSite, public ComInterfaceBase {
 public:
  explicit OLEClientSite(OLEContainerPane* pane);
  // The pane goes: every site object stops reaching it.
  void Detach();

  // Advises the sink on the first connection point of the control that
  // accepts it.
  void SubscribeAutomatically(IUnknown* control);
  // Advises the sink on the connection point of that interface identifier
  // text; nothing for a text that is no identifier or a point the control
  // lacks.
  void Subscribe(IUnknown* control, const MORVstring& interfaceID);
  void Unsubscribe();
  OLESiteActivator* DocumentSite() const { return documentSite_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
  ULONG STDMETHODCALLTYPE Release() override { return DropReference(); }
  HRESULT STDMETHODCALLTYPE SaveObject() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
  HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override;
  HRESULT STDMETHODCALLTYPE ShowObject() override;
  HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }

 private:
  ~OLEClientSite() override;
  // The sink as the unknown that connection points are advised with.
  IUnknown* SinkUnknown() const;
  bool AdviseOn(IConnectionPoint* point);

  OLEEventSink* sink_;
  DWORD cookie_ = 0;
  IConnectionPoint* point_ = nullptr;
  OLEContainerPane* pane_;
  OLEInPlaceSite* inPlaceSite_;
  OLEControlSite* controlSite_;
  OLESiteActivator* documentSite_;
  OLEAmbientDispatch* ambient_;
};
