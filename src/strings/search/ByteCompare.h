#pragma once
#include <cstddef>
#include <cstdint>

// Orderings of byte runs behind the classic string comparisons: -1, 0 or 1
// (BytesCompareNoCase may give any negative or positive difference).

// Runs of equal length compare as unsigned bytes; runs of different length
// compare as signed bytes up to the shorter length, then the shorter first.
int32_t BytesCompare(const uint8_t* a, size_t la, const uint8_t* b, size_t lb);
// As BytesCompare with ASCII letters folded; runs of different length also
// fold the Macintosh Roman letters.
int32_t BytesCompareNoCase(const uint8_t* a, size_t la, const uint8_t* b, size_t lb);
// A null text sorts first; two nulls are equal.
int32_t CStringCompareNoCase(const char* a, const char* b);
