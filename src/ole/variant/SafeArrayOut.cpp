/*
 * Builds SAFEARRAYs from framework arrays and from parameters' ValueArrays, converts single typed
 * parameters, and reads a returned SAFEARRAY back. On the way out ShapeOf measures the array,
 * CreateShaped makes a SAFEARRAY to match, and FillElements walks both under a lock while a
 * callback stores each element. Reading back uses the same Shape, first cut down to what both
 * arrays have. Ownership of a finished SAFEARRAY passes to the VARIANT.
 */
#include <cstring>

#include "core/exceptions/Raise.h"
#include "ole/variant/ComVariantConversion.h"
#include "ole/variant/OutgoingVariants.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/variant/VariantConversions.h"

namespace {

// One or two dimensions with lower bounds 0, as the framework array has them.
struct Shape {
  int32_t dimensions = 0;
  // The counts start at 1 so that an array of one dimension runs through the same two loops, with
  // j staying at 0.
  LONG counts[2] = {1, 1};
};

bool ShapeOf(ArrayObject* array, Shape* shape) {
  // Dimension -1 asks for the number of dimensions; the real ones are numbered from 1.
  int32_t dimensions = RuntimeUBound2Param(array, -1);
  if (dimensions != 1 && dimensions != 2) return false;
  shape->dimensions = dimensions;
  // An upper bound of 4 gives 5 elements, and the -1 of an empty array gives 0, for which the
  // loops do not run.
  for (int32_t d = 0; d < dimensions; ++d) shape->counts[d] = RuntimeUBound2Param(array, d + 1) + 1;
  return true;
}

SAFEARRAY* CreateShaped(VARTYPE type, const Shape& shape) {
  SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(shape.counts[0]), 0},
                              {static_cast<ULONG>(shape.counts[1]), 0}};
  // SafeArrayCreate reads as many bounds as there are dimensions, so the second is ignored for a
  // plain list.
  return SafeArrayCreate(type, static_cast<UINT>(shape.dimensions), bounds);
}

// The framework array's elements through its own table, by one or two indices.
class ElementReader {
 public:
  ElementReader(ArrayObject* array, int32_t dimensions) : array_(array), dimensions_(dimensions) {}
  // T must be what the array's get slot returns for its element type, since the slot is simply
  // cast to that signature. Strings and objects come with a reference that the callers give back.
  template <typename T>
  T Read(LONG i, LONG j) const {
    if (dimensions_ == 1) return ArraySlotAs<T(ArrayObject*, int32_t)>(array_->ops->get)(array_, i);
    return ArraySlotAs<T(ArrayObject*, int32_t, int32_t)>(array_->ops->get)(array_, i, j);
  }

 private:
  ArrayObject* array_;
  int32_t dimensions_;
};

// Calls put(reader, i, j, element) for each element in index order: i over
// the first dimension and, inside, j over the second.
template <typename Put>
void FillElements(SAFEARRAY* safeArray, ArrayObject* array, const Shape& shape, Put put) {
  // SafeArrayCreate zeroes the elements, so whatever is not written, here or in a callback, stays
  // 0, a null string or VT_EMPTY.
  if (FAILED(SafeArrayLock(safeArray))) return;
  ElementReader reader(array, shape.dimensions);
  for (LONG i = 0; i < shape.counts[0]; ++i)
    for (LONG j = 0; j < shape.counts[1]; ++j) {
      LONG indices[2] = {i, j};
      void* element = nullptr;
      // The pointer is good only while the lock is held, so `put` must not keep it.
      if (SUCCEEDED(SafeArrayPtrOfIndex(safeArray, indices, &element))) put(reader, i, j, element);
    }
  SafeArrayUnlock(safeArray);
}

void RaiseRefused(const char* message) { RaiseExceptionNamed("OLEException", 1, message); }

VARTYPE ElementTypeOfKind(int32_t kind) {
  switch (kind) {
    case kVarInt32: return VT_I4;
    case kVarInt64: return VT_I8;
    case kVarSingle: return VT_R4;
    case kVarDouble: return VT_R8;
    case kVarCurrency: return VT_CY;
    case kVarString: return VT_BSTR;
    case kVarObject: return VT_VARIANT;
    case kVarBoolean: return VT_BOOL;
    // Other kinds, dates among them, are refused by FrameworkArrayToComVariant.
    default: return VT_EMPTY;
  }
}

// Integer elements of every width travel as 32 bits; the narrow signed ones
// keep their sign.
LONG IntegerElement(uint32_t bits, int32_t elementType) {
  // The bits 0xFF of an Int8 element become -1, while those of an unsigned byte stay 255.
  if (elementType == RuntimeArray::kInt8) return static_cast<int8_t>(bits);
  if (elementType == RuntimeArray::kInt16) return static_cast<int16_t>(bits);
  return static_cast<LONG>(bits);
}

void PutFrameworkElement(const ElementReader& reader, VARTYPE type, int32_t elementType, LONG i,
                         LONG j, void* element) {
  switch (type) {
    case VT_I4: *static_cast<LONG*>(element) = IntegerElement(reader.Read<uint32_t>(i, j), elementType); break;
    case VT_I8: *static_cast<uint64_t*>(element) = reader.Read<uint64_t>(i, j); break;
    case VT_CY: static_cast<CY*>(element)->int64 = static_cast<LONGLONG>(reader.Read<uint64_t>(i, j)); break;
    case VT_R4: *static_cast<float*>(element) = reader.Read<float>(i, j); break;
    case VT_R8: *static_cast<double*>(element) = reader.Read<double>(i, j); break;
    case VT_BOOL:
      *static_cast<VARIANT_BOOL*>(element) = (reader.Read<uint32_t>(i, j) & 0xFF) ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    // The new BSTR belongs to the SAFEARRAY, which frees it when it is destroyed.
    case VT_BSTR: *static_cast<BSTR*>(element) = BstrFromString(MORVstring::Adopt(reader.Read<StringRecord*>(i, j))); break;
    case VT_VARIANT: {
      RuntimeObject* value = reader.Read<RuntimeObject*>(i, j);
      // The VARIANT moves into the element with all it owns and is not cleared here. A nil object
      // leaves the element VT_EMPTY.
      if (value) *static_cast<VARIANT*>(element) = ComVariantFromVariant(value);
      RuntimeUnlockObject(value);
      break;
    }
    default: break;
  }
}

// The bytes a value of the type takes in a SAFEARRAY; 0 for types whose
// elements a typed parameter array does not write.
uint32_t TypedElementBytes(VARTYPE type) {
  // These sizes must agree with SafeArrayGetElemsize before anything is written, because
  // PutTypedElement copies exactly this many bytes.
  switch (type) {
    case VT_I1: case VT_UI1: return 1;
    case VT_I2: case VT_UI2: case VT_BOOL: return 2;
    case VT_I4: case VT_UI4: case VT_R4: case VT_BSTR: return 4;
    case VT_I8: case VT_UI8: case VT_R8: case VT_CY: case VT_DATE: return 8;
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;
  }
}

// One Variant element of a parameter array as an element of the type; the
// VARIANT's value (and whatever it owns) moves into the SAFEARRAY.
void PutTypedElement(VARTYPE type, RuntimeObject* value, void* element) {
  if (type == VT_VARIANT) {
    *static_cast<VARIANT*>(element) = ComVariantFromVariant(value);
    return;
  }
  VARIANT converted;
  VariantInit(&converted);
  // TypedComVariant has no date case, so dates take the general conversion. A value that comes out
  // as another type is not stored, and the clear frees what it owned, such as the BSTR of a
  // string.
  if (type == VT_DATE) {
    converted = ComVariantFromVariant(value);
    if (converted.vt == VT_DATE) *static_cast<DATE*>(element) = converted.date;
    VariantClear(&converted);
  } else if (TypedComVariant(type, value, &converted)) {
    // The union's members begin at one address, so copying from llVal takes the right one: 2 bytes
    // for VT_I2, the pointer for VT_BSTR. The string then belongs to the SAFEARRAY, so `converted`
    // is not cleared.
    std::memcpy(element, &converted.llVal, TypedElementBytes(type));
  }
}

// A parameter's ValueArray as VT_ARRAY of its Type (VT_VARIANT for 0).
void ParameterArrayToComVariant(const OLEParameterFields& parameter, VARIANT* out) {
  // The upper limit keeps flag bits out of the type: VT_ARRAY is 8192 and VT_TYPEMASK is 4095. A
  // refused type leaves `out` as it was.
  if (parameter.type < 0 || parameter.type > VT_TYPEMASK) return;
  VARTYPE type = parameter.type ? static_cast<VARTYPE>(parameter.type) : VT_VARIANT;
  Shape shape;
  if (!ShapeOf(parameter.valueArray, &shape)) return;
  SAFEARRAY* safeArray = CreateShaped(type, shape);
  if (!safeArray) return;
  // When the sizes differ, as for a type without a size in the table, the array still goes out in
  // its full shape but with zeroed elements.
  if (TypedElementBytes(type) == SafeArrayGetElemsize(safeArray))
    FillElements(safeArray, parameter.valueArray, shape,
                 [&](const ElementReader& reader, LONG i, LONG j, void* element) {
                   RuntimeObject* value = reader.Read<RuntimeObject*>(i, j);
                   if (value) PutTypedElement(type, value, element);
                   // Read returned a reference of its own, and the conversion did not take it
                   // over.
                   RuntimeUnlockObject(value);
                 });
  out->vt = VT_ARRAY | type;
  out->parray = safeArray;
}

// The framework array's elements written by one or two indices; the array
// takes a reference of its own.
void WriteElement(ArrayObject* array, int32_t dimensions, LONG i, LONG j, RuntimeObject* value) {
  using Set1 = void(ArrayObject*, RuntimeObject*, int32_t);
  using Set2 = void(ArrayObject*, RuntimeObject*, int32_t, int32_t);
  if (dimensions == 1)
    ArraySlotAs<Set1>(array->ops->set)(array, value, i);
  else
    ArraySlotAs<Set2>(array->ops->set)(array, value, i, j);
}

}  // namespace

bool TypedComVariant(int32_t type, Variant value, VARIANT* out) {
  switch (type) {
    // VT_NULL carries no value, so only the type is set below.
    case VT_NULL: break;
    case VT_I2: out->iVal = static_cast<SHORT>(VariantWord32(value)); break;
    case VT_I4: out->lVal = static_cast<LONG>(VariantWord32(value)); break;
    case VT_R4: out->fltVal = static_cast<float>(VariantToDouble(value)); break;
    case VT_R8: out->dblVal = VariantToDouble(value); break;
    case VT_CY: out->cyVal.int64 = VariantToCurrency(value); break;
    case VT_BSTR: out->bstrVal = BstrFromString(MORVstring::Adopt(VariantToString(value))); break;
    case VT_BOOL: out->boolVal = VariantToBoolean(value) ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_I1: out->cVal = static_cast<CHAR>(VariantWord32(value)); break;
    // The narrow types keep the low bits: 300 as VT_UI1 becomes 44.
    case VT_UI1: out->bVal = static_cast<BYTE>(VariantWord32(value)); break;
    case VT_UI2: out->uiVal = static_cast<USHORT>(VariantWord32(value)); break;
    case VT_UI4: out->ulVal = VariantWord32(value); break;
    case VT_I8: out->llVal = static_cast<LONGLONG>(VariantWord64(value)); break;
    case VT_UI8: out->ullVal = VariantWord64(value); break;
    // Returned before the type is set, so a refused type leaves `out` unchanged.
    default: return false;
  }
  out->vt = static_cast<VARTYPE>(type);
  return true;
}

void FrameworkArrayToComVariant(ArrayObject* array, int32_t elementKind, VARIANT* out) {
  VARTYPE type = ElementTypeOfKind(elementKind);
  Shape shape;
  // The element kind and the number of dimensions are both checked before a SAFEARRAY exists, so a
  // refusal has nothing to free.
  if (type == VT_EMPTY || !ShapeOf(array, &shape)) {
    RaiseRefused("Invalid/Unsupported Array Type");
    return;
  }
  SAFEARRAY* safeArray = CreateShaped(type, shape);
  if (!safeArray) return;
  // The Variant kind does not tell the integer widths apart, so the array's own element type is
  // fetched for the sign handling in IntegerElement.
  int32_t elementType = array->ops->elementType(array);
  FillElements(safeArray, array, shape, [&](const ElementReader& reader, LONG i, LONG j, void* element) {
    PutFrameworkElement(reader, type, elementType, i, j, element);
  });
  out->vt = VT_ARRAY | type;
  out->parray = safeArray;
}

// Type 0 lets the value's own kind decide. A set type forces the conversion, and one that
// TypedComVariant lacks raises the exception.
void ParameterToComVariant(const OLEParameterFields& parameter, VARIANT* out) {
  if (parameter.isArray)
    ParameterArrayToComVariant(parameter, out);
  else if (parameter.type == 0)
    *out = ComVariantFromVariant(parameter.value);
  else if (!TypedComVariant(parameter.type, parameter.value, out))
    RaiseRefused("Invalid/Unsupported OLE Parameter Type");
}

void ReadBackParameterArray(ArrayObject* valueArray, SAFEARRAY* safeArray, VARTYPE declaredType) {
  Shape shape;
  if (!safeArray || !ShapeOf(valueArray, &shape) || SafeArrayGetDim(safeArray) != UINT(shape.dimensions)) return;
  // The server may have handed back an array of another shape: only the
  // places both arrays have are read.
  for (int32_t d = 0; d < shape.dimensions; ++d) {
    // If a bound cannot be read, the defaults 0 and -1 make the count 0 and nothing is copied.
    LONG lower = 0, upper = -1;
    SafeArrayGetLBound(safeArray, UINT(d + 1), &lower);
    SafeArrayGetUBound(safeArray, UINT(d + 1), &upper);
    if (lower != 0) return;
    // A ValueArray of 5 and a returned upper bound of 2 leave 3 elements to read; indices 3 and 4
    // keep their old values.
    if (upper + 1 < shape.counts[d]) shape.counts[d] = upper + 1;
  }
  VARTYPE type = SafeArrayElementType(safeArray, declaredType);
  // VT_EMPTY also stands for elements whose size contradicts their type, which must not be read.
  if (type == VT_EMPTY || FAILED(SafeArrayLock(safeArray))) return;
  for (LONG i = 0; i < shape.counts[0]; ++i)
    for (LONG j = 0; j < shape.counts[1]; ++j) {
      LONG indices[2] = {i, j};
      void* element = nullptr;
      if (FAILED(SafeArrayPtrOfIndex(safeArray, indices, &element))) continue;
      Variant value = VariantFromSafeArrayElement(type, element);
      WriteElement(valueArray, shape.dimensions, i, j, value);
      // The set slot took a reference for the array, so the one that came with the new Variant is
      // dropped.
      RuntimeUnlockObject(value);
    }
  SafeArrayUnlock(safeArray);
}
