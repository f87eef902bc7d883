#pragma once
#include <cstddef>
#include <cstdint>

// Characters of a double-byte code page: a lead byte (per a 256-entry table)
// with the byte after it, or one other byte. A lead byte that ends the text
// is a character of its own; nothing reads past the given length.

// Byte offset reached from `offset` after stepping over n characters, at most
// the length.
size_t DbcsSkipChars(const uint8_t* text, size_t length, const uint8_t* leadTable, size_t offset,
                     int64_t n);
size_t DbcsCountChars(const uint8_t* text, size_t length, const uint8_t* leadTable);
