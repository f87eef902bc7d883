#pragma once
#include <cstdint>

// Sorts n items in place through callbacks, without recursion; not stable.
// compare(i, j) compares items at two positions; swap(i, j) is the only way
// items move.
using SortCompare = int32_t (*)(int32_t i, int32_t j, void* context);
using SortSwap = void (*)(int32_t i, int32_t j, void* context);
void SortByCallbacks(int32_t n, SortCompare compare, SortSwap swap, void* context);
