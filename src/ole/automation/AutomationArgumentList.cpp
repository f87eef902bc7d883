#include "ole/automation/AutomationArgumentList.h"

#include <cstdlib>

#include "core/exceptions/Raise.h"
#include "ole/automation/OLEObject.h"
#include "ole/automation/OLEParameter.h"
#include "ole/variant/ComVariantConversion.h"
#include "ole/variant/OutgoingVariants.h"
#include "strings/encodings/WideText.h"
#include "values/arrays/ArrayDirectAccess.h"

namespace {

constexpr uint32_t kMaxArguments = 0x00FFFFFF;

RuntimeObject* ElementAt(ArrayObject* params, int32_t index) {
  return reinterpret_cast<RuntimeObject*>(RuntimeDirectReadIntArray(params, index));
}

bool NamedDispatchId(RuntimeObject* element, DISPID* id) {
  OLEParameterFields* parameter = OLEParameterFieldsOf(element);
  if (!parameter || parameter->position <= 0) return false;
  *id = parameter->position - 1;
  return true;
}

bool PassedByReference(RuntimeObject* element) {
  OLEParameterFields* parameter = OLEParameterFieldsOf(element);
  return parameter && parameter->passByref;
}

// Types a by-reference argument passes as a pointer to the value part of its
// shadow; any other passes the whole shadow as VT_BYREF|VT_VARIANT.
bool PointsIntoValue(VARTYPE type) {
  if (type & VT_ARRAY) return true;
  switch (type) {
    case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_CY: case VT_DATE: case VT_BSTR:
    case VT_DISPATCH: case VT_BOOL: case VT_I1: case VT_UI1: case VT_UI2: case VT_UI4: case VT_I8:
    case VT_UI8:
      return true;
    default:
      return false;
  }
}

// The value a server left in a by-reference argument, by the type it was
// passed as; false for types whose value is not written back.
bool ReferenceResult(VARTYPE type, const VARIANT& shadow, Variant* out) {
  switch (type) {
    case VT_I2: *out = Int32ToVariant(shadow.iVal); break;
    case VT_I1: *out = Int32ToVariant(static_cast<signed char>(shadow.cVal)); break;
    case VT_I4: *out = Int32ToVariant(shadow.lVal); break;
    case VT_UI1: *out = UInt32ToVariant(shadow.bVal); break;
    case VT_UI2: *out = UInt32ToVariant(shadow.uiVal); break;
    case VT_UI4: *out = UInt32ToVariant(shadow.ulVal); break;
    case VT_I8: *out = Int64ToVariant(shadow.llVal); break;
    case VT_UI8: *out = UInt64ToVariant(shadow.ullVal); break;
    case VT_R4: *out = DoubleToVariant(shadow.fltVal); break;
    case VT_R8: *out = DoubleToVariant(shadow.dblVal); break;
    case VT_BOOL: *out = Int32ToVariant(shadow.boolVal); break;
    case VT_BSTR: {
      MORVstring text = Utf8FromWide(shadow.bstrVal);
      *out = StringToVariant(text.Record());
      break;
    }
    case VT_DISPATCH: *out = shadow.pdispVal ? NewOLEObjectForDispatch(shadow.pdispVal) : nullptr; break;
    case VT_CY: case VT_DATE: case VT_VARIANT: *out = VariantFromComVariant(&shadow); break;
    default: return false;
  }
  return true;
}

}  // namespace

AutomationArgumentList::AutomationArgumentList(ArrayObject* params, bool zeroBased, Variant putValue, bool isPut) {
  int32_t first = zeroBased ? 0 : 1;
  int32_t last = params ? RuntimeUBound(params) : -1;
  uint32_t given = last >= first ? static_cast<uint32_t>(last - first + 1) : 0;
  if (given > kMaxArguments) return;
  count_ = given + (isPut ? 1 : 0);
  if (count_ == 0) {
    ready_ = true;
    return;
  }
  arguments_ = static_cast<VARIANT*>(std::calloc(count_, sizeof(VARIANT)));
  shadows_ = static_cast<VARIANT*>(std::calloc(count_, sizeof(VARIANT)));
  named_ = static_cast<DISPID*>(std::calloc(count_, sizeof(DISPID)));
  elements_ = static_cast<RuntimeObject**>(std::calloc(count_, sizeof(RuntimeObject*)));
  if (!arguments_ || !shadows_ || !named_ || !elements_) return;
  uint32_t raises = RaiseSerial();
  uint32_t slot = 0;
  if (isPut) {
    RuntimeLockObject(putValue);
    named_[0] = DISPID_PROPERTYPUT;
    Fill(slot++, putValue);
  }
  // Named arguments first (put index arguments are never named), then the rest, last first.
  for (int32_t pass = isPut ? 1 : 0; pass < 2; ++pass)
    for (int32_t k = last; k >= first; --k) {
      RuntimeObject* element = ElementAt(params, k);
      DISPID id = 0;
      bool named = !isPut && NamedDispatchId(element, &id);
      if (named != (pass == 0)) {
        RuntimeUnlockObject(element);
        continue;
      }
      if (named) named_[slot] = id;
      Fill(slot++, element);
    }
  params_.rgvarg = arguments_;
  params_.cArgs = count_;
  params_.cNamedArgs = isPut ? 1 : 0;
  if (!isPut)
    for (uint32_t k = 0; k < count_; ++k) params_.cNamedArgs += NamedDispatchId(elements_[k], &named_[k]);
  if (params_.cNamedArgs) params_.rgdispidNamedArgs = named_;
  ready_ = RaiseSerial() == raises;
}

void AutomationArgumentList::Fill(uint32_t slot, RuntimeObject* element) {
  elements_[slot] = element;
  VARIANT& argument = arguments_[slot];
  argument = ComVariantFromVariant(element);
  if (!PassedByReference(element)) return;
  VARIANT& shadow = shadows_[slot];
  shadow = argument;  // the shadow owns the value from now on
  if (PointsIntoValue(shadow.vt)) {
    argument.vt = shadow.vt | VT_BYREF;
    argument.byref = &shadow.llVal;
  } else {
    argument.vt = VT_BYREF | VT_VARIANT;
    argument.pvarVal = &shadow;
  }
}

void AutomationArgumentList::WriteBack(uint32_t slot) {
  const VARIANT& argument = arguments_[slot];
  OLEParameterFields* parameter = OLEParameterFieldsOf(elements_[slot]);
  if (!parameter || !parameter->passByref || !(argument.vt & VT_BYREF)) return;
  const VARIANT& shadow = shadows_[slot];
  VARTYPE type = argument.vt & ~VT_BYREF;
  if (parameter->isArray) {
    if ((type & VT_ARRAY) && (shadow.vt & VT_ARRAY))
      ReadBackParameterArray(parameter->valueArray, shadow.parray, type & ~VT_ARRAY);
    return;
  }
  Variant value = nullptr;
  if (ReferenceResult(type, shadow, &value)) OLEParameterTakeValue(parameter, value);
}

AutomationArgumentList::~AutomationArgumentList() {
  for (uint32_t slot = 0; elements_ && slot < count_; ++slot) {
    if (ready_) WriteBack(slot);
    VariantClear(&shadows_[slot]);
    VariantClear(&arguments_[slot]);
    RuntimeUnlockObject(elements_[slot]);
  }
  std::free(arguments_);
  std::free(shadows_);
  std::free(named_);
  std::free(elements_);
}
