#pragma once
#include <cstdint>
#include <utility>

#include "values/numbers/RndGenerator.h"

// Fisher-Yates over the shared Rnd generator: for k = n-1 down to 1, element k
// swaps with a drawn element 0..k. Elements move whole, references included,
// so no count changes.

template <typename S>
void ShuffleElements(S* data, int32_t count) {
  RndIndexDraws draws;
  for (int32_t k = count - 1; k >= 1; --k) std::swap(data[k], data[draws.UpTo(k)]);
}

// Elements of `size` bytes, swapped through `spare` (size bytes).
void ShuffleBlocks(uint8_t* data, int32_t count, int32_t size, uint8_t* spare);
