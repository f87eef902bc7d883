/*
 * Plays back scripted answers to automation calls. A client turns names into DISPIDs with
 * GetIDsOfNames and then calls Invoke, which records the call, settles the outcome from next and
 * refuseFlags, and only on S_OK writes the by-reference values and the reply. The connection point
 * methods pass straight on to points. The second half builds a type library with the system's own
 * builder, so that typeInfo can be a real ITypeInfo. A test sets the public fields before the call
 * they are meant to shape.
 */
#include "ole/server/TestServer.h"

#include <cstring>
#include <cwchar>

// The header's extern declarations give these two constants external linkage; a const at namespace
// scope would otherwise be private to this file, like the two below.
const IID kTestEventsIid = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x01}};
const IID kOtherTestEventsIid = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x04}};
namespace {
const IID kTestServerIid = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x02}};
const GUID kTestLibrary = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x03}};
}  // namespace

TestServer::TestServer() { VariantInit(&reply); }

TestServer::~TestServer() {
  // Mirrors Invoke: by-reference and VT_DISPATCH arguments were recorded without ownership, so
  // clearing them would release something the server never held. The other recorded values are
  // deep copies and are freed here.
  for (Call& call : calls)
    for (VARIANT& arg : call.args)
      if (!(arg.vt & VT_BYREF) && arg.vt != VT_DISPATCH) VariantClear(&arg);
  // The server owns the values a test puts into writes and reply, so a test must not clear them as
  // well.
  for (auto& write : writes) VariantClear(&write.second);
  VariantClear(&reply);
  if (typeInfo) typeInfo->Release();
}

ULONG TestServer::Release() { return --references_; }  // the test owns the object

HRESULT TestServer::QueryInterface(REFIID iid, void** object) {
  // Only IDispatch fails for a stale object; IUnknown is still answered, so a client can hold the
  // object and meet the error later.
  if (stale && IsEqualIID(iid, IID_IDispatch)) {
    *object = nullptr;
    return RPC_E_CONNECTION_TERMINATED;
  }
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
    *object = static_cast<IDispatch*>(this);
  } else if (IsEqualIID(iid, IID_IConnectionPointContainer) && !points.Empty()) {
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

// Names match without regard to case, so "ADD" gives 1. The first unknown name ends the call:
// identifiers before it are already stored, and those after it are left untouched.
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
  // Slots index rgvarg, which runs from the last argument to the first: in a call with three
  // arguments, slot 0 is the third. Slots beyond the call and arguments passed by value are
  // skipped.
  for (auto& [slot, value] : writes) {
    if (slot >= params->cArgs) continue;
    VARIANT& arg = params->rgvarg[slot];
    if (!(arg.vt & VT_BYREF)) continue;
    // The argument's type picks the branch and nothing is converted, so the scripted value must
    // hold the matching member. Only a VARIANT argument takes a value of another type.
    VARTYPE type = arg.vt & ~VT_BYREF;
    // The array flag is combined with the element type, so it is tested as a bit before the
    // comparisons with whole types.
    if (type & VT_ARRAY) {
      if (*arg.pparray) SafeArrayDestroy(*arg.pparray);
      SafeArrayCopy(value.parray, arg.pparray);
    } else if (type == VT_VARIANT) {
      VariantClear(arg.pvarVal);
      VariantCopy(arg.pvarVal, &value);
    } else if (type == VT_BSTR) {
      // The caller owns what the argument points to, so the old string is freed and a fresh copy
      // handed over.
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
  // The copy into calls is shallow and takes over the strings and arrays in args; the local
  // VARIANTs are therefore not cleared. Recording comes before the outcome is chosen, so refused
  // calls are listed too.
  calls.push_back(call);
  HRESULT outcome = next;
  // Resetting makes the scripted outcome last for one call. It also wins over refuseFlags, which
  // is consulted only when next was S_OK.
  next = S_OK;
  if (outcome == S_OK && (flags & refuseFlags)) outcome = refusal;
  if (outcome == DISP_E_EXCEPTION && exception) {
    exception->wCode = exceptionCode;
    exception->bstrDescription = exceptionDescription ? SysAllocString(exceptionDescription) : nullptr;
    exception->bstrSource = SysAllocString(L"TestServer");
  }
  if (outcome != S_OK) return outcome;
  if (params) WriteBack(params);
  // VariantCopy clears its destination first, so the caller must pass an initialized result.
  if (result) VariantCopy(result, &reply);
  return S_OK;
}

HRESULT TestServer::EnumConnectionPoints(IEnumConnectionPoints** enumerator) {
  return points.Enumerate(enumerator);
}

HRESULT TestServer::FindConnectionPoint(REFIID iid, IConnectionPoint** point) { return points.Find(iid, point); }

namespace {

// Adds a method without parameters that returns a VARIANT. The index is its position in the
// interface, while the DISPID is what clients call it by; the name count of 1 covers the method
// name alone.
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

// Null when the type can't be created; otherwise the caller releases the builder.
ICreateTypeInfo* AddDispatchType(ICreateTypeLib2* library, const wchar_t* name, REFIID iid) {
  ICreateTypeInfo* info = nullptr;
  if (library->CreateTypeInfo(const_cast<LPOLESTR>(name), TKIND_DISPATCH, &info) != S_OK) return nullptr;
  info->SetGuid(iid);
  return info;
}

}  // namespace

ITypeInfo* MakeTypeInfo(REFGUID libraryId, const wchar_t* serverTypeName, REFIID serverIid,
                        const std::vector<EventInterfaceSpec>& events) {
  // Nothing is saved: the library lives in memory.
  wchar_t path[MAX_PATH];
  GetTempPathW(MAX_PATH, path);
  // GetTempPathW ends its path with a backslash, so the file name can be appended directly.
  wcscat(path, L"qvtest-automation.tlb");
  ICreateTypeLib2* library = nullptr;
  if (CreateTypeLib2(SYS_WIN32, path, &library) != S_OK) return nullptr;
  library->SetGuid(libraryId);
  library->SetName(const_cast<LPOLESTR>(L"QVTestAutomation"));
  ICreateTypeInfo* server = AddDispatchType(library, serverTypeName, serverIid);
  if (server) AddFunction(server, 0, 1, L"Add");
  for (const EventInterfaceSpec& spec : events) {
    ICreateTypeInfo* info = AddDispatchType(library, spec.name, spec.iid);
    if (!info) continue;
    for (UINT i = 0; i < spec.members.size(); ++i) AddFunction(info, i, spec.members[i].first, spec.members[i].second);
    info->Release();
  }
  ITypeLib* lib = nullptr;
  ITypeInfo* found = nullptr;
  // The builder interfaces only write; the finished description is read through ITypeLib. The type
  // information found has its own reference, which passes to the caller, and stays null if a step
  // fails.
  if (library->QueryInterface(IID_ITypeLib, reinterpret_cast<void**>(&lib)) == S_OK && lib) {
    lib->GetTypeInfoOfGuid(serverIid, &found);
    lib->Release();
  }
  if (server) server->Release();
  library->Release();
  return found;
}

ITypeInfo* MakeTestTypeInfo(const wchar_t* serverTypeName) {
  // DISPID 1 is Ping in one event interface and Pong in the other, so the name shows which
  // interface was read.
  return MakeTypeInfo(kTestLibrary, serverTypeName, kTestServerIid,
                      {{L"_TestEvents", kTestEventsIid, {{1, L"Ping"}, {2, L"Changed"}}},
                       {L"_OtherTestEvents", kOtherTestEventsIid, {{1, L"Pong"}}}});
}
