#pragma once
#include <cstddef>
#include <cstdint>

#include "core/AsciiCase.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// Names under which a property read gives a value-like object's own value
// ("Value", "IntegerValue", ...), each with the conversion that reads it.
template <typename T>
struct PropertyValueName {
  const char* name;
  bool (*convert)(RuntimeObject* object, T* out);
};

template <typename T>
class PropertyValueNames {
 public:
  constexpr PropertyValueNames() = default;
  template <size_t N>
  constexpr PropertyValueNames(const PropertyValueName<T> (&names)[N]) : names_(names), count_(N) {}

  // False when no name fits or the conversion fails.
  bool Read(RuntimeObject* object, const char* name, T* out) const {
    if (!name) return false;
    for (size_t i = 0; i < count_; ++i)
      if (AsciiEqualIgnoringCase(name, names_[i].name)) return names_[i].convert(object, out);
    return false;
  }

 private:
  const PropertyValueName<T>* names_ = nullptr;
  size_t count_ = 0;
};

const PropertyValueNames<int32_t>& Int32ValueNames();
const PropertyValueNames<int64_t>& Int64ValueNames();
const PropertyValueNames<uint64_t>& UInt64ValueNames();
const PropertyValueNames<uint32_t>& UInt32ValueNames();
const PropertyValueNames<uint16_t>& UInt16ValueNames();
const PropertyValueNames<int16_t>& Int16ValueNames();
const PropertyValueNames<uint8_t>& UInt8ValueNames();
const PropertyValueNames<int8_t>& Int8ValueNames();
const PropertyValueNames<double>& DoubleValueNames();
const PropertyValueNames<float>& SingleValueNames();
const PropertyValueNames<StringRecord*>& StringValueNames();
const PropertyValueNames<const char*>& CStringValueNames();
const PropertyValueNames<const uint16_t*>& WStringValueNames();
const PropertyValueNames<const uint8_t*>& PStringValueNames();
const PropertyValueNames<uint32_t>& PtrValueNames();
const PropertyValueNames<uint32_t>& CFStringRefValueNames();
const PropertyValueNames<RuntimeObject*>& ObjectValueNames();
