#pragma once
// The rest of the library boxes and reads Variants through this header.
#include <cstdint>
#include <cstring>

#include "core/objects/ClassRef.h"
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "strings/text/TextBuffer.h"

// A Variant is a plain object reference; scalars travel in box objects of the
// program's box classes, whose value sits in the first field after the header
// (64-bit values low word first).
using Variant = RuntimeObject*;

enum VarTypeCode : int32_t {
  kVarNil = 0,
  kVarInt32 = 2,
  kVarInt64 = 3,
  kVarSingle = 4,
  kVarDouble = 5,
  kVarCurrency = 6,
  kVarDate = 7,
  kVarString = 8,
  kVarObject = 9,
  kVarBoolean = 11,
  kVarColor = 16,
  kVarCString = 18,
  kVarWString = 19,
  kVarPString = 20,
  kVarCFStringRef = 21,
  kVarWindowPtr = 22,
  kVarOSType = 23,
  kVarPtr = 26,
  kVarStructure = 36,
  kVarText = 37,
  kVarArrayFlag = 0x1000,
};

// In the order VarType tests membership.
enum class BoxKind : int32_t {
  Int32,
  UInt32,
  Int64,
  UInt64,
  String,
  Single,
  Double,
  Boolean,
  Color,
  Currency,
  Structure,
  Ptr,
  CString,
  WString,
  PString,
  WindowPtr,
  OSType,
  CFStringRef,
  Text,
  Count,
};

// The program's box class of a kind, found by name on first use; nil while the
// program has none.
ClassRef* BoxClassRef(BoxKind kind);
// The program's "Date" class.
ClassRef* DateClassRef();

inline uint8_t* BoxField(RuntimeObject* box) {
  return reinterpret_cast<uint8_t*>(box) + sizeof(RuntimeObject);
}
// A nil box reads as zero: the box methods are exports that anyone may call.
template <typename T>
T BoxRead(RuntimeObject* box) {
  T value{};
  if (box) std::memcpy(&value, BoxField(box), sizeof value);
  return value;
}
template <typename T>
void BoxWrite(RuntimeObject* box, T value) {
  std::memcpy(BoxField(box), &value, sizeof value);
}

// The two counted fields of a Structure box.
struct StructureBoxFields {
  StringRecord* data;
  StringRecord* name;
};
inline StructureBoxFields* StructureFields(RuntimeObject* box) {
  return reinterpret_cast<StructureBoxFields*>(BoxField(box));
}

// A new box of the kind holding the value's bytes; nil after NilObjectException
// when the program has no such class.
template <typename T>
RuntimeObject* NewBox(BoxKind kind, T value) {
  RuntimeObject* box = ClassRefNewObject(BoxClassRef(kind));
  if (box) BoxWrite(box, value);
  return box;
}

QV_EXPORT Variant Int32ToVariant(int32_t value);
QV_EXPORT Variant UInt32ToVariant(uint32_t value);
QV_EXPORT Variant Int64ToVariant(int64_t value);
QV_EXPORT Variant UInt64ToVariant(uint64_t value);
QV_EXPORT Variant SingleToVariant(float value);
QV_EXPORT Variant DoubleToVariant(double value);
QV_EXPORT Variant CurrencyToVariant(int64_t value);
QV_EXPORT Variant BooleanToVariant(uint8_t value);
QV_EXPORT Variant ColorToVariant(uint32_t value);
QV_EXPORT Variant PtrToVariant(uint32_t value);
QV_EXPORT Variant OSTypeToVariant(uint32_t value);
QV_EXPORT Variant WindowPtrToVariant(uint32_t value);
QV_EXPORT Variant CFStringRefToVariant(uint32_t value);
QV_EXPORT Variant CStringToVariant(const char* value);
QV_EXPORT Variant WStringToVariant(const uint16_t* value);
QV_EXPORT Variant PStringToVariant(const uint8_t* value);
QV_EXPORT Variant StringToVariant(StringRecord* value);
QV_EXPORT Variant TextToVariant(TextBuffer* value);
QV_EXPORT Variant StructureToVariant(StringRecord* name, StringRecord* data);
QV_EXPORT Variant PluginStructureToVariant(const void* bytes, int32_t count);
QV_EXPORT Variant ObjectToVariant(RuntimeObject* object);

QV_EXPORT bool IsNull(Variant value);
QV_EXPORT int32_t VarType(Variant value);
QV_EXPORT bool VariantIsArray(Variant value);
QV_EXPORT int32_t VariantGetArrayElementType(Variant value);
QV_EXPORT uint32_t MapArrayElementTypeToVarType(uint32_t elementType);
QV_EXPORT bool RuntimeIsNumeric(Variant value);
QV_EXPORT uint32_t VariantHash(Variant value);
