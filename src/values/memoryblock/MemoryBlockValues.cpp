#include <cstring>

#include "values/memoryblock/MemoryBlock.h"

// Typed values at a byte offset, in the block's byte order. The host is
// little-endian, so a big-endian block stores each value byte-reversed.
namespace {

inline uint8_t Swapped(uint8_t bits) { return bits; }
inline uint16_t Swapped(uint16_t bits) { return __builtin_bswap16(bits); }
inline uint32_t Swapped(uint32_t bits) { return __builtin_bswap32(bits); }
inline uint64_t Swapped(uint64_t bits) { return __builtin_bswap64(bits); }

template <size_t Size> struct BitsOfSize;
template <> struct BitsOfSize<1> { using Type = uint8_t; };
template <> struct BitsOfSize<2> { using Type = uint16_t; };
template <> struct BitsOfSize<4> { using Type = uint32_t; };
template <> struct BitsOfSize<8> { using Type = uint64_t; };

template <typename T>
T Reversed(T value) {
  typename BitsOfSize<sizeof(T)>::Type bits;
  std::memcpy(&bits, &value, sizeof(T));
  bits = Swapped(bits);
  std::memcpy(&value, &bits, sizeof(T));
  return value;
}

// A value at any address, read as its own type.
template <typename T>
using Unaligned [[gnu::may_alias, gnu::aligned(1)]] = T;

// The refusals of the typed accessors, kept out of their fast path so it
// saves no registers and makes no call.
template <typename T>
[[gnu::noinline, gnu::cold]] T RefusedRead(RuntimeObject* block) {
  RefuseMemoryBlockAccess(block);
  return T{};
}

[[gnu::noinline, gnu::cold]] void RefusedWrite(RuntimeObject* block) {
  RefuseMemoryBlockAccess(block);
}

// Where sizeof(T) bytes at offset lie, by the bounds rule of MemoryBlockAccess,
// in 32-bit arithmetic: size is never negative, so size - width cannot
// overflow, and a non-negative offset at most that leaves room for the value.
template <typename T>
uint8_t* TypedAccess(RuntimeObject* block, int32_t offset) {
  if (__builtin_expect(!block, 0)) return nullptr;
  MemoryBlockFields* fields = MemoryBlockFieldsOf(block);
  uint8_t* data = fields->data;
  if (__builtin_expect(!data, 0)) return nullptr;
  // Owned storage is the common case; foreign memory is never checked.
  if (__builtin_expect(fields->ownsData, 1) &&
      __builtin_expect(offset < 0 || offset > fields->size - static_cast<int32_t>(sizeof(T)), 0))
    return nullptr;
  return data + offset;
}

template <typename T>
T Read(RuntimeObject* block, int32_t offset) {
  const uint8_t* at = TypedAccess<T>(block, offset);
  if (!at) return RefusedRead<T>(block);
  // Read as its own type, so a floating-point value loads straight from the
  // block, not from two halves just stored.
  T value = *reinterpret_cast<const Unaligned<T>*>(at);
  return MemoryBlockFieldsOf(block)->littleEndian ? value : Reversed(value);
}

template <typename T>
void Write(RuntimeObject* block, int32_t offset, T value) {
  uint8_t* at = TypedAccess<T>(block, offset);
  if (!at) return RefusedWrite(block);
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
