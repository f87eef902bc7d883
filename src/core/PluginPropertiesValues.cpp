/*
 * Supplies, for each value type, the table that pairs property names with the functions producing
 * that value from an object. Object references have two names, both yielding the object itself;
 * the other types hand out a default-built table without names. The accessors return references to
 * static tables, so nothing is built per lookup and a caller may keep the reference.
 */
#include "core/PluginPropertiesValues.h"

namespace {

// The object itself, with a reference for the caller.
bool ObjectItself(RuntimeObject* object, RuntimeObject** out) {
  RuntimeLockObject(object);
  *out = object;
  return true;
}

// Both names lead to the same function, so asking for either gives the same object and takes one
// reference through RuntimeLockObject.
constexpr PropertyValueName<RuntimeObject*> kObjectNames[] = {{"Value", ObjectItself},
                                                              {"ObjectValue", ObjectItself}};

// There is one static table per T, not per accessor: the UInt32, Ptr and CFStringRef accessors all
// use uint32_t and so return the very same table.
template <typename T>
const PropertyValueNames<T>& NoNames() {
  static constexpr PropertyValueNames<T> none;
  return none;
}

}  // namespace

const PropertyValueNames<int32_t>& Int32ValueNames() { return NoNames<int32_t>(); }
const PropertyValueNames<int64_t>& Int64ValueNames() { return NoNames<int64_t>(); }
const PropertyValueNames<uint64_t>& UInt64ValueNames() { return NoNames<uint64_t>(); }
const PropertyValueNames<uint32_t>& UInt32ValueNames() { return NoNames<uint32_t>(); }
const PropertyValueNames<uint16_t>& UInt16ValueNames() { return NoNames<uint16_t>(); }
const PropertyValueNames<int16_t>& Int16ValueNames() { return NoNames<int16_t>(); }
const PropertyValueNames<uint8_t>& UInt8ValueNames() { return NoNames<uint8_t>(); }
const PropertyValueNames<int8_t>& Int8ValueNames() { return NoNames<int8_t>(); }
const PropertyValueNames<double>& DoubleValueNames() { return NoNames<double>(); }
const PropertyValueNames<float>& SingleValueNames() { return NoNames<float>(); }
const PropertyValueNames<StringRecord*>& StringValueNames() { return NoNames<StringRecord*>(); }
const PropertyValueNames<const char*>& CStringValueNames() { return NoNames<const char*>(); }
const PropertyValueNames<const uint16_t*>& WStringValueNames() { return NoNames<const uint16_t*>(); }
const PropertyValueNames<const uint8_t*>& PStringValueNames() { return NoNames<const uint8_t*>(); }
const PropertyValueNames<uint32_t>& PtrValueNames() { return NoNames<uint32_t>(); }
const PropertyValueNames<uint32_t>& CFStringRefValueNames() { return NoNames<uint32_t>(); }

const PropertyValueNames<RuntimeObject*>& ObjectValueNames() {
  static constexpr PropertyValueNames<RuntimeObject*> names(kObjectNames);
  return names;
}
