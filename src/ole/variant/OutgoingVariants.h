#pragma once
// The pieces of the Variant to VARIANT conversion: framework arrays and typed
// parameters.
#include "core/win32/ComHeaders.h"

#include "ole/automation/OLEParameter.h"
#include "values/variant/VariantBoxes.h"

// The 32 bits of an Int32 or UInt32 value and the 64 bits of an Int64 or
// UInt64 one, whichever its class converts to (TypeMismatchException and 0
// when neither).
uint32_t VariantWord32(Variant value);
uint64_t VariantWord64(Variant value);

// `value` as a VARIANT of the type (one of the parameter types that carry a
// value); false for a type that has no such conversion.
bool TypedComVariant(int32_t type, Variant value, VARIANT* out);
// A framework array of the Variant kind `elementKind` (one or two dimensions)
// as VT_ARRAY of its VARIANT element type.
void FrameworkArrayToComVariant(ArrayObject* array, int32_t elementKind, VARIANT* out);
// Its Value or ValueArray by its Type, by value (the argument lists add
// VT_BYREF for PassByref).
void ParameterToComVariant(const OLEParameterFields& parameter, VARIANT* out);
// A by-reference ValueArray read back from the SAFEARRAY the server left,
// element by element, at the places both arrays have.
void ReadBackParameterArray(ArrayObject* valueArray, SAFEARRAY* safeArray, VARTYPE declaredType);
