#pragma once
#include "core/win32/ComHeaders.h"

#include <map>
#include <string>
#include <vector>

#include "ole/server/TestConnectionPoints.h"

// The identifiers of the test server's event interfaces.
extern const IID kTestEventsIid;
extern const IID kOtherTestEventsIid;

// An automation server written for the tests, in the test's own process:
// members by name, every call recorded with its arguments in slot order,
// scripted outcomes (HRESULT, exception, result, by-reference writes),
// connection points that refuse or accept, events fired on demand, and its
// own reference count for the tests to read. The test control builds on it.
class TestServer : public IDispatch, public IConnectionPointContainer {
 public:
  struct Call {
    DISPID id = 0;
    WORD flags = 0;
    std::vector<VARIANT> args;  // copies, slot order (last argument first)
    std::vector<DISPID> named;
  };

  TestServer();
  virtual ~TestServer();

  // Names the server answers, with their DISPIDs.
  std::map<std::wstring, DISPID> names = {{L"Add", 1},   {L"Echo", 2},  {L"Value", 3},
                                          {L"Item", 4},  {L"Fail", 5},  {L"Numbers", 6},
                                          {L"Child", 7}, {L"Swap", 8}};
  std::vector<Call> calls;
  // Invocations whose flags share a bit with this mask answer refusal.
  WORD refuseFlags = 0;
  HRESULT refusal = DISP_E_MEMBERNOTFOUND;
  // The next invocation answers this (once), with the exception below for DISP_E_EXCEPTION.
  HRESULT next = S_OK;
  WORD exceptionCode = 0;
  const wchar_t* exceptionDescription = nullptr;
  // What a call that wants a result gets (copied).
  VARIANT reply = {};
  // Values written into by-reference arguments, by slot.
  std::map<UINT, VARIANT> writes;
  // A running object whose server went away: asked for IDispatch, it answers
  // RPC_E_CONNECTION_TERMINATED.
  bool stale = false;
  // The dispatch interface's type information (held); null for none.
  ITypeInfo* typeInfo = nullptr;

  // Connection points of the test event interface in enumeration order;
  // false ones refuse Advise.
  void SetConnectionPoints(const std::vector<bool>& accepting) { points.Set(accepting, kTestEventsIid); }
  // The sink connected on an accepting point, or null.
  IDispatch* Sink() const { return points.Sink(); }
  // Sends an event to the sink; the arguments are in slot order.
  HRESULT Fire(DISPID id, std::vector<VARIANT>& args, VARIANT* result) { return points.Fire(id, args, result); }
  TestConnectionPoints points;
  ULONG References() const { return references_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;
  HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) override;
  HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

 protected:
  ULONG references_ = 1;

 private:
  void WriteBack(DISPPARAMS* params);
};

// A type library made for the tests: the server's dispatch interface named
// `serverTypeName`, an event dispinterface whose DISPID 1 is "Ping" and 2
// "Changed", and another whose DISPID 1 is "Pong". Returns the server's type
// information (one reference).
ITypeInfo* MakeTestTypeInfo(const wchar_t* serverTypeName);

// A type library of a server's dispatch interface and event dispinterfaces
// with their members by DISPID; the server's type information (one reference).
struct EventInterfaceSpec {
  const wchar_t* name;
  IID iid;
  std::vector<std::pair<DISPID, const wchar_t*>> members;
};
ITypeInfo* MakeTypeInfo(REFGUID library, const wchar_t* serverTypeName, REFIID serverIid,
                        const std::vector<EventInterfaceSpec>& events);
