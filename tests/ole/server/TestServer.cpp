#include "ole/server/TestServer.h"

#include <cstring>
#include <cwchar>

const IID kTestEventsIid = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x01}};
namespace {
const IID kTestServerIid = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x02}};
const GUID kTestLibrary = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x03}};
}  // namespace

// One connection point: refuses Advise, or keeps one sink.
class TestServer::Point final : public IConnectionPoint {
 public:
  explicit Point(bool accepting) : accepting_(accepting) {}
  IDispatch* sink = nullptr;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IConnectionPoint)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    if (--references_) return references_;
    if (sink) sink->Release();
    delete this;
    return 0;
  }
  HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override {
    *iid = kTestEventsIid;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Advise(IUnknown* unknown, DWORD* cookie) override {
    if (!accepting_ || sink) return CONNECT_E_ADVISELIMIT;
    // A sink must answer the event interface's identifier.
    if (unknown->QueryInterface(kTestEventsIid, reinterpret_cast<void**>(&sink)) != S_OK) return CONNECT_E_CANNOTCONNECT;
    *cookie = 7;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override {
    if (cookie != 7 || !sink) return CONNECT_E_NOCONNECTION;
    sink->Release();
    sink = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

 private:
  bool accepting_;
  ULONG references_ = 1;
};

class TestServer::PointEnumerator final : public IEnumConnectionPoints {
 public:
  explicit PointEnumerator(const std::vector<Point*>& points) : points_(points) {
    for (Point* point : points_) point->AddRef();
  }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    *object = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    if (--references_) return references_;
    for (Point* point : points_) point->Release();
    delete this;
    return 0;
  }
  HRESULT STDMETHODCALLTYPE Next(ULONG count, IConnectionPoint** out, ULONG* fetched) override {
    ULONG given = 0;
    for (; given < count && next_ < points_.size(); ++given) {
      out[given] = points_[next_++];
      out[given]->AddRef();
    }
    if (fetched) *fetched = given;
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    next_ += count;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumConnectionPoints**) override { return E_NOTIMPL; }

 private:
  std::vector<Point*> points_;
  size_t next_ = 0;
  ULONG references_ = 1;
};

TestServer::TestServer() { VariantInit(&reply); }

TestServer::~TestServer() {
  for (Call& call : calls)
    for (VARIANT& arg : call.args)
      if (!(arg.vt & VT_BYREF) && arg.vt != VT_DISPATCH) VariantClear(&arg);
  for (auto& write : writes) VariantClear(&write.second);
  for (Point* point : points_) point->Release();
  VariantClear(&reply);
  if (typeInfo) typeInfo->Release();
}

ULONG TestServer::Release() { return --references_; }  // the test owns the object

void TestServer::SetConnectionPoints(const std::vector<bool>& accepting) {
  for (Point* point : points_) point->Release();
  points_.clear();
  for (bool accepts : accepting) points_.push_back(new Point(accepts));
}

IDispatch* TestServer::Sink() const {
  for (Point* point : points_)
    if (point->sink) return point->sink;
  return nullptr;
}

HRESULT TestServer::Fire(DISPID id, std::vector<VARIANT>& args, VARIANT* result) {
  IDispatch* sink = Sink();
  if (!sink) return E_FAIL;
  DISPPARAMS params = {args.data(), nullptr, static_cast<UINT>(args.size()), 0};
  return sink->Invoke(id, IID_NULL, 0x400, DISPATCH_METHOD, &params, result, nullptr, nullptr);
}

HRESULT TestServer::QueryInterface(REFIID iid, void** object) {
  if (stale && IsEqualIID(iid, IID_IDispatch)) {
    *object = nullptr;
    return RPC_E_CONNECTION_TERMINATED;
  }
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
    *object = static_cast<IDispatch*>(this);
  } else if (IsEqualIID(iid, IID_IConnectionPointContainer) && !points_.empty()) {
    *object = static_cast<IConnectionPointContainer*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

HRESULT TestServer::GetTypeInfoCount(UINT* count) {
  *count = typeInfo ? 1 : 0;
  return S_OK;
}

HRESULT TestServer::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  *info = typeInfo;
  if (!typeInfo) return TYPE_E_ELEMENTNOTFOUND;
  typeInfo->AddRef();
  return S_OK;
}

HRESULT TestServer::GetIDsOfNames(REFIID, LPOLESTR* requested, UINT count, LCID, DISPID* ids) {
  for (UINT i = 0; i < count; ++i) {
    auto found = names.end();
    for (auto it = names.begin(); it != names.end(); ++it)
      if (!_wcsicmp(it->first.c_str(), requested[i])) found = it;
    if (found == names.end()) return DISP_E_UNKNOWNNAME;
    ids[i] = found->second;
  }
  return S_OK;
}

void TestServer::WriteBack(DISPPARAMS* params) {
  for (auto& [slot, value] : writes) {
    if (slot >= params->cArgs) continue;
    VARIANT& arg = params->rgvarg[slot];
    if (!(arg.vt & VT_BYREF)) continue;
    VARTYPE type = arg.vt & ~VT_BYREF;
    if (type & VT_ARRAY) {
      if (*arg.pparray) SafeArrayDestroy(*arg.pparray);
      SafeArrayCopy(value.parray, arg.pparray);
    } else if (type == VT_VARIANT) {
      VariantClear(arg.pvarVal);
      VariantCopy(arg.pvarVal, &value);
    } else if (type == VT_BSTR) {
      SysFreeString(*arg.pbstrVal);
      *arg.pbstrVal = SysAllocString(value.bstrVal);
    } else if (type == VT_DISPATCH) {
      if (*arg.ppdispVal) (*arg.ppdispVal)->Release();
      *arg.ppdispVal = value.pdispVal;
      if (value.pdispVal) value.pdispVal->AddRef();
    } else {
      // Numbers and Booleans: the value part has the base type's width.
      std::memcpy(arg.byref, &value.llVal, type == VT_I8 || type == VT_UI8 || type == VT_R8 ? 8 : 4);
    }
  }
}

HRESULT TestServer::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO* exception, UINT*) {
  Call call;
  call.id = id;
  call.flags = flags;
  for (UINT i = 0; params && i < params->cArgs; ++i) {
    VARIANT copy;
    VariantInit(&copy);
    // By-reference and object arguments are kept as they arrived, without
    // references of their own, so the tests count only the library's.
    if ((params->rgvarg[i].vt & VT_BYREF) || params->rgvarg[i].vt == VT_DISPATCH) copy = params->rgvarg[i];
    else VariantCopy(&copy, &params->rgvarg[i]);
    call.args.push_back(copy);
  }
  for (UINT i = 0; params && i < params->cNamedArgs; ++i) call.named.push_back(params->rgdispidNamedArgs[i]);
  calls.push_back(call);
  HRESULT outcome = next;
  next = S_OK;
  if (outcome == S_OK && (flags & refuseFlags)) outcome = refusal;
  if (outcome == DISP_E_EXCEPTION && exception) {
    exception->wCode = exceptionCode;
    exception->bstrDescription = exceptionDescription ? SysAllocString(exceptionDescription) : nullptr;
    exception->bstrSource = SysAllocString(L"TestServer");
  }
  if (outcome != S_OK) return outcome;
  if (params) WriteBack(params);
  if (result) VariantCopy(result, &reply);
  return S_OK;
}

HRESULT TestServer::EnumConnectionPoints(IEnumConnectionPoints** points) {
  *points = new PointEnumerator(points_);
  return S_OK;
}

HRESULT TestServer::FindConnectionPoint(REFIID, IConnectionPoint** point) {
  *point = nullptr;
  return CONNECT_E_NOCONNECTION;
}

namespace {

void AddFunction(ICreateTypeInfo* info, UINT index, DISPID id, const wchar_t* name) {
  FUNCDESC description = {};
  description.memid = id;
  description.funckind = FUNC_DISPATCH;
  description.invkind = INVOKE_FUNC;
  description.callconv = CC_STDCALL;
  description.elemdescFunc.tdesc.vt = VT_VARIANT;
  info->AddFuncDesc(index, &description);
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  info->SetFuncAndParamNames(index, names, 1);
}

ICreateTypeInfo* AddDispatchType(ICreateTypeLib2* library, const wchar_t* name, REFIID iid) {
  ICreateTypeInfo* info = nullptr;
  if (library->CreateTypeInfo(const_cast<LPOLESTR>(name), TKIND_DISPATCH, &info) != S_OK) return nullptr;
  info->SetGuid(iid);
  return info;
}

}  // namespace

ITypeInfo* MakeTestTypeInfo(const wchar_t* serverTypeName) {
  wchar_t path[MAX_PATH];
  GetTempPathW(MAX_PATH, path);
  wcscat(path, L"qvtest-automation.tlb");
  ICreateTypeLib2* library = nullptr;
  if (CreateTypeLib2(SYS_WIN32, path, &library) != S_OK) return nullptr;
  library->SetGuid(kTestLibrary);
  library->SetName(const_cast<LPOLESTR>(L"QVTestAutomation"));
  ICreateTypeInfo* server = AddDispatchType(library, serverTypeName, kTestServerIid);
  ICreateTypeInfo* events = AddDispatchType(library, L"_TestEvents", kTestEventsIid);
  if (server) AddFunction(server, 0, 1, L"Add");
  if (events) {
    AddFunction(events, 0, 1, L"Ping");
    AddFunction(events, 1, 2, L"Changed");
  }
  ITypeLib* lib = nullptr;
  ITypeInfo* found = nullptr;
  if (library->QueryInterface(IID_ITypeLib, reinterpret_cast<void**>(&lib)) == S_OK && lib) {
    lib->GetTypeInfoOfGuid(kTestServerIid, &found);
    lib->Release();
  }
  if (server) server->Release();
  if (events) events->Release();
  library->Release();
  return found;
}
