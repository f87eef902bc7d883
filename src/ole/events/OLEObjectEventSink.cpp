#include "ole/events/OLEObjectEventSink.h"

#include "ole/automation/AutomationRecord.h"
#include "ole/events/EventInvocation.h"

namespace {

Variant FireThroughHook(void* hook, const MORVstring& name, ArrayObject* arguments) {
  return static_cast<OLEEventHook*>(hook)->FireEvent(name, arguments);
}

}  // namespace

bool OLEObjectEventSink::Connect(IDispatch* server) {
  IConnectionPointContainer* container = nullptr;
  if (server->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)) != S_OK ||
      !container)
    return false;
  IEnumConnectionPoints* points = nullptr;
  if (container->EnumConnectionPoints(&points) != S_OK || !points) {
    container->Release();
    return false;
  }
  IUnknown* self = static_cast<IDispatch*>(this);
  self->AddRef();
  for (int32_t tried = 0; tried < kMaxConnectionPoints && !point_; ++tried) {
    IConnectionPoint* point = nullptr;
    ULONG fetched = 0;
    if (points->Next(1, &point, &fetched) != S_OK || !point) break;
    DWORD cookie = 0;
    if (point->Advise(self, &cookie) == S_OK) {
      point_ = point;
      cookie_ = cookie;
    } else {
      point->Release();
    }
  }
  if (point_) {
    point_->GetConnectionInterface(&eventInterface_);
    container_ = container;
  } else {
    container->Release();
  }
  points->Release();
  self->Release();
  return point_ != nullptr;
}

void OLEObjectEventSink::Disconnect() {
  owner_ = nullptr;
  if (point_ && cookie_) point_->Unadvise(cookie_);
  cookie_ = 0;
  ReleaseInterface(point_);
  ReleaseInterface(container_);
  ReleaseInterface(typeInfo_);
}

bool OLEObjectEventSink::CacheEventTypeInfo(REFIID iid) {
  IDispatch* server = owner_ ? owner_->Dispatch() : nullptr;
  typeInfo_ = server ? TypeInfoBeside(server, iid, true) : nullptr;
  if (typeInfo_) typeInfoInterface_ = iid;
  return typeInfo_ != nullptr;
}

HRESULT OLEObjectEventSink::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  bool answers = GuidEquals(iid, IID_IUnknown) || GuidEquals(iid, IID_IDispatch) ||
                 (typeInfo_ ? GuidEquals(iid, typeInfoInterface_) : CacheEventTypeInfo(iid));
  if (!answers) return E_NOINTERFACE;
  *object = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}

HRESULT OLEObjectEventSink::GetTypeInfoCount(UINT*) { return E_NOTIMPL; }
HRESULT OLEObjectEventSink::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT OLEObjectEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

MORVstring OLEObjectEventSink::EventName(DISPID id) {
  if (id < 0) return StockEventName(id);
  if (!typeInfo_ && container_) {
    IDispatch* server = nullptr;
    if (container_->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&server)) == S_OK && server) {
      typeInfo_ = TypeInfoBeside(server, eventInterface_, false);
      typeInfoInterface_ = eventInterface_;
      server->Release();
    }
  }
  return MemberNameOf(typeInfo_, id);
}

HRESULT OLEObjectEventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO*, UINT*) {
  AddRef();  // a handler that lets its OLEObject go leaves the sink alive until the event ends
  if (owner_ && owner_->Hook()) {
    MORVstring name = EventName(id);
    if (!name.IsEmpty()) DeliverEvent(name, params, result, FireThroughHook, owner_->Hook());
  }
  Release();
  return S_OK;
}
