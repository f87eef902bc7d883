/*
 * Turns typed values into Variants and tells which type a Variant holds. Scalars are written into
 * an object of the program's box class for their kind, a few common values reuse one kept box, and
 * a plain object serves as its own Variant with one more lock. VarType goes the other way: it
 * tests an object against the box classes in BoxKind order and remembers the code per class, while
 * an array's code comes from its element type on each call.
 */
#include "values/variant/VariantBoxes.h"

#include <new>

#include "core/exceptions/Assert.h"
#include "core/containers/IntHashMap.h"
#include "core/objects/ObjectTypes.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/arrays/RuntimeArray.h"

namespace {

// Indexed by BoxKind, like kBoxVarTypes: String is 4 and finds "_VariantString" here and
// kVarString there. The asserts compare only the lengths, so entries swapped in one table still
// compile but box values under the wrong class or code.
const char* const kBoxClassNames[] = {
    "_VariantInt32",   "_VariantUInt32",  "_VariantInt64",     "_VariantUInt64",
    "_VariantString",  "_VariantSingle",  "_VariantDouble",    "_VariantBoolean",
    "_VariantColor",   "_VariantCurrency", "_VariantStructure", "_VariantPtr",
    "_VariantCString", "_VariantWString", "_VariantPString",   "_VariantWindowPtr",
    "_VariantOSType",  "_VariantCFStringRef", "_VariantText",
};
static_assert(sizeof kBoxClassNames / sizeof *kBoxClassNames ==
              static_cast<size_t>(BoxKind::Count));

// The code of each kind, in BoxKind order.
const int32_t kBoxVarTypes[] = {
    kVarInt32,  kVarInt32,   kVarInt64,     kVarInt64,   kVarString,  kVarSingle,  kVarDouble,
    kVarBoolean, kVarColor,  kVarCurrency,  kVarStructure, kVarPtr,   kVarCString, kVarWString,
    kVarPString, kVarWindowPtr, kVarOSType, kVarCFStringRef, kVarText,
};
static_assert(sizeof kBoxVarTypes / sizeof *kBoxVarTypes == static_cast<size_t>(BoxKind::Count));

// Adds the lock that the caller will release; the kept reference stays behind, so the box survives
// that release.
RuntimeObject* Shared(RuntimeObject* box) {
  RuntimeLockObject(box);
  return box;
}

// The shared box of a value, made on first use and kept by the library.
template <typename T>
RuntimeObject* SharedBox(RuntimeObject*& slot, BoxKind kind, T value) {
  // A failed NewBox leaves the slot null, so the next call tries again.
  if (!slot) slot = NewBox(kind, value);
  return Shared(slot);
}

IntHashMap* VarTypeCache() {
  // Made once. If the allocation fails the cache stays null and VarType classifies the object anew
  // on each call.
  static IntHashMap* cache = new (std::nothrow) IntHashMap;
  return cache;
}

int32_t ClassifyObject(RuntimeObject* object) {
  for (int32_t kind = 0; kind < static_cast<int32_t>(BoxKind::Count); ++kind) {
    // Date has no BoxKind, so its test is slotted in just before Currency, after the nine kinds
    // from Int32 to Color.
    if (static_cast<BoxKind>(kind) == BoxKind::Currency && ClassRefIsa(object, DateClassRef()))
      return kVarDate;
    // Signed and unsigned kinds share a code: a UInt32 box gives kVarInt32, a UInt64 box
    // kVarInt64.
    if (ClassRefIsa(object, BoxClassRef(static_cast<BoxKind>(kind)))) return kBoxVarTypes[kind];
  }
  return kVarObject;
}

int32_t ArrayVarType(RuntimeObject* object) {
  const ArrayElementOps* ops = reinterpret_cast<ArrayObject*>(object)->ops;
  // Without an element type getter the result is the bare flag, which still counts as an array but
  // with element type 0.
  if (!QV_CHECK_TEXT(ops && ops->elementType, "elementTypeGetter")) return kVarArrayFlag;
  auto type = static_cast<uint32_t>(ops->elementType(reinterpret_cast<ArrayObject*>(object)));
  return static_cast<int32_t>(MapArrayElementTypeToVarType(type)) | kVarArrayFlag;
}

}  // namespace

ClassRef* BoxClassRef(BoxKind kind) {
  static ClassRef refs[static_cast<int32_t>(BoxKind::Count)];
  auto index = static_cast<int32_t>(kind);
  return NamedClassRef(&refs[index], kBoxClassNames[index]);
}

ClassRef* DateClassRef() {
  static ClassRef ref;
  return NamedClassRef(&ref, "Date");
}

Variant Int32ToVariant(int32_t value) {
  static RuntimeObject* zero = nullptr;
  static RuntimeObject* one = nullptr;
  if (value == 0) return SharedBox(zero, BoxKind::Int32, value);
  if (value == 1) return SharedBox(one, BoxKind::Int32, value);
  return NewBox(BoxKind::Int32, value);
}

Variant BooleanToVariant(uint8_t value) {
  static RuntimeObject* boxes[2] = {};
  if (!boxes[1]) {
    boxes[1] = NewBox(BoxKind::Boolean, uint8_t{1});
    boxes[0] = NewBox(BoxKind::Boolean, uint8_t{0});
  }
  // Any nonzero byte picks the box holding 1, so 255 goes in and 1 is stored.
  return Shared(boxes[value ? 1 : 0]);
}

Variant UInt32ToVariant(uint32_t value) { return NewBox(BoxKind::UInt32, value); }
Variant Int64ToVariant(int64_t value) { return NewBox(BoxKind::Int64, value); }
Variant UInt64ToVariant(uint64_t value) { return NewBox(BoxKind::UInt64, value); }
Variant SingleToVariant(float value) { return NewBox(BoxKind::Single, value); }
Variant DoubleToVariant(double value) { return NewBox(BoxKind::Double, value); }
Variant CurrencyToVariant(int64_t value) { return NewBox(BoxKind::Currency, value); }
Variant ColorToVariant(uint32_t value) { return NewBox(BoxKind::Color, value); }
Variant PtrToVariant(uint32_t value) { return NewBox(BoxKind::Ptr, value); }
Variant OSTypeToVariant(uint32_t value) { return NewBox(BoxKind::OSType, value); }
Variant WindowPtrToVariant(uint32_t value) { return NewBox(BoxKind::WindowPtr, value); }
Variant CFStringRefToVariant(uint32_t value) { return NewBox(BoxKind::CFStringRef, value); }
// For this and the next two only the pointer is stored, not the characters, so the text has to
// stay alive as long as the box may be read.
Variant CStringToVariant(const char* value) { return NewBox(BoxKind::CString, value); }
Variant WStringToVariant(const uint16_t* value) { return NewBox(BoxKind::WString, value); }
Variant PStringToVariant(const uint8_t* value) { return NewBox(BoxKind::PString, value); }

Variant StringToVariant(StringRecord* value) {
  static RuntimeObject* empty = nullptr;
  if (RecordIsEmpty(value)) return SharedBox(empty, BoxKind::String, static_cast<StringRecord*>(nullptr));
  // Boxing the same record again gives the same box with one more lock.
  if (value->variantBox) return Shared(static_cast<RuntimeObject*>(value->variantBox));
  // The box needs its own reference to the record, taken before the box exists; the failure branch
  // below gives it back. The record's link to the box adds no lock.
  RuntimeObject* box = NewBox(BoxKind::String, StringRetain(value));
  if (box)
    value->variantBox = box;
  else
    StringRelease(value);
  return box;
}

Variant TextToVariant(TextBuffer* value) {
  RuntimeObject* box = NewBox(BoxKind::Text, TextRetainGet(value));
  if (!box) TextRelease(value);
  return box;
}

Variant StructureToVariant(StringRecord* name, StringRecord* data) {
  RuntimeObject* box = ClassRefNewObject(BoxClassRef(BoxKind::Structure));
  if (!box) return nullptr;
  // Both references are taken only once the box exists, so the early return above has nothing to
  // undo.
  StructureFields(box)->data = StringRetain(data);
  StructureFields(box)->name = StringRetain(name);
  return box;
}

Variant PluginStructureToVariant(const void* bytes, int32_t count) {
  RuntimeObject* box = ClassRefNewObject(BoxClassRef(BoxKind::Structure));
  if (!box) return nullptr;
  // A null pointer or a count of zero or less gives empty data: -5 must not reach the unsigned
  // length, where it would become 4294967291.
  uint32_t length = count > 0 && bytes ? static_cast<uint32_t>(count) : 0;
  StructureFields(box)->data = MORVstring::FromBytes(bytes, length, kEncodingUndetermined).Detach();
  return box;
}

Variant ObjectToVariant(RuntimeObject* object) {
  RuntimeLockObject(object);
  return object;
}

bool IsNull(Variant value) { return value == nullptr; }

int32_t VarType(Variant value) {
  if (!value) return kVarNil;
  // Arrays are handled before the cache because all of them share one class, while their codes
  // differ with the element type. A String array has element type 3, which maps to 8, and gives
  // 0x1008.
  if (value->classPtr == ArrayClassRecord()) return ArrayVarType(value);
  IntHashMap* cache = VarTypeCache();
  // The class pointer is the key, so this cast needs 32-bit pointers.
  auto key = reinterpret_cast<uint32_t>(value->classPtr);
  uint32_t code = 0;
  if (cache && cache->Get(key, &code)) return static_cast<int32_t>(code);
  int32_t classified = ClassifyObject(value);
  if (cache) cache->Set(key, static_cast<uint32_t>(classified));
  return classified;
}

bool VariantIsArray(Variant value) { return value && (VarType(value) & kVarArrayFlag); }

int32_t VariantGetArrayElementType(Variant value) {
  // -1 marks a value that is no array, since 0 can be the answer for an array; 0x1008 loses its
  // flag and gives 8.
  if (!VariantIsArray(value)) return -1;
  return VarType(value) & ~kVarArrayFlag;
}

uint32_t MapArrayElementTypeToVarType(uint32_t elementType) {
  static const uint8_t kMap[] = {
      kVarInt32, kVarSingle, kVarDouble, kVarString, kVarObject,  kVarInt32,
      kVarInt32, kVarInt32,  kVarInt32,  kVarInt32,  kVarInt64,   kVarInt64,
      kVarStructure, kVarPtr, kVarColor, kVarCurrency, kVarBoolean, kVarText,
  };
  // Element types beyond the table's 18 entries pass through unchanged, so 20 gives 20.
  return elementType < sizeof kMap ? kMap[elementType] : elementType;
}
