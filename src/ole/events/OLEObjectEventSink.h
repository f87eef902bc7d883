#pragma once
// Automation records listen to their servers' events through this header.
#include "core/win32/ComHeaders.h"

#include "core/win32/ComObjectBase.h"
#include "strings/classic/StringRecord.h"

class AutomationRecord;

// Receives a server's events as IDispatch calls on the first connection point
// that accepts it, and fires each as its owner's hook event with the
// arguments as Variants; the handler's answer and what it leaves in the
// argument array go back to the server.
class OLEObjectEventSink final : public IDispatch, public ComInterfaceBase {
 public:
  explicit OLEObjectEventSink(AutomationRecord* owner) : owner_(owner) {}

  // True when one of the server's first 100 connection points accepted the sink.
  bool Connect(IDispatch* server);
  // Unadvises and releases what the sink holds; from then on it has no owner.
  void Disconnect();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
  ULONG STDMETHODCALLTYPE Release() override { return DropReference(); }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

 private:
  ~OLEObjectEventSink() override { Disconnect(); }
  // Caches the type information of the server's dispatch interface of that identifier.
  bool CacheEventTypeInfo(REFIID iid);
  MORVstring EventName(DISPID id);

  DWORD cookie_ = 0;
  IConnectionPoint* point_ = nullptr;
  IConnectionPointContainer* container_ = nullptr;
  IID eventInterface_ = {};
  AutomationRecord* owner_;  // not referenced; cleared when it lets the sink go
  ITypeInfo* typeInfo_ = nullptr;
  IID typeInfoInterface_ = {};  // the identifier the cached type information answers
};
