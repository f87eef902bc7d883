#pragma once
#include <cstdint>

// Sorts n items in place through callbacks, without recursion; not stable.
// compare(i, j) compares items at two positions; swap(i, j) is the only way
// items move.
using SortCompare = int32_t (*)(int32_t i, int32_t j, void* context);
using SortSwap = void (*)(int32_t i, int32_t j, void* context);
void SortByCallbacks(int32_t n, SortCompare compare, SortSwap swap, void* context);

// The same sort, with the same comparisons and result, for items that can
// shift: rotate(from, to) moves the item at from to to and shifts the items
// between one place towards from, as a chain of neighbour swaps would. The
// partition's chains become one call each; nil rotate means swaps only.
using SortRotate = void (*)(int32_t from, int32_t to, void* context);
void SortByCallbacks(int32_t n, SortCompare compare, SortSwap swap, SortRotate rotate, void* context);
