#include "ole/sites/OLEClientSite.h"

#include <new>

#include "ole/container/OLEContainerPane.h"
#include "ole/container/OLEEventSink.h"
#include "ole/events/EventInvocation.h"
#include "ole/sites/OLEAmbientDispatch.h"
#include "ole/sites/OLEControlSite.h"
#include "ole/sites/OLEInPlaceSite.h"
#include "ole/sites/OLESiteActivator.h"
#include "strings/classic/StringDerivations.h"

namespace {

IConnectionPointContainer* ContainerOf(IUnknown* control) {
  IConnectionPointContainer* container = nullptr;
  if (!control ||
      control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)) != S_OK)
    return nullptr;
  return container;
}

bool InterfaceFromText(const MORVstring& text, IID* iid) {
  MORVstring wide = StringToUtf16(text);
  auto* units = reinterpret_cast<const OLECHAR*>(wide.Utf16Ptr());
  return units && units[0] && IIDFromString(const_cast<LPOLESTR>(units), iid) == S_OK;
}

}  // namespace

OLEClientSite::OLEClientSite(OLEContainerPane* pane)
    : pane_(pane),
      inPlaceSite_(new (std::nothrow) OLEInPlaceSite(pane)),
      controlSite_(new (std::nothrow) OLEControlSite(pane)) {
  sink_ = new (std::nothrow) OLEEventSink(pane);
  documentSite_ = new (std::nothrow) OLESiteActivator(inPlaceSite_, pane);
  ambient_ = new (std::nothrow) OLEAmbientDispatch(pane);
}

OLEClientSite::~OLEClientSite() {
  Unsubscribe();
  ReleaseInterface(inPlaceSite_);
  ReleaseInterface(controlSite_);
  ReleaseInterface(sink_);
  ReleaseInterface(documentSite_);
  ReleaseInterface(ambient_);
}

void OLEClientSite::Detach() {
  pane_ = nullptr;
  if (inPlaceSite_) inPlaceSite_->Detach();
  if (controlSite_) controlSite_->Detach();
  if (sink_) sink_->Detach();
  if (documentSite_) documentSite_->Detach();
  if (ambient_) ambient_->Detach();
}

HRESULT OLEClientSite::QueryInterface(REFIID iid, void** object) {
  IUnknown* answer = nullptr;
  if (GuidEquals(iid, IID_IUnknown) || GuidEquals(iid, IID_IOleClientSite))
    answer = static_cast<IOleClientSite*>(this);
  else if (GuidEquals(iid, IID_IOleInPlaceSiteWindowless) || GuidEquals(iid, IID_IOleInPlaceSiteEx) ||
           GuidEquals(iid, IID_IOleInPlaceSite))
    answer = inPlaceSite_;
  else if (GuidEquals(iid, IID_IOleControlSite))
    answer = controlSite_;
  else if (GuidEquals(iid, IID_IOleDocumentSite))
    answer = documentSite_;
  else if (GuidEquals(iid, IID_IDispatch))
    answer = ambient_;
  return AnswerInterface(object, answer);
}

HRESULT OLEClientSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
  if (moniker) *moniker = nullptr;
  return E_NOTIMPL;
}

HRESULT OLEClientSite::GetContainer(IOleContainer** container) {
  if (container) *container = nullptr;
  return E_NOINTERFACE;
}

HRESULT OLEClientSite::ShowObject() {
  if (OLEContainerPaneListener* listener = pane_ ? pane_->Listener() : nullptr) listener->ShowObject();
  return S_OK;
}

IUnknown* OLEClientSite::SinkUnknown() const { return sink_ ? static_cast<IDispatch*>(sink_) : nullptr; }

// Points ask the sink for their interface while they advise it, so the sink
// answers it from the start.
bool OLEClientSite::AdviseOn(IConnectionPoint* point) {
  IID iid = GUID_NULL;
  point->GetConnectionInterface(&iid);
  sink_->SetEventInterface(iid);
  return point->Advise(SinkUnknown(), &cookie_) == S_OK;
}

void OLEClientSite::SubscribeAutomatically(IUnknown* control) {
  IConnectionPointContainer* container = sink_ ? ContainerOf(control) : nullptr;
  IEnumConnectionPoints* points = nullptr;
  if (!container) return;
  if (container->EnumConnectionPoints(&points) != S_OK || !points) {
    container->Release();
    return;
  }
  for (int32_t tried = 0; tried < kMaxConnectionPoints && !point_; ++tried) {
    IConnectionPoint* point = nullptr;
    if (points->Next(1, &point, nullptr) != S_OK || !point) break;
    if (AdviseOn(point))
      point_ = point;
    else
      point->Release();
  }
  points->Release();
  if (point_) {
    sink_->TakeContainer(container);
  } else {
    cookie_ = 0;
    sink_->SetEventInterface(GUID_NULL);
    container->Release();
  }
}

void OLEClientSite::Subscribe(IUnknown* control, const MORVstring& interfaceID) {
  IConnectionPointContainer* container = sink_ ? ContainerOf(control) : nullptr;
  IID iid = GUID_NULL;
  IConnectionPoint* point = nullptr;
  if (!container) return;
  if (!InterfaceFromText(interfaceID, &iid) || container->FindConnectionPoint(iid, &point) != S_OK || !point) {
    container->Release();
    return;
  }
  sink_->SetEventInterface(iid);
  if (point->Advise(SinkUnknown(), &cookie_) != S_OK) cookie_ = 0;
  if (point->GetConnectionInterface(&iid) == S_OK) sink_->SetEventInterface(iid);
  ReleaseInterface(point_);
  point_ = point;
  sink_->TakeContainer(container);
}

// A point whose advice failed is let go as well.
void OLEClientSite::Unsubscribe() {
  if (!point_) return;
  if (cookie_) point_->Unadvise(cookie_);
  cookie_ = 0;
  ReleaseInterface(point_);
  if (sink_) sink_->DropContainer();
}
