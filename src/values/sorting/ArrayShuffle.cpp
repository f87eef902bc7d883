/*
 * Shuffles in place elements whose byte size is known only at run time.
 */
#include "values/sorting/ArrayShuffle.h"

#include <cstring>

void ShuffleBlocks(uint8_t* data, int32_t count, int32_t size, uint8_t* spare) {
  RndIndexDraws draws;
  for (int32_t k = count - 1; k >= 1; --k) {
    uint8_t* a = data + int64_t(k) * size;
    uint8_t* b = data + int64_t(draws.UpTo(k)) * size;
    // An element drawn against itself stays put, since memcpy must not get overlapping blocks.
    if (a == b) continue;
    memcpy(spare, a, size_t(size));
    memcpy(a, b, size_t(size));
    memcpy(b, spare, size_t(size));
  }
}
