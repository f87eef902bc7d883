#pragma once
#include "ole/com/ComHeaders.h"

#include <map>
#include <string>
#include <vector>

// An automation server written for the tests, in the test's own process:
// members by name, every call recorded with its arguments in slot order,
// scripted outcomes (HRESULT, exception, result, by-reference writes),
// connection points that refuse or accept, events fired on demand, and its
// own reference count for the tests to read.
class TestServer final : public IDispatch, public IConnectionPointContainer {
 public:
  struct Call {
    DISPID id = 0;
    WORD flags = 0;
    std::vector<VARIANT> args;  // copies, slot order (last argument first)
    std::vector<DISPID> named;
  };

  TestServer();
  ~TestServer();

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

  // Connection points in enumeration order; false ones refuse Advise.
  void SetConnectionPoints(const std::vector<bool>& accepting);
  // The sink connected on an accepting point, or null.
  IDispatch* Sink() const;
  // Sends an event to the sink; the arguments are in slot order.
  HRESULT Fire(DISPID id, std::vector<VARIANT>& args, VARIANT* result);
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

 private:
  class Point;
  class PointEnumerator;
  void WriteBack(DISPPARAMS* params);

  ULONG references_ = 1;
  std::vector<Point*> points_;
};

// The identifier of the test server's event interface.
extern const IID kTestEventsIid;
// A type library made for the tests: the server's dispatch interface named
// `serverTypeName` and an event dispinterface whose DISPID 1 is "Ping" and
// 2 "Changed". Returns the server's type information (one reference).
ITypeInfo* MakeTestTypeInfo(const wchar_t* serverTypeName);
