#pragma once
// Plain C++ without windows.h: the command line's argument text and its
// arguments, as byte ranges of UTF-8 (whose multi-byte sequences never hold a
// space or a double quote). Nothing is read outside the given length.
#include <cstddef>
#include <cstdint>

struct ByteSpan {
  uint32_t offset;
  uint32_t length;
};

// Where the arguments start: after the program path, which is quoted when the
// line begins with a double quote (the character after the closing quote is
// skipped), else ends at the first space. The length when there are none.
uint32_t ArgumentTextOffset(const uint8_t* line, uint32_t length);

// Calls `each` for every argument in order: spaces separate arguments; a
// double quote starts one that runs to the next double quote (or the end),
// which is skipped.
using ArgumentCallback = void (*)(ByteSpan argument, void* user);
void SplitArguments(const uint8_t* text, uint32_t length, ArgumentCallback each, void* user);
