#pragma once
// The client site answers a hosted document's activation through this header.
#include "core/win32/ComObjectBase.h"

class OLEContainerPane;
class OLEInPlaceSite;

// The document site: a control that is a document object activates its view
// (the one given, or the one the pane found at creation) in the in-place
// site, over the whole pane.
class OLESiteActivator final : public IOleDocumentSite, public ComInterfaceBase {
 public:
  // Keeps a reference to the in-place site.
  OLESiteActivator(OLEInPlaceSite* inPlaceSite, OLEContainerPane* pane);
  void Detach() { pane_ = nullptr; }
  // Keeps the view (a reference of its own).
  void SetView(IOleDocumentView* view);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
  ULONG STDMETHODCALLTYPE Release() override { return DropReference(); }
  HRESULT STDMETHODCALLTYPE ActivateMe(IOleDocumentView* view) override;

 private:
  ~OLESiteActivator() override;

  OLEInPlaceSite* inPlaceSite_;
  OLEContainerPane* pane_;
  IOleDocumentView* view_ = nullptr;
};
