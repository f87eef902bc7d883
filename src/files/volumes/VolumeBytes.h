#pragma once
#include <cstdint>
#include <cstring>

// Numbers inside a volume file in the byte order the volume uses for them.
inline uint32_t LoadVolumeWord(const uint8_t* at, bool bigEndian) {
  return bigEndian ? uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3]
                   : uint32_t{at[3]} << 24 | uint32_t{at[2]} << 16 | uint32_t{at[1]} << 8 | at[0];
}

inline void StoreVolumeWord(uint8_t* at, uint32_t value, bool bigEndian) {
  for (int i = 0; i < 4; ++i) at[bigEndian ? 3 - i : i] = static_cast<uint8_t>(value >> (8 * i));
}

inline double LoadVolumeDouble(const uint8_t* at, bool bigEndian) {
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= uint64_t{at[bigEndian ? 7 - i : i]} << (8 * i);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline void StoreVolumeDouble(uint8_t* at, double value, bool bigEndian) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) at[bigEndian ? 7 - i : i] = static_cast<uint8_t>(bits >> (8 * i));
}

// A stored f64 that is a whole number from 0 to limit, as a 32-bit count.
inline bool VolumeCount(double value, uint32_t limit, uint32_t* count) {
  if (!(value >= 0.0 && value <= static_cast<double>(limit))) return false;  // NaN fails too
  uint32_t whole = static_cast<uint32_t>(value);
  if (static_cast<double>(whole) != value) return false;
  *count = whole;
  return true;
}
