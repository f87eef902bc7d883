/*
 * Moves integers and doubles between memory and a back-end, reversing their bytes when the
 * mechanism's flags ask for it. Fixed-size reads share ReadExactly, which takes a short read for a
 * failure; the variable-length integer is read byte by byte and ignores the flags.
 */
#include "files/backends/MechanismValues.h"

#include <cstring>

namespace {

constexpr int kMaxVarIntBytes = 5;

template <typename T>
T Swapped(T value) {
  // The bytes are exchanged in a copy, from both ends inward: 0x01020304 becomes 0x04030201.
  uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  for (size_t i = 0; i < sizeof(T) / 2; ++i) {
    uint8_t b = bytes[i];
    bytes[i] = bytes[sizeof(T) - 1 - i];
    bytes[sizeof(T) - 1 - i] = b;
  }
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

bool SwapsDoubles(const StreamMechanism* mechanism) {
  return mechanism->swapBytes && mechanism->swapDoubles;
}

template <typename T>
bool ReadExactly(StreamMechanism* mechanism, T* value, bool swap) {
  T raw{};
  uint32_t got = 0;
  if (!mechanism->Read(&raw, sizeof(T), &got)) return false;
  *value = swap ? Swapped(raw) : raw;
  // After a short read *value has been overwritten all the same, so only the result tells whether
  // it counts.
  return got == sizeof(T);
}

}  // namespace

bool MechanismWriteInt32(StreamMechanism* mechanism, uint32_t value) {
  if (mechanism->swapBytes) value = Swapped(value);
  return mechanism->Write(&value, sizeof value);
}

bool MechanismReadInt32(StreamMechanism* mechanism, uint32_t* value) {
  return ReadExactly(mechanism, value, mechanism->swapBytes != 0);
}

bool MechanismWriteDouble(StreamMechanism* mechanism, double value) {
  if (SwapsDoubles(mechanism)) value = Swapped(value);
  return mechanism->Write(&value, sizeof value);
}

bool MechanismReadDouble(StreamMechanism* mechanism, double* value) {
  return ReadExactly(mechanism, value, SwapsDoubles(mechanism));
}

// The bytes E4 01 give -100: E4 has the continuation bit, the sign bit and 36 in its low six bits,
// and 01 adds 1 << 6 = 64. A magnitude of 0x80000000 gives the lowest int32_t with either sign,
// since negating it would overflow.
bool MechanismReadVarInt(StreamMechanism* mechanism, int32_t* value) {
  uint8_t byte = 0;
  uint32_t got = 0;
  if (!mechanism->Read(&byte, 1, &got) || got != 1) return false;
  bool negative = byte & 0x40;
  uint32_t magnitude = byte & 0x3F;
  int shift = 6;
  for (int count = 1; byte & 0x80; ++count, shift += 7) {
    if (count == kMaxVarIntBytes) return false;
    if (!mechanism->Read(&byte, 1, &got) || got != 1) return false;
    magnitude |= uint32_t(byte & 0x7F) << shift;
  }
  *value = magnitude == 0x80000000u || !negative ? int32_t(magnitude) : -int32_t(magnitude);
  return true;
}

uint32_t DeliverableBytes(StreamMechanism* mechanism, uint32_t count) {
  int64_t length = mechanism->Length();
  int64_t position = mechanism->Position();
  if (length < 0 || position < 0) return count;
  // A position past the end leaves 0. With length 100 and position 90, a count of 50 gives 10.
  int64_t left = length > position ? length - position : 0;
  return left < count ? uint32_t(left) : count;
}
