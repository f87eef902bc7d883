/*
 * Turns the raw pointer, length and type code from an engine into a DecodedEngineValue whose kind
 * says which member to read. Small builders fill the result for each family of codes, and whatever
 * cannot be read keeps the default kind, kNil. Byte and string results still point to the engine's
 * memory, so they must be used before the engine releases the value.
 */
#include "database/recordsets/EngineValue.h"

#include <cstring>

namespace {

template <typename T>
T Load(const uint8_t* data) {
  // Copying works for any alignment of data; a cast and dereference would need it aligned for T.
  T value;
  std::memcpy(&value, data, sizeof value);
  return value;
}

int32_t BigEndian16(const uint8_t* data, int index) {
  // High byte first: 0x07 0xE8 gives 7 * 256 + 232 = 2024.
  return data[index * 2] << 8 | data[index * 2 + 1];
}

// Codes 8, 9 and 10 carry 3, 3 and 6 parts, starting at year or at hour.
DecodedEngineValue DecodeDate(uint8_t type, const uint8_t* data) {
  DecodedEngineValue out;
  out.kind = EngineValueKind::kDate;
  for (int32_t& part : out.date.part) part = -1;
  // A time from code 9 lands in part[3] to part[5], and the date slots stay -1.
  int first = type == 9 ? 3 : 0;
  int count = type == 10 ? 6 : 3;
  for (int i = 0; i < count; ++i) out.date.part[first + i] = BigEndian16(data, i);
  return out;
}

DecodedEngineValue Integer(int64_t value, EngineValueKind kind = EngineValueKind::kInteger) {
  DecodedEngineValue out;
  out.kind = kind;
  out.integer = value;
  return out;
}

DecodedEngineValue Real(double value, bool single) {
  DecodedEngineValue out;
  out.kind = EngineValueKind::kFloat;
  out.real = value;
  out.single = single;
  return out;
}

DecodedEngineValue Bytes(const uint8_t* data, int32_t length) {
  DecodedEngineValue out;
  if (length < 0 || (!data && length > 0)) return out;
  out.kind = EngineValueKind::kBytes;
  out.bytes = data;
  out.length = static_cast<uint32_t>(length);
  return out;
}

}  // namespace

DecodedEngineValue DecodeEngineValue(const EngineValue& value) {
  const uint8_t* data = value.data;
  switch (value.type) {
    // Handled ahead of the null check, because a null pointer with length 0 is an empty value
    // here, kBytes and not kNil.
    case 4: case 5: case 14: case 15: case 16:
      return Bytes(data, value.length);
    default:
      break;
  }
  if (!data) return {};
  switch (value.type) {
    case 1: return Integer(data[0]);
    case 2: return Integer(Load<int16_t>(data));
    case 3: return Integer(Load<int32_t>(data));
    case 19: return Integer(Load<int64_t>(data));
    case 6: return Real(Load<float>(data), true);
    case 7: return Real(Load<double>(data), false);
    case 8: case 9: case 10: return DecodeDate(value.type, data);
    case 11: return Integer(Load<int64_t>(data), EngineValueKind::kCurrency);
    case 12: return Integer(data[0] != 0, EngineValueKind::kBoolean);
    case 18: {
      DecodedEngineValue out;
      out.kind = EngineValueKind::kString;
      // data points to the handle, not to the string, so the handle itself is loaded.
      out.string = Load<const void*>(data);
      return out;
    }
    default: return {};  // NULL, 13, 17 and unknown codes
  }
}
