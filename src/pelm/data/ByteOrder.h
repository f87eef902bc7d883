#pragma once
// The byte streams of the layer reverse byte order through this header.
#include <bit>
#include <cstdint>

inline uint16_t SwapBytes16(uint16_t value) { return uint16_t((value >> 8) | (value << 8)); }
inline uint32_t SwapBytes32(uint32_t value) { return __builtin_bswap32(value); }
inline uint64_t SwapBytes64(uint64_t value) { return __builtin_bswap64(value); }
inline double SwapDoubleBytes(double value) {
  return std::bit_cast<double>(SwapBytes64(std::bit_cast<uint64_t>(value)));
}
inline float SwapSingleBytes(float value) {
  return std::bit_cast<float>(SwapBytes32(std::bit_cast<uint32_t>(value)));
}

// The value with its bytes reversed, for every width the layer stores.
inline uint8_t Swapped(uint8_t value) { return value; }
inline uint16_t Swapped(uint16_t value) { return SwapBytes16(value); }
inline uint32_t Swapped(uint32_t value) { return SwapBytes32(value); }
inline uint64_t Swapped(uint64_t value) { return SwapBytes64(value); }
inline double Swapped(double value) { return SwapDoubleBytes(value); }
inline float Swapped(float value) { return SwapSingleBytes(value); }
