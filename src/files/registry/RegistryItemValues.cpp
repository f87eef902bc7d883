/*
 * Reads and writes single registry values, addressed by name, by position or as the key's default
 * value. Value getters end in ReadVariant and setters in Write, while the positional ones first
 * check the index and turn it into a name. A Use argument goes along because the default value
 * supports fewer kinds than a named one. A missing or unsupported value reads as nil, whereas a
 * refused write raises a registry access error.
 */
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "core/objects/ObjectTypes.h"
#include "files/registry/RegistryItem.h"
#include "files/registry/RegistryItemKey.h"
#include "files/registry/RegistryValue.h"
#include "values/memoryblock/MemoryBlock.h"
#include "values/variant/VariantConversions.h"

// Registry values as Variants: texts as Strings, integers as Int32 or UInt64,
// bytes as MemoryBlocks, in both directions.
namespace {

// Default leaves out multi-strings and binary data when reading and objects when writing. The
// choice follows the export called, not the name: an empty name given to the named getter still
// counts as Named.
enum class Use { Named, Default };

Variant StringVariant(const MORVstring& text) { return StringToVariant(text.Record()); }

// One query, decoded by the value's kind; integers of the wrong size read as
// all bits set, as the key's getters give them.
Variant ReadVariant(const RegKey& key, const MORVstring& name, Use use) {
  RegValueBytes value;
  if (!key.Query(name, &value)) return nullptr;
  switch (RegistryKindOfType(value.type)) {
    case kKindText:
      // REG_EXPAND_SZ text arrives already expanded, so writing the result back does not restore
      // the variables in it.
      return StringVariant(RegKey::TextOf(value, true));
    case kKindMultiText:
      return use == Use::Named ? StringVariant(RegKey::TextOf(value, true)) : nullptr;
    case kKindDword: {
      // The decoder leaves its output alone on failure, so this preset is the answer for a
      // malformed value: a REG_DWORD of 2 bytes reads as 0xFFFFFFFF, which becomes the Int32 -1.
      uint32_t dword = 0xFFFFFFFFu;
      DecodeRegistryDword(value.type, value.data, value.size, &dword);
      return Int32ToVariant(static_cast<int32_t>(dword));
    }
    case kKindBinary:
      return use == Use::Named
                 ? NewMemoryBlockWithBytes(value.data, static_cast<int32_t>(value.size), true)
                 : nullptr;
    case kKindQword: {
      uint64_t qword = ~uint64_t(0);
      DecodeRegistryQword(value.type, value.data, value.size, &qword);
      return UInt64ToVariant(qword);
    }
    default:
      return nullptr;
  }
}

bool IsMemoryBlock(RuntimeObject* object) {
  return RuntimeObjectIsa(object, BuiltinClassNamed(kMemoryBlockClassName));
}

// True when nothing was refused: types without a registry form write nothing.
bool WriteVariant(const RegKey& key, const MORVstring& name, Variant value, Use use) {
  switch (VarType(value)) {
    case kVarInt32:
      return key.SetDWORD(name, static_cast<uint32_t>(VariantToInt32(value)));
    case kVarInt64:
      return key.SetQWORD(name, VariantToUInt64(value));
    // Doubles and dates are stored as text and therefore read back as Strings.
    case kVarDouble:
    case kVarDate:
    case kVarString:
      return key.SetString(name, MORVstring::Adopt(VariantToString(value)), false);
    case kVarObject: {
      // Returning true skips the write without an exception; false would make Write raise.
      if (use == Use::Default || !IsMemoryBlock(value)) return true;
      MemoryBlockFields* block = MemoryBlockFieldsOf(value);
      return key.SetBinary(name, block->data, static_cast<uint32_t>(block->size));
    }
    // Booleans and colors share the REG_DWORD form with Int32, so they read back as Int32: True
    // returns as 1.
    case kVarBoolean:
      return key.SetDWORD(name, VariantToBoolean(value) ? 1 : 0);
    case kVarColor:
      return key.SetDWORD(name, VariantToColor(value));
    default:
      return true;
  }
}

void Write(RuntimeObject* item, const MORVstring& name, Variant value, Use use) {
  // This test has to come first, since RegistryItemKey accepts null and the failure would then
  // surface as an access error instead of a nil object.
  if (!item) {
    RaiseNilObjectException();
    return;
  }
  if (!WriteVariant(RegistryItemKey(item), name, value, use)) RaiseRegistryAccessError();
}

// The value position checked against the key's current count.
bool ValueIndexInRange(RuntimeObject* item, int32_t index) {
  if (!item) {
    RaiseNilObjectException();
    return false;
  }
  // The count is asked for on each call, so the valid range follows values being added or deleted.
  // With two values, only 0 and 1 pass.
  if (index < 0 || static_cast<uint32_t>(index) >= RegistryItemKey(item).ValueCount()) {
    RaiseOutOfBoundsException();
    return false;
  }
  return true;
}

// The two getters that report a missing item as a broken invariant.
bool ItemIsOpen(RuntimeObject* item) {
  return QV_CHECK_TEXT(item, "obj") && QV_CHECK_TEXT(RegistryItemKey(item).Handle(), "obj->mRegItem");
}

}  // namespace

QV_EXPORT Variant RegistryItemValueGetter(RuntimeObject* item, StringRecord* name) {
  if (!ItemIsOpen(item)) return nullptr;
  return ReadVariant(RegistryItemKey(item), MORVstring(name), Use::Named);
}

QV_EXPORT void RegistryItemValueSetter(RuntimeObject* item, StringRecord* name, Variant value) {
  Write(item, MORVstring(name), value, Use::Named);
}

QV_EXPORT Variant RegistryItemNumValueGetter(RuntimeObject* item, int32_t index) {
  if (!ValueIndexInRange(item, index)) return nullptr;
  // The temporary String that holds the name lives until the whole return expression is done, so
  // its record stays valid during the nested getter.
  return RegistryItemValueGetter(item, RegistryItemKey(item).ValueName(index).Record());
}

QV_EXPORT void RegistryItemNumValueSetter(RuntimeObject* item, int32_t index, Variant value) {
  if (!ValueIndexInRange(item, index)) return;
  // Writes under the existing name, which replaces that value and may change its type, for example
  // from text to REG_DWORD.
  Write(item, RegistryItemKey(item).ValueName(index), value, Use::Named);
}

QV_EXPORT Variant RegistryItemDefaultValueGetter(RuntimeObject* item) {
  if (!item) {
    RaiseNilObjectException();
    return nullptr;
  }
  return ReadVariant(RegistryItemKey(item), MORVstring(), Use::Default);
}

QV_EXPORT void RegistryItemDefaultValueSetter(RuntimeObject* item, int32_t, Variant value) {
  Write(item, MORVstring(), value, Use::Default);
}

QV_EXPORT int32_t RegistryItemKeyTypeGetter(RuntimeObject* item, int32_t index) {
  // A failed check answers -1, the same as a type the library has no kind for.
  if (!ItemIsOpen(item)) return kKindNone;
  const RegKey& key = RegistryItemKey(item);
  return key.ValueType(key.ValueName(index));
}
