#pragma once
// OLE automation, the OLE container's controls and plugins convert between Variants and VARIANTs through this header.
#include "core/win32/ComHeaders.h"

#include "core/Export.h"
#include "strings/classic/StringRecord.h"
#include "values/arrays/RuntimeArray.h"
#include "values/variant/VariantBoxes.h"

// A VARIANT that owns what it holds (a new BSTR, an IDispatch reference, a new
// SAFEARRAY); VT_EMPTY for a value without a VARIANT form. An OLEParameter of
// a refused Type and an array of a refused element kind raise OLEException 1.
VARIANT ComVariantFromVariant(Variant value);

// A new Variant (one reference for the caller) of the VARIANT, which is left
// as it was: an IDispatch kept by a new OLEObject gets a reference of its own.
// Nil for what has no Variant form and for malformed values.
Variant VariantFromComVariant(const VARIANT* source);
// The same for a VARIANT the caller owns; it is cleared afterwards.
Variant VariantFromOwnedComVariant(VARIANT* source);
// The elements of a one-dimensional SAFEARRAY whose VARIANT declared that
// element type, as a new array of Variant; nil for no elements, another
// number of dimensions, elements of another size than their type, or more
// than an array can hold.
ArrayObject* VariantArrayFromSafeArray(SAFEARRAY* array, VARTYPE declaredType);
// The element of a SAFEARRAY of that element type at `element`, read in place.
Variant VariantFromSafeArrayElement(VARTYPE type, const void* element);
// The element type a SAFEARRAY says it holds, else the declared one when it
// is a plain value type; VT_EMPTY when the elements' size does not fit it.
VARTYPE SafeArrayElementType(SAFEARRAY* array, VARTYPE declaredType);

// The classic Date's seconds at VT_DATE's zero, 1899-12-30 00:00:00 local time.
double ComDateEpochSeconds();
BSTR BstrFromString(const MORVstring& text);

// Nil gives nil; otherwise a new 16-byte MemoryBlock holding the VARIANT,
// which owns the bytes but not what they point to.
QV_EXPORT RuntimeObject* QVVariantToCOMVARIANT(Variant value);
QV_EXPORT Variant COMVARIANTToQVVariant(const VARIANT* source);
