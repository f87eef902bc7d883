/*
 * Allocates, clears and changes the breakpoint bits.
 */
#include "debugger/breaks/BreakpointMap.h"

#include <cstdlib>

BreakpointMap::~BreakpointMap() { std::free(bits_); }

bool BreakpointMap::Reset(uint32_t length) {
  std::free(bits_);
  // Zeroed before allocating, so after a failure Test answers false for every offset.
  length_ = 0;
  // (length + 31) / 32 bytes, without overflow; at least one.
  uint32_t bytes = length / 32 + (length % 32 ? 1 : 0);
  bits_ = static_cast<uint8_t*>(std::calloc(bytes ? bytes : 1, 1));
  if (bits_) length_ = length;
  return bits_ != nullptr;
}

bool BreakpointMap::Set(uint32_t offset, bool on) {
  if (!bits_ || offset >= length_) return false;
  // Offset 100 lands in byte 3 (100 >> 5), bit 1 (25 & 7).
  uint8_t bit = static_cast<uint8_t>(1u << ((offset >> 2) & 7));
  if (on)
    bits_[offset >> 5] |= bit;
  else
    bits_[offset >> 5] &= static_cast<uint8_t>(~bit);
  return true;
}
