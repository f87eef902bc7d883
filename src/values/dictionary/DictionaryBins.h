#pragma once
#include <cstdint>

// hash % binCount by a multiplication: the reciprocal of the last bin count
// met is kept, and the quotient it gives is at most one short. binCount > 0.
inline uint32_t DictionaryBinOf(uint32_t hash, uint32_t binCount) {
  static uint32_t count = 0, reciprocal = 0;
  if (binCount != count) {
    count = binCount;
    reciprocal = 0xFFFFFFFFu / binCount;
  }
  uint32_t remainder = hash - uint32_t((uint64_t{hash} * reciprocal) >> 32) * binCount;
  return remainder >= binCount ? remainder - binCount : remainder;
}
