#pragma once
#include <cstdint>

// An older growable array of 32-bit elements whose growth step doubles with
// every growth (up to 4096) and falls back to 16 after a removal.
struct IntArray {
  int32_t* data;
  int32_t count;
  int32_t capacity;
  int32_t elementSize;  // always 4
  int32_t growthStep;
};
static_assert(sizeof(IntArray) == 20);

void IntArrayInit(IntArray* array);
void IntArrayFree(IntArray* array);
int32_t IntArrayGet(const IntArray* array, int32_t index);
void IntArraySet(IntArray* array, int32_t index, int32_t value);
void IntArrayInsert(IntArray* array, int32_t index, int32_t value);
void IntArrayRemove(IntArray* array, int32_t index);
// Swaps two blocks that do not overlap; the elements between them move with
// the block that now comes first.
void IntArrayExchangeRanges(IntArray* array, int32_t start1, int32_t count1, int32_t start2,
                            int32_t count2);
