#include "controls/control/MassProperties.h"

#include <cstring>

namespace {

uint32_t BigEndian32(const uint8_t* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// The bytes a value of the type takes before any text; 0 for an unknown type.
uint32_t FixedSize(char type) {
  switch (type) {
    case 'b': return 1;
    case 'c': return 3;
    case 'i':
    case 'f':
    case 's': return 4;
    case 'd': return 8;
    default: return 0;
  }
}

// Decodes the fixed part at `bytes`; the caller checked its size.
MassPropertyValue Decode(char type, const uint8_t* bytes) {
  MassPropertyValue value = {};
  value.type = type;
  switch (type) {
    case 'b': value.boolean = bytes[0] != 0; break;
    case 'c': value.color = uint32_t{bytes[0]} << 16 | uint32_t{bytes[1]} << 8 | bytes[2]; break;
    case 'i': value.integer = static_cast<int32_t>(BigEndian32(bytes)); break;
    case 'f': {
      uint32_t bits = BigEndian32(bytes);
      std::memcpy(&value.single, &bits, 4);
      break;
    }
    case 'd': {
      uint64_t bits = uint64_t{BigEndian32(bytes)} << 32 | BigEndian32(bytes + 4);
      std::memcpy(&value.real, &bits, 8);
      break;
    }
    case 's': value.textLength = BigEndian32(bytes); break;
  }
  return value;
}

}  // namespace

void ReadMassProperties(const uint8_t* data, uint32_t length, MassPropertyTarget& target) {
  if (!data) return;
  uint32_t at = 0;
  while (at < length) {
    const char* name = reinterpret_cast<const char*>(data + at);
    uint32_t nameLength = 0;
    while (at + nameLength < length && data[at + nameLength] != ' ' && data[at + nameLength] != 0) ++nameLength;
    if (at + nameLength == length) return target.Report(MassPropertyFault::kCutRecord, name, nameLength);
    at += nameLength + 1;
    char type = 0;
    switch (target.Find(name, nameLength, &type)) {
      case MassPropertyTarget::Lookup::kUnknown: return target.Report(MassPropertyFault::kUnknownName, name, nameLength);
      case MassPropertyTarget::Lookup::kReadOnly: return target.Report(MassPropertyFault::kReadOnly, name, nameLength);
      case MassPropertyTarget::Lookup::kFound: break;
    }
    uint32_t size = FixedSize(type);
    if (!size) {
      target.Report(MassPropertyFault::kIllegalType, name, nameLength);
      continue;
    }
    if (length - at < size) return target.Report(MassPropertyFault::kCutRecord, name, nameLength);
    MassPropertyValue value = Decode(type, data + at);
    at += size;
    if (type == 's') {
      if (length - at < value.textLength) return target.Report(MassPropertyFault::kCutRecord, name, nameLength);
      value.text = data + at;
      at += value.textLength;
    }
    target.Set(value);
  }
}
