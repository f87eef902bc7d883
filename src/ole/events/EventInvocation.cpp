#include "ole/events/EventInvocation.h"

#include <climits>

#include "core/exceptions/Raise.h"
#include "core/win32/ComObjectBase.h"
#include "ole/automation/OLEObject.h"
#include "ole/variant/ComVariantConversion.h"
#include "ole/variant/OutgoingVariants.h"
#include "strings/encodings/WideText.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/variant/VariantConversions.h"

namespace {

constexpr LCID kSystemLocale = 0x400;

// The stock events, DISPID -600 down to -612.
const char* const kStockNames[] = {"Click",   "DblClick",  "KeyDown",          "KeyPress",    "KeyUp",
                                   "MouseDown", "MouseMove", "MouseUp",        "Error",
                                   "ReadyStateChange", "Click_Value", "RightToLeft", "TopToBottom"};
constexpr DISPID kFirstStock = -600;
constexpr DISPID kLastStock = kFirstStock - DISPID(sizeof kStockNames / sizeof kStockNames[0]) + 1;

bool IsDispatchInterface(ITypeInfo* info) {
  TYPEATTR* attributes = nullptr;
  if (info->GetTypeAttr(&attributes) != S_OK || !attributes) return false;
  bool dispatch = attributes->typekind == TKIND_DISPATCH;
  info->ReleaseTypeAttr(attributes);
  return dispatch;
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

// A VARIANT is written only when the conversion raised nothing.
void SetResult(VARIANT* result, Variant answer) {
  uint32_t raises = RaiseSerial();
  VARIANT converted = ComVariantFromVariant(answer);
  if (RaiseSerial() == raises)
    *result = converted;
  else
    VariantClear(&converted);
}

}  // namespace

MORVstring StockEventName(DISPID id) {
  return id <= kFirstStock && id >= kLastStock ? MORVstring(kStockNames[kFirstStock - id], kEncodingASCII)
                                               : MORVstring();
}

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

MORVstring MemberNameOf(ITypeInfo* info, DISPID id) {
  BSTR name = nullptr;
  UINT count = 0;
  MORVstring result;
  if (info && info->GetNames(id, &name, 1, &count) == S_OK && count == 1) result = AnsiStringFromWide(name);
  SysFreeString(name);
  return result;
}

void DeliverEvent(const MORVstring& name, DISPPARAMS* params, VARIANT* result, EventFiring fire,
                  void* context) {
  UINT count = ArgumentCount(params);
  ArrayObject* arguments = CreateArray(1, RuntimeArray::kObject, int32_t(count));
  if (!arguments) return;
  auto* elements = static_cast<RuntimeObject**>(arguments->data);
  for (UINT i = 0; i < count; ++i) elements[count - i] = VariantFromComVariant(&params->rgvarg[i]);
  RuntimeObject* answer = fire(context, name, arguments);
  // The handler may have let the event's owner go: only the arguments are used from here.
  if (result && answer) SetResult(result, answer);
  RuntimeUnlockObject(answer);
  WriteBackArguments(params, count, arguments);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(arguments));
}
