// Variants to and from Autos, and the type checks of assigning a Variant to an
// array or structure variable.
#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "strings/classic/StringLocks.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/auto/AutoConversions.h"
#include "values/variant/VariantAuto.h"
#include "values/variant/VariantBoxMethods.h"
#include "values/variant/VariantConversions.h"

namespace {

// The place reported for an unknown type is this fixed pair, not __FILE__ and __LINE__, so moving
// code here does not change the message.
constexpr AssertionSite kUnknownVariantType = {"variant", 1073};

AutoWord StructureAuto(Variant value) {
  MORVstring data = MORVstring::Adopt(VariantToString(value));
  MORVstring name = MORVstring::Adopt(StructureObjectName(value));
  // The data and name pointers belong to the two local strings, which stay alive until this call
  // has returned.
  return RuntimeCreateAutoFromStruct(data.ByteLength(), data.DataPtr(),
                                     reinterpret_cast<const char*>(name.DataPtr()));
}

AutoWord StringAuto(Variant value) {
  MORVstring s = MORVstring::Adopt(VariantToString(value));
  return RuntimeCreateAutoFromString(s.Record());
}

AutoWord TextAuto(Variant value) {
  TextBuffer* text = VariantToText(value);
  AutoWord word = RuntimeCreateAutoFromText(text);
  // The text is released only after the Auto has been made from it, as an earlier release could
  // free the buffer while it is still needed.
  TextRelease(text);
  return word;
}

Variant StructureVariant(AutoWord value) {
  const char* name;
  const uint8_t* data;
  uint32_t size;
  AutoStructureParts(value, &name, &data, &size);
  MORVstring nameString(name, kEncodingUTF8);
  // Without a data pointer the size is taken as 0, whatever AutoStructureParts reported, so no
  // bytes are read through null. The bytes are structure contents rather than text, hence the
  // undetermined encoding.
  MORVstring dataString = MORVstring::FromBytes(data, data ? size : 0, kEncodingUndetermined);
  return StructureToVariant(nameString.Record(), dataString.Record());
}

Variant StringVariantOf(AutoWord value) {
  MORVstring s = MORVstring::Adopt(RuntimeConvertAutoToString(value));
  return StringToVariant(s.Record());
}

Variant TextVariantOf(AutoWord value) {
  TextBuffer* text = RuntimeConvertAutoToText(value);
  Variant box = TextToVariant(text);
  // This drops the reference obtained from the conversion above. It has to wait until the box has
  // been built from the text.
  TextRelease(text);
  return box;
}

const ArrayElementOps* OpsOf(Variant value) {
  // The cast holds only for arrays, so each caller tests VariantIsArray before coming here.
  return reinterpret_cast<ArrayObject*>(value)->ops;
}

Variant Accepted(Variant value) {
  // The caller receives a reference of its own. Without this lock, its later release would use up
  // the one that the source Variant holds.
  RuntimeLockObject(value);
  return value;
}

// Raises and returns nil in one expression, so a check can end with it directly.
// VariantStructureTypeCheck uses it for the exception alone.
Variant Refused() {
  RaiseExceptionNamed("TypeMismatchException", 0, nullptr);
  return nullptr;
}

int32_t DeclaredElementType(Variant value) {
  const ArrayElementOps* ops = OpsOf(value);
  // An array without an elementType slot gives -1, which VariantArrayAssignmentWithTypeCheck turns
  // into a refusal.
  if (!QV_CHECK_TEXT(ops && ops->elementType, "elementTypeGetter")) return -1;
  return ops->elementType(reinterpret_cast<ArrayObject*>(value));
}

}  // namespace

AutoWord VariantToAuto(Variant value) {
  int32_t type = VarType(value);
  // The array flag sits on top of the other type bits, so it is tested before the switch, whose
  // cases expect plain types. The array object itself is wrapped, with no conversion.
  if (type & kVarArrayFlag) return RuntimeCreateAutoFromObject(value);
  switch (type) {
    case kVarNil: return 0;
    case kVarInt32: return RuntimeCreateAutoFromInt32(VariantToInt32(value));
    case kVarInt64: return RuntimeCreateAutoFromInt64(VariantToInt64(value));
    case kVarSingle: return RuntimeCreateAutoFromSingle(VariantToSingle(value));
    case kVarDouble: return RuntimeCreateAutoFromDouble(VariantToDouble(value));
    case kVarCurrency: return RuntimeCreateAutoFromCurrency(VariantToCurrency(value));
    case kVarString: return StringAuto(value);
    case kVarDate:
    // Dates and objects need no unboxing: the Variant already is the object reference, and the
    // Auto is made from it as it stands.
    case kVarObject: return RuntimeCreateAutoFromObject(value);
    case kVarBoolean: return RuntimeCreateAutoFromBoolean(VariantToBoolean(value));
    case kVarColor: return RuntimeCreateAutoFromColor(VariantToColor(value));
    case kVarCString: return RuntimeCreateAutoFromCString(VariantToCString(value));
    case kVarWString: return RuntimeCreateAutoFromWString(VariantToWString(value));
    case kVarPString: return RuntimeCreateAutoFromPString(VariantToPString(value));
    case kVarCFStringRef: VariantToCFStringRef(value); return 0;
    case kVarWindowPtr: return RuntimeCreateAutoFromWindowPtr(VariantToWindowPtr(value));
    case kVarOSType: return RuntimeCreateAutoFromOSType(VariantToOSType(value));
    case kVarPtr: return RuntimeCreateAutoFromPtr(VariantToPtr(value));
    case kVarStructure: return StructureAuto(value);
    case kVarText: return TextAuto(value);
    default:
      // If the report returns, an unknown type yields the same 0 as a nil Variant.
      AssertFailedFormat(kUnknownVariantType.file, kUnknownVariantType.line, "false", "", "Unknown variant type %i",
                         type);
      return 0;
  }
}

Variant AutoToVariant(AutoWord value) {
  switch (AutoTypeOf(value)) {
    case AutoTypes::Nil: return nullptr;
    // Narrow integers are widened to 32 bits, so the original width is lost: an Int8 of -5 comes
    // back as an Int32 Variant of -5. The unsigned types below do the same through UInt32.
    case AutoTypes::Int8: case AutoTypes::Int16: case AutoTypes::Int32:
      return Int32ToVariant(RuntimeConvertAutoToInt32(value));
    case AutoTypes::Int64: return Int64ToVariant(RuntimeConvertAutoToInt64(value));
    case AutoTypes::UInt8: case AutoTypes::UInt16: case AutoTypes::UInt32:
      return UInt32ToVariant(RuntimeConvertAutoToUInt32(value));
    case AutoTypes::UInt64: return UInt64ToVariant(RuntimeConvertAutoToUInt64(value));
    case AutoTypes::Single: return SingleToVariant(RuntimeConvertAutoToSingle(value));
    case AutoTypes::Double: return DoubleToVariant(RuntimeConvertAutoToDouble(value));
    case AutoTypes::Currency: return CurrencyToVariant(RuntimeConvertAutoToCurrency(value));
    case AutoTypes::Text: return TextVariantOf(value);
    // The object is the Variant, so no new box is created around it.
    case AutoTypes::Object: return RuntimeConvertAutoToObject(value);
    case AutoTypes::Ptr: return PtrToVariant(RuntimeConvertAutoToPtr(value));
    case AutoTypes::Boolean: return BooleanToVariant(RuntimeConvertAutoToBoolean(value));
    case AutoTypes::Color: return ColorToVariant(RuntimeConvertAutoToColor(value));
    case AutoTypes::String: return StringVariantOf(value);
    case AutoTypes::OSType: return OSTypeToVariant(RuntimeConvertAutoToOSType(value));
    case AutoTypes::CString: return CStringToVariant(RuntimeConvertAutoToCString(value));
    case AutoTypes::WString: return WStringToVariant(RuntimeConvertAutoToWString(value));
    case AutoTypes::PString: return PStringToVariant(RuntimeConvertAutoToPString(value));
    case AutoTypes::CFStringRef: return CFStringRefToVariant(0);
    case AutoTypes::WindowPtr: return WindowPtrToVariant(RuntimeConvertAutoToWindowPtr(value));
    case AutoTypes::Structure: return StructureVariant(value);
    case AutoTypes::Array: return GetAutoArrayValue(value);
  }
  // Types that the switch does not list end here as nil without a report, unlike in VariantToAuto.
  return nullptr;
}

Variant VariantArrayAssignmentWithTypeCheck(int32_t elementType, Variant value) {
  if (!VariantIsArray(value)) return Refused();
  int32_t own = DeclaredElementType(value);
  // This test must precede the casts below, where -1 would turn into a large unsigned type number.
  if (own < 0) return Refused();
  // Both sides are mapped to variant types before they are compared, so element types that share
  // one variant type count as equal.
  bool same = MapArrayElementTypeToVarType(static_cast<uint32_t>(elementType)) ==
              MapArrayElementTypeToVarType(static_cast<uint32_t>(own));
  return same ? Accepted(value) : Refused();
}

Variant VariantStructureArrayAssignmentWithTypeCheck(StringRecord* name, Variant value) {
  // The order matters: OpsOf may read the value only once it is known to be an array, and the
  // elementTypeDetail slot must exist before the next line calls it.
  if (!VariantIsArray(value) || !OpsOf(value)->elementTypeDetail) return Refused();
  auto* detail = static_cast<const char*>(OpsOf(value)->elementTypeDetail(reinterpret_cast<ArrayObject*>(value)));
  MORVstring structName(detail, kEncodingASCII);
  // Structure types are matched by name alone, without regard to case. The layout of the elements
  // plays no part.
  return structName.EqualsNoCase(MORVstring(name)) ? Accepted(value) : Refused();
}

void VariantStructureTypeCheck(Variant value, StringRecord* name) {
  // The name is asked for only when the Variant holds a structure, since StructureObjectName works
  // on that kind of box. Any other type goes straight to the exception, and a match returns
  // quietly.
  if (VarType(value) == kVarStructure) {
    MORVstring own = MORVstring::Adopt(StructureObjectName(value));
    if (own.EqualsNoCase(MORVstring(name))) return;
  }
  Refused();
}

// True means that the Variant gave a data string, not that the destination was filled. With count
// 16 and 10 bytes of data, 10 bytes are copied and the other 6 are left untouched.
bool PluginStructureFromVariant(Variant value, void* destination, int32_t count) {
  StringRecord* data = nullptr;
  if (!TryVariantToString(value, &data) || !data) return false;
  MORVstring s = MORVstring::Adopt(data);
  // A negative count becomes 0 before the unsigned comparison. Cast directly, -1 would be
  // 4294967295 and the next line would cut it to the full length, copying everything.
  uint32_t n = count > 0 ? static_cast<uint32_t>(count) : 0;
  if (n > s.ByteLength()) n = s.ByteLength();
  if (destination && n) std::memcpy(destination, s.DataPtr(), n);
  return true;
}
