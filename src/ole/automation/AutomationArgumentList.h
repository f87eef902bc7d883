#pragma once
#include "core/win32/ComHeaders.h"

#include <cstdint>

#include "values/arrays/RuntimeArray.h"
#include "values/variant/VariantBoxes.h"

// The arguments of one call, converted from a parameter array of Variants.
// IDispatch takes them last first: named arguments (OLEParameters with a
// Position) take the first slots with their DISPIDs, the others follow in
// reverse order; a property put's value takes slot 0 as the one named
// argument. By-reference arguments point into shadow VARIANTs of the list,
// whose values are written back into their OLEParameters when the list goes;
// everything the VARIANTs own is freed then.
class AutomationArgumentList {
 public:
  // Element 0 of a one-based array is never passed; a nil array passes none.
  AutomationArgumentList(ArrayObject* params, bool zeroBased, Variant putValue, bool isPut);
  ~AutomationArgumentList();
  AutomationArgumentList(const AutomationArgumentList&) = delete;
  AutomationArgumentList& operator=(const AutomationArgumentList&) = delete;

  // False when memory ran out or a conversion raised: the call is not made.
  bool Ready() const { return ready_; }
  DISPPARAMS* Params() { return &params_; }
  // The VARIANT of a slot, as the server receives it.
  const VARIANT& Slot(uint32_t i) const { return arguments_[i]; }

 private:
  void Fill(uint32_t slot, RuntimeObject* element);
  void WriteBack(uint32_t slot);

  uint32_t count_ = 0;
  VARIANT* arguments_ = nullptr;
  VARIANT* shadows_ = nullptr;
  DISPID* named_ = nullptr;
  RuntimeObject** elements_ = nullptr;  // one reference each, held through the call
  DISPPARAMS params_ = {};
  bool ready_ = false;
};
