/*
 * Turns VARIANTs and SAFEARRAY elements into new Variants. Convert finds where the data lies,
 * inside the VARIANT or behind its reference, and sends it on to ScalarVariant or to
 * VariantArrayFromSafeArray. Array elements that are VARIANTs themselves come back into Convert,
 * so gNesting bounds the recursion across both routes.
 */
#include <climits>
#include <cwchar>

#include "ole/automation/OLEObject.h"
#include "ole/variant/ComVariantConversion.h"
#include "ole/variant/PictureVariants.h"
#include "strings/encodings/WideText.h"

namespace {

// A VARIANT that refers to itself (by reference, or as an element of its own
// array) is cut off at this depth.
constexpr int32_t kMaxNesting = 64;
// Raised and lowered in pairs by Convert, so it counts the VARIANTs currently entered, one inside
// the other. An early return between the two steps would use up depth for good.
int32_t gNesting = 0;

// More elements than an array of Variant can hold.
constexpr ULONG kMaxElements = INT32_MAX / sizeof(RuntimeObject*);

constexpr double kSecondsPerDay = 24.0 * 60 * 60;

Variant StringVariant(const wchar_t* text) {
  MORVstring string = Utf8FromWide(text);
  return StringToVariant(string.Record());
}

Variant DispatchVariant(IDispatch* dispatch) {
  if (!dispatch) return nullptr;
  IPicture* picture = nullptr;
  // Asked before wrapping, since an OLE picture object can also arrive as a plain IDispatch and
  // would otherwise become an OLEObject. A picture of a kind that PictureFromIPicture refuses
  // gives nil and is not wrapped instead.
  if (SUCCEEDED(dispatch->QueryInterface(IID_IPicture, reinterpret_cast<void**>(&picture))) && picture) {
    Variant result = PictureFromIPicture(picture);
    picture->Release();
    return result;
  }
  return NewOLEObjectForDispatch(dispatch);
}

// VARIANT types without a Variant of their own are read through their text.
Variant TextOfVariant(const VARIANT* source) {
  VARIANT text;
  VariantInit(&text);
  Variant result = nullptr;
  // The text is written to a separate VARIANT, so the source stays untouched despite the cast, and
  // only the copy is cleared.
  if (VariantChangeType(&text, const_cast<VARIANT*>(source), 0, VT_BSTR) == S_OK && text.vt == VT_BSTR &&
      text.bstrVal)
    result = StringVariant(text.bstrVal);
  VariantClear(&text);
  return result;
}

Variant Convert(const VARIANT* source);

// `value` points at the data wherever it lies; `source` is needed only for its VT_BYREF flag and
// for the conversion through text.
Variant ScalarVariant(const VARIANT* source, VARTYPE type, const void* value) {
  switch (type) {
    case VT_I2: return Int32ToVariant(*static_cast<const SHORT*>(value));
    case VT_I1: return Int32ToVariant(*static_cast<const signed char*>(value));
    case VT_UI1: return Int32ToVariant(*static_cast<const BYTE*>(value));
    case VT_UI2: return Int32ToVariant(*static_cast<const USHORT*>(value));
    case VT_I4: case VT_UI4: return Int32ToVariant(*static_cast<const LONG*>(value));
    case VT_I8: case VT_UI8: return Int64ToVariant(*static_cast<const LONGLONG*>(value));
    case VT_R4: return DoubleToVariant(*static_cast<const float*>(value));
    case VT_R8: return DoubleToVariant(*static_cast<const double*>(value));
    case VT_CY: return CurrencyToVariant(static_cast<const CY*>(value)->int64);
    // VT_DATE counts days: 1.5 becomes 129600 seconds, added to the classic seconds of VT_DATE's
    // zero.
    case VT_DATE: return DoubleToVariant(*static_cast<const DATE*>(value) * kSecondsPerDay + ComDateEpochSeconds());
    case VT_BSTR: return StringVariant(*static_cast<const BSTR*>(value));
    // VARIANT_TRUE is -1, which the mask turns into 255; VARIANT_FALSE stays 0.
    case VT_BOOL: return BooleanToVariant(*static_cast<const VARIANT_BOOL*>(value) & 0xFF);
    case VT_DISPATCH: return DispatchVariant(*static_cast<IDispatch* const*>(value));
    case VT_VARIANT:
      // VT_VARIANT has a meaning only by reference. Without the flag the inline data is no VARIANT
      // and must not be read as one.
      return (source->vt & VT_BYREF) ? Convert(static_cast<const VARIANT*>(value)) : nullptr;
    default: return TextOfVariant(source);
  }
}

Variant Convert(const VARIANT* source) {
  if (!source || gNesting >= kMaxNesting) return nullptr;
  bool byReference = source->vt & VT_BYREF;
  // The value members of a VARIANT share one address, so that of llVal serves for every inline
  // type.
  const void* value = byReference ? source->byref : &source->llVal;
  if (!value) return nullptr;
  VARTYPE type = source->vt & ~VT_BYREF;
  ++gNesting;
  Variant result = nullptr;
  if (type & VT_ARRAY) {
    // Inline or by reference, `value` is the address of a SAFEARRAY pointer, so one dereference
    // fits both.
    SAFEARRAY* array = *static_cast<SAFEARRAY* const*>(value);
    result = reinterpret_cast<Variant>(VariantArrayFromSafeArray(array, type & ~VT_ARRAY));
  } else {
    result = ScalarVariant(source, type, value);
  }
  --gNesting;
  return result;
}

// Serves both as the size check on a SAFEARRAY and as the list of element types that are read.
// VT_BSTR counts as 4 bytes, a pointer in a 32-bit process.
uint32_t ElementBytes(VARTYPE type) {
  switch (type) {
    case VT_I1: case VT_UI1: return 1;
    case VT_I2: case VT_UI2: case VT_BOOL: return 2;
    case VT_I4: case VT_UI4: case VT_R4: case VT_BSTR: return 4;
    case VT_I8: case VT_UI8: case VT_R8: case VT_CY: return 8;
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;  // read as Nil
  }
}

// Strings and VARIANTs are left out because reading them follows pointers, and a declaration alone
// does not show that the elements hold any.
bool IsPlainValueType(VARTYPE type) { return type != VT_BSTR && type != VT_VARIANT && ElementBytes(type); }

}  // namespace


Variant VariantFromComVariant(const VARIANT* source) { return Convert(source); }

Variant VariantFromOwnedComVariant(VARIANT* source) {
  // Conversion has to come first: clearing frees the string or array and releases the interface
  // that it reads.
  Variant result = Convert(source);
  VariantClear(source);
  return result;
}

Variant VariantFromSafeArrayElement(VARTYPE type, const void* element) {
  switch (type) {
    case VT_I2: return Int32ToVariant(*static_cast<const SHORT*>(element));
    case VT_I4: case VT_UI4: return Int32ToVariant(*static_cast<const LONG*>(element));
    case VT_UI2: return Int32ToVariant(*static_cast<const USHORT*>(element));
    // Single bytes in an array become one-byte strings, while ScalarVariant makes numbers of them:
    // 65 is "A" here and 65 there.
    case VT_I1: case VT_UI1: {
      MORVstring byte = MORVstring::FromByte(*static_cast<const BYTE*>(element));
      return StringToVariant(byte.Record());
    }
    case VT_I8: case VT_UI8: return Int64ToVariant(*static_cast<const LONGLONG*>(element));
    case VT_R4: return DoubleToVariant(*static_cast<const float*>(element));
    case VT_R8: return DoubleToVariant(*static_cast<const double*>(element));
    case VT_CY: return CurrencyToVariant(static_cast<const CY*>(element)->int64);
    case VT_BSTR: {
      const wchar_t* text = *static_cast<const BSTR*>(element);
      return text ? StringVariant(text) : nullptr;
    }
    case VT_BOOL: return BooleanToVariant(*static_cast<const VARIANT_BOOL*>(element) & 0xFF);
    case VT_VARIANT: return Convert(static_cast<const VARIANT*>(element));
    default: return nullptr;
  }
}

VARTYPE SafeArrayElementType(SAFEARRAY* array, VARTYPE declaredType) {
  VARTYPE type = VT_EMPTY;
  // The call fails for an array that records no element type, and only then does the declared type
  // count.
  if (FAILED(SafeArrayGetVartype(array, &type))) type = IsPlainValueType(declaredType) ? declaredType : VT_EMPTY;
  uint32_t bytes = ElementBytes(type);
  // An array of 2-byte elements declared VT_I4 ends as VT_EMPTY, so it is not read with the wrong
  // stride. A type of unknown size passes through unchanged, and its elements read as nil.
  return bytes && bytes != SafeArrayGetElemsize(array) ? VT_EMPTY : type;
}

ArrayObject* VariantArrayFromSafeArray(SAFEARRAY* array, VARTYPE declaredType) {
  if (!array || SafeArrayGetDim(array) != 1) return nullptr;
  ULONG count = array->rgsabound[0].cElements;
  if (count == 0 || count > kMaxElements) return nullptr;
  // CreateArray takes the upper bound, so 3 elements ask for 2.
  ArrayObject* result = CreateArray(1, RuntimeArray::kObject, static_cast<int32_t>(count - 1));
  if (!result) return nullptr;
  VARTYPE type = SafeArrayElementType(array, declaredType);
  uint8_t* data = nullptr;
  // When the type cannot be read or the data cannot be reached, the array goes back at its full
  // length with no element written.
  if (!ElementBytes(type) || FAILED(SafeArrayAccessData(array, reinterpret_cast<void**>(&data)))) return result;
  // The new array's elements take over each new Variant's reference.
  auto* elements = static_cast<RuntimeObject**>(result->data);
  UINT size = SafeArrayGetElemsize(array);
  // The walk is by position, so the first element lands at index 0 whatever the SAFEARRAY's lower
  // bound.
  for (ULONG i = 0; i < count; ++i) elements[i] = VariantFromSafeArrayElement(type, data + size_t{i} * size);
  SafeArrayUnaccessData(array);
  return result;
}

Variant COMVARIANTToQVVariant(const VARIANT* source) { return Convert(source); }
