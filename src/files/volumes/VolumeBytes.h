#pragma once
#include <cstdint>
#include <cstring>

// Numbers inside a volume file in the byte order the volume uses for them.
// The host is little-endian (x86); a big-endian number is swapped whole.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "volume numbers assume a little-endian host");
inline uint32_t LoadVolumeWord(const uint8_t* at, bool bigEndian) {
  uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return bigEndian ? __builtin_bswap32(value) : value;
}

inline void StoreVolumeWord(uint8_t* at, uint32_t value, bool bigEndian) {
  if (bigEndian) value = __builtin_bswap32(value);
  std::memcpy(at, &value, sizeof value);
}

inline double LoadVolumeDouble(const uint8_t* at, bool bigEndian) {
  uint64_t bits;
  std::memcpy(&bits, at, sizeof bits);
  if (bigEndian) bits = __builtin_bswap64(bits);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline void StoreVolumeDouble(uint8_t* at, double value, bool bigEndian) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  if (bigEndian) bits = __builtin_bswap64(bits);
  std::memcpy(at, &bits, sizeof bits);
}

// A stored f64 that is a whole number from 0 to limit, as a 32-bit count.
inline bool VolumeCount(double value, uint32_t limit, uint32_t* count) {
  if (!(value >= 0.0 && value <= static_cast<double>(limit))) return false;  // NaN fails too
  uint32_t whole = static_cast<uint32_t>(value);
  if (static_cast<double>(whole) != value) return false;
  *count = whole;
  return true;
}
