#include "ole/automation/AutomationCalls.h"

#include <cstdlib>
#include <cwchar>

#include "core/exceptions/Raise.h"
#include "ole/automation/AutomationArgumentList.h"
#include "ole/variant/ComVariantConversion.h"
#include "strings/classic/StringDerivations.h"

namespace automation {
namespace {

constexpr LCID kLocale = LOCALE_USER_DEFAULT;

// The member's DISPID; false once the failure is reported.
bool LookUp(AutomationRecord* record, const MORVstring& name, DISPID* id) {
  if (!record->RequireServer()) return false;
  MORVstring wide = StringToUtf16(name);
  const auto* units = reinterpret_cast<const wchar_t*>(wide.Utf16Ptr());
  wchar_t* copy = _wcsdup(units ? units : L"");
  if (!copy) {
    record->ReportHResult(E_OUTOFMEMORY, nullptr, name);
    return false;
  }
  HRESULT result = record->Dispatch()->GetIDsOfNames(IID_NULL, &copy, 1, kLocale, id);
  std::free(copy);
  if (result == S_OK) return true;
  record->ReportHResult(result, nullptr, name);
  return false;
}

// Invoke, with the outcome reported and the exception's strings freed.
HRESULT Invoke(AutomationRecord* record, const MORVstring& name, DISPID id, WORD flags, DISPPARAMS* params,
               VARIANT* result) {
  DISPPARAMS none = {};
  EXCEPINFO exception = {};
  IDispatch* dispatch = record->Dispatch();
  // An event fired inside the call may let the object go; the server stays.
  dispatch->AddRef();
  HRESULT outcome = dispatch->Invoke(id, IID_NULL, kLocale, flags, params ? params : &none, result,
                                     &exception, nullptr);
  dispatch->Release();
  if (outcome == DISP_E_EXCEPTION && exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
  record->ReportHResult(outcome, &exception, name);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return outcome;
}

Variant ResultOf(HRESULT outcome, VARIANT* result) {
  if (outcome == S_OK) return VariantFromOwnedComVariant(result);
  VariantClear(result);
  return nullptr;
}

}  // namespace

Variant CallWithoutArguments(AutomationRecord* record, const MORVstring& name, bool wantResult) {
  DISPID id = 0;
  if (!LookUp(record, name, &id)) return nullptr;
  if (!wantResult) {
    Invoke(record, name, id, DISPATCH_METHOD, nullptr, nullptr);
    return nullptr;
  }
  VARIANT result;
  VariantInit(&result);
  HRESULT outcome = Invoke(record, name, id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, &result);
  if (outcome != S_OK && outcome != DISP_E_EXCEPTION) {
    VariantClear(&result);
    outcome = Invoke(record, name, id, DISPATCH_METHOD, nullptr, nullptr);
  }
  return ResultOf(outcome, &result);
}

Variant CallWithArguments(AutomationRecord* record, const MORVstring& name, ArrayObject* params,
                          bool zeroBased, bool wantResult) {
  if (!params) {
    record->ClearError();  // the nil array is the only failure of this call
    RaiseNilObjectException();
    return nullptr;
  }
  if (RuntimeUBound(params) < 0) return CallWithoutArguments(record, name, wantResult);
  DISPID id = 0;
  if (!LookUp(record, name, &id)) return nullptr;
  AutomationArgumentList arguments(params, zeroBased, nullptr, false);
  if (!arguments.Ready()) return nullptr;
  if (!wantResult) {
    Invoke(record, name, id, DISPATCH_METHOD, arguments.Params(), nullptr);
    return nullptr;
  }
  VARIANT result;
  VariantInit(&result);
  HRESULT outcome = Invoke(record, name, id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments.Params(), &result);
  return ResultOf(outcome, &result);
}

Variant PropertyGet(AutomationRecord* record, const MORVstring& name) {
  DISPID id = 0;
  if (!LookUp(record, name, &id)) return nullptr;
  VARIANT result;
  VariantInit(&result);
  return ResultOf(Invoke(record, name, id, DISPATCH_PROPERTYGET, nullptr, &result), &result);
}

ArrayObject* PropertyArrayGet(AutomationRecord* record, const MORVstring& name, ArrayObject* params) {
  Variant value = nullptr;
  DISPID id = 0;
  if (LookUp(record, name, &id)) {
    AutomationArgumentList arguments(params, false, nullptr, false);
    VARIANT result;
    VariantInit(&result);
    if (arguments.Ready())
      value = ResultOf(Invoke(record, name, id, DISPATCH_PROPERTYGET, arguments.Params(), &result), &result);
  }
  if (VariantIsArray(value)) return reinterpret_cast<ArrayObject*>(value);
  RuntimeUnlockObject(value);
  return CreateArray(1, RuntimeArray::kObject, -1);
}

void PropertyPut(AutomationRecord* record, const MORVstring& name, ArrayObject* params, bool zeroBased,
                 Variant value, PutKind kind) {
  DISPID id = 0;
  if (!LookUp(record, name, &id)) return;
  AutomationArgumentList arguments(params, zeroBased, value, true);
  if (!arguments.Ready()) return;
  WORD flags = kind == PutKind::kReference ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
  HRESULT outcome = Invoke(record, name, id, flags, arguments.Params(), nullptr);
  // The value slot may point into its shadow when passed by reference.
  const VARIANT& put = arguments.Slot(0);
  VARTYPE type = put.vt == (VT_BYREF | VT_VARIANT) && put.pvarVal ? put.pvarVal->vt : put.vt & ~VT_BYREF;
  if (outcome != S_OK && kind == PutKind::kValueThenReference && type == VT_DISPATCH)
    Invoke(record, name, id, DISPATCH_PROPERTYPUTREF, arguments.Params(), nullptr);
}

}  // namespace automation
