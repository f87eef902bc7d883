#include <cstring>

#include "values/memoryblock/MemoryBlock.h"

// Typed values at a byte offset, in the block's byte order. The host is
// little-endian, so a big-endian block stores each value byte-reversed.
namespace {

template <typename T>
T Reversed(T value) {
  uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  for (size_t i = 0; i < sizeof(T) / 2; ++i) {
    uint8_t byte = bytes[i];
    bytes[i] = bytes[sizeof(T) - 1 - i];
    bytes[sizeof(T) - 1 - i] = byte;
  }
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

template <typename T>
T Read(RuntimeObject* block, int32_t offset) {
  const uint8_t* at = MemoryBlockAccess(block, offset, sizeof(T));
  if (!at) return T{};
  T value;
  std::memcpy(&value, at, sizeof(T));
  return MemoryBlockFieldsOf(block)->littleEndian ? value : Reversed(value);
}

template <typename T>
void Write(RuntimeObject* block, int32_t offset, T value) {
  uint8_t* at = MemoryBlockAccess(block, offset, sizeof(T));
  if (!at) return;
  if (!MemoryBlockFieldsOf(block)->littleEndian) value = Reversed(value);
  std::memcpy(at, &value, sizeof(T));
}

constexpr uint32_t kRgbMask = 0x00FFFFFF;

uint32_t From555(uint16_t v) {
  return ((v & 0x7C00u) << 9) | ((v & 0x03E0u) << 6) | ((v & 0x001Fu) << 3);
}

uint16_t To555(uint32_t c) {
  return static_cast<uint16_t>(((c >> 9) & 0x7C00u) | ((c >> 6) & 0x03E0u) | ((c >> 3) & 0x001Fu));
}

// Three bytes blue, green, red in a little-endian block; red first otherwise.
uint32_t ReadRgb24(RuntimeObject* block, int32_t offset) {
  const uint8_t* at = MemoryBlockAccess(block, offset, 3);
  if (!at) return 0;
  uint32_t value = at[0] | (at[1] << 8) | (at[2] << 16);
  return MemoryBlockFieldsOf(block)->littleEndian ? value : Reversed(value << 8);
}

void WriteRgb24(RuntimeObject* block, int32_t offset, uint32_t color) {
  uint8_t* at = MemoryBlockAccess(block, offset, 3);
  if (!at) return;
  if (!MemoryBlockFieldsOf(block)->littleEndian) color = Reversed(color) >> 8;
  for (int i = 0; i < 3; ++i) at[i] = static_cast<uint8_t>(color >> (8 * i));
}

}  // namespace

int32_t memoryGetInt8(RuntimeObject* block, int32_t offset) { return Read<int8_t>(block, offset); }
int32_t memoryGetUInt8(RuntimeObject* block, int32_t offset) {
  return Read<uint8_t>(block, offset);
}
void memorySetUInt8(RuntimeObject* block, int32_t offset, int32_t value) {
  Write(block, offset, static_cast<uint8_t>(value));
}

int32_t memoryGetInt16(RuntimeObject* block, int32_t offset) {
  return Read<int16_t>(block, offset);
}
int32_t memoryGetUInt16(RuntimeObject* block, int32_t offset) {
  return Read<uint16_t>(block, offset);
}
void memorySetUInt16(RuntimeObject* block, int32_t offset, int32_t value) {
  Write(block, offset, static_cast<uint16_t>(value));
}

uint32_t memoryGetUInt32(RuntimeObject* block, int32_t offset) {
  return Read<uint32_t>(block, offset);
}
void memorySetUInt32(RuntimeObject* block, int32_t offset, uint32_t value) {
  Write(block, offset, value);
}

uint64_t memoryGetUInt64(RuntimeObject* block, int32_t offset) {
  return Read<uint64_t>(block, offset);
}
void memorySetUInt64(RuntimeObject* block, int32_t offset, uint64_t value) {
  Write(block, offset, value);
}

float memoryGetSingle(RuntimeObject* block, int32_t offset) { return Read<float>(block, offset); }
void memorySetSingle(RuntimeObject* block, int32_t offset, double value) {
  Write(block, offset, static_cast<float>(value));
}

double memoryGetDouble(RuntimeObject* block, int32_t offset) { return Read<double>(block, offset); }
void memorySetDouble(RuntimeObject* block, int32_t offset, double value) {
  Write(block, offset, value);
}

bool memoryGetBoolean(RuntimeObject* block, int32_t offset) {
  return Read<uint8_t>(block, offset) != 0;
}
void memorySetBoolean(RuntimeObject* block, int32_t offset, bool value) {
  Write<uint8_t>(block, offset, value ? 1 : 0);
}

RuntimeObject* memoryGetPtr(RuntimeObject* block, int32_t offset) {
  uint32_t address = Read<uint32_t>(block, offset);
  return address ? PtrToMemoryBlock(reinterpret_cast<void*>(address)) : nullptr;
}

void memorySetPtr(RuntimeObject* block, int32_t offset, RuntimeObject* value) {
  uint8_t* data = value ? MemoryBlockFieldsOf(value)->data : nullptr;
  Write(block, offset, reinterpret_cast<uint32_t>(data));
}

uint32_t memoryGetColor(RuntimeObject* block, int32_t offset, int32_t bits) {
  switch (bits) {
    case 16:
      return From555(Read<uint16_t>(block, offset));
    case 24:
      return ReadRgb24(block, offset);
    case 32:
      return Read<uint32_t>(block, offset) & kRgbMask;
    default:
      MemoryBlockAccess(block, offset, bits / 8);
      return 0;
  }
}

void memorySetColor(RuntimeObject* block, int32_t offset, int32_t bits, uint32_t color) {
  switch (bits) {
    case 16:
      return Write(block, offset, To555(color));
    case 24:
      return WriteRgb24(block, offset, color);
    case 32:
      return Write(block, offset, color);
    default:
      return;
  }
}
