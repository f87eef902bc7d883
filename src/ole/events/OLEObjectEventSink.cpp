#include "ole/events/OLEObjectEventSink.h"

#include <climits>

#include "app/win32/Win32Utilities.h"
#include "core/exceptions/Raise.h"
#include "ole/automation/AutomationRecord.h"
#include "ole/automation/OLEObject.h"
#include "ole/variant/ComVariantConversion.h"
#include "ole/variant/OutgoingVariants.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/variant/VariantConversions.h"

namespace {

constexpr int32_t kMaxConnectionPoints = 100;
constexpr LCID kSystemLocale = 0x400;

// The stock events, DISPID -600 down to -612.
const char* const kStockNames[] = {"Click",   "DblClick",  "KeyDown",          "KeyPress",    "KeyUp",
                                   "MouseDown", "MouseMove", "MouseUp",        "Error",
                                   "ReadyStateChange", "Click_Value", "RightToLeft", "TopToBottom"};
constexpr DISPID kFirstStock = -600;
constexpr DISPID kLastStock = kFirstStock - DISPID(sizeof kStockNames / sizeof kStockNames[0]) + 1;

template <typename T>
void ReleaseInterface(T*& pointer) {
  if (T* held = pointer) {
    pointer = nullptr;
    held->Release();
  }
}

bool IsDispatchInterface(ITypeInfo* info) {
  TYPEATTR* attributes = nullptr;
  if (info->GetTypeAttr(&attributes) != S_OK || !attributes) return false;
  bool dispatch = attributes->typekind == TKIND_DISPATCH;
  info->ReleaseTypeAttr(attributes);
  return dispatch;
}

// The type information of the interface of that identifier in the type
// library that describes the server, or null.
ITypeInfo* TypeInfoBeside(IDispatch* server, REFIID iid, bool dispatchOnly) {
  ITypeInfo* own = nullptr;
  ITypeLib* library = nullptr;
  ITypeInfo* found = nullptr;
  UINT index = 0;
  if (server->GetTypeInfo(0, kSystemLocale, &own) == S_OK && own &&
      own->GetContainingTypeLib(&library, &index) == S_OK && library &&
      library->GetTypeInfoOfGuid(iid, &found) == S_OK && found && dispatchOnly && !IsDispatchInterface(found))
    ReleaseInterface(found);
  ReleaseInterface(library);
  ReleaseInterface(own);
  return found;
}

// Servers may hand a count without the arguments, or more than an array of
// Variant holds.
constexpr UINT kMaxArguments = INT32_MAX / sizeof(RuntimeObject*) - 1;
UINT ArgumentCount(const DISPPARAMS* params) {
  return params && params->rgvarg && params->cArgs <= kMaxArguments ? params->cArgs : 0;
}

// Where a by-reference argument's value lies and its type there: the
// referenced VARIANT's own value for VT_BYREF|VT_VARIANT.
bool ReferenceTarget(const VARIANT& argument, VARTYPE* type, void** value) {
  if (!(argument.vt & VT_BYREF) || !argument.byref) return false;
  *type = argument.vt & ~VT_BYREF;
  *value = argument.byref;
  if (*type == VT_VARIANT) {
    *type = argument.pvarVal->vt;
    *value = &argument.pvarVal->llVal;
  }
  return true;
}

// The handler's value back into the server's variable; what the variable
// held before is freed.
void WriteBack(VARTYPE type, void* target, Variant value) {
  switch (type) {
    case VT_I2: *static_cast<SHORT*>(target) = static_cast<SHORT>(VariantWord32(value)); break;
    case VT_I4: *static_cast<LONG*>(target) = static_cast<LONG>(VariantWord32(value)); break;
    case VT_R4: *static_cast<float*>(target) = static_cast<float>(VariantToDouble(value)); break;
    case VT_R8: *static_cast<double*>(target) = VariantToDouble(value); break;
    case VT_BOOL: *static_cast<VARIANT_BOOL*>(target) = VariantToBoolean(value) ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_BSTR: {
      BSTR fresh = value ? BstrFromString(MORVstring::Adopt(VariantToString(value))) : nullptr;
      auto* slot = static_cast<BSTR*>(target);
      SysFreeString(*slot);
      *slot = fresh;
      break;
    }
    case VT_DISPATCH: {
      if (!OLEObjectFieldsOf(value)) break;  // other objects leave the variable as it was
      IDispatch* fresh = OLEObjectDispatch(value);
      if (fresh) fresh->AddRef();
      auto* slot = static_cast<IDispatch**>(target);
      if (*slot) (*slot)->Release();
      *slot = fresh;
      break;
    }
    default: break;
  }
}

void WriteBackArguments(DISPPARAMS* params, UINT count, ArrayObject* arguments) {
  for (UINT i = 0; i < count; ++i) {
    VARTYPE type = VT_EMPTY;
    void* target = nullptr;
    if (!ReferenceTarget(params->rgvarg[i], &type, &target)) continue;
    auto* value = reinterpret_cast<RuntimeObject*>(RuntimeDirectReadIntArray(arguments, int32_t(count - i)));
    if (!VariantIsArray(value)) WriteBack(type, target, value);
    RuntimeUnlockObject(value);
  }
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
  if (id < 0)
    return id <= kFirstStock && id >= kLastStock ? MORVstring(kStockNames[kFirstStock - id], kEncodingASCII)
                                                 : MORVstring();
  if (!typeInfo_ && container_) {
    IDispatch* server = nullptr;
    if (container_->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&server)) == S_OK && server) {
      typeInfo_ = TypeInfoBeside(server, eventInterface_, false);
      typeInfoInterface_ = eventInterface_;
      server->Release();
    }
  }
  if (!typeInfo_) return MORVstring();
  BSTR name = nullptr;
  UINT count = 0;
  MORVstring result;
  if (typeInfo_->GetNames(id, &name, 1, &count) == S_OK && count == 1) result = AnsiStringFromWide(name);
  SysFreeString(name);
  return result;
}

void OLEObjectEventSink::FireEvent(DISPID id, DISPPARAMS* params, VARIANT* result) {
  MORVstring name = EventName(id);
  if (name.IsEmpty()) return;
  UINT count = ArgumentCount(params);
  ArrayObject* arguments = CreateArray(1, RuntimeArray::kObject, int32_t(count));
  if (!arguments) return;
  // Element 0 stays Nil: the event's first argument is element 1, its last element count.
  auto* elements = static_cast<RuntimeObject**>(arguments->data);
  for (UINT i = 0; i < count; ++i) elements[count - i] = VariantFromComVariant(&params->rgvarg[i]);
  RuntimeObject* answer = owner_->Hook()->FireEvent(name, arguments);
  // The handler may have let the owner go: only the arguments are used from here.
  if (result && answer) {
    uint32_t raises = RaiseSerial();
    VARIANT converted = ComVariantFromVariant(answer);
    if (RaiseSerial() == raises)
      *result = converted;
    else
      VariantClear(&converted);
  }
  RuntimeUnlockObject(answer);
  WriteBackArguments(params, count, arguments);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(arguments));
}

HRESULT OLEObjectEventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO*, UINT*) {
  AddRef();  // a handler that lets its OLEObject go leaves the sink alive until the event ends
  if (owner_ && owner_->Hook()) FireEvent(id, params, result);
  Release();
  return S_OK;
}
