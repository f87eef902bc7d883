#include "ole/container/OLEEventSink.h"

#include "ole/container/OLEContainerPane.h"
#include "ole/events/EventInvocation.h"

namespace {

Variant FireThroughListener(void* listener, const MORVstring& name, ArrayObject* arguments) {
  return static_cast<OLEContainerPaneListener*>(listener)->EventTriggered(name, arguments);
}

}  // namespace

OLEEventSink::~OLEEventSink() {
  ReleaseInterface(container_);
  ReleaseInterface(typeInfo_);
}

void OLEEventSink::TakeContainer(IConnectionPointContainer* container) {
  ReleaseInterface(container_);
  container_ = container;
}

HRESULT OLEEventSink::QueryInterface(REFIID iid, void** object) {
  bool answers = GuidEquals(iid, IID_IUnknown) || GuidEquals(iid, IID_IDispatch) ||
                 (!GuidEquals(eventInterface_, GUID_NULL) && GuidEquals(iid, eventInterface_));
  return AnswerInterface(object, answers ? static_cast<IDispatch*>(this) : nullptr);
}

// Controls fire the same events again and again: the last name is kept.
MORVstring OLEEventSink::EventName(DISPID id) {
  if (id < 0) return StockEventName(id);
  if (typeInfo_ && !GuidEquals(typeInfoInterface_, eventInterface_)) ReleaseInterface(typeInfo_);
  if (!typeInfo_ && container_) {
    IDispatch* control = nullptr;
    if (container_->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&control)) == S_OK && control) {
      typeInfo_ = TypeInfoBeside(control, eventInterface_, false);
      typeInfoInterface_ = eventInterface_;
      name_ = MORVstring();
      control->Release();
    }
  }
  if (!typeInfo_) return MORVstring();
  if (name_.IsEmpty() || id != namedId_) {
    name_ = MemberNameOf(typeInfo_, id);
    namedId_ = id;
  }
  return name_;
}

HRESULT OLEEventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                             UINT*) {
  OLEContainerPane* pane = pane_;
  if (!pane || !pane->Listener() || pane->Destroying()) return S_OK;
  MORVstring name = EventName(id);
  if (name.IsEmpty()) return S_OK;
  // A handler may close the window, or destroy the control: the panes up to
  // the window and the sink stay until the event ends.
  if (!pane->LockChain()) return S_OK;
  AddRef();
  DeliverEvent(name, params, result, FireThroughListener, pane->Listener());
  pane->UnlockChain();
  Release();
  return S_OK;
}
