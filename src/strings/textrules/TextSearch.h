#pragma once
#include <cstddef>
#include <cstdint>

// Byte-level searches behind InStr, InStrB and the field, replacement and
// splitting functions. Plain byte code, bounded by the lengths given.

// 0-based index of the m-byte pattern in the n-byte text, or n when absent
// (right-to-left comparison with the mismatched-byte skip).
size_t FindBytesBoyerMoore(const uint8_t* pattern, size_t m, const uint8_t* text, size_t n);

// 0-based index of the non-empty find in text at or after index from, or n
// when absent.
size_t FindBytesAt(const uint8_t* text, size_t n, const uint8_t* find, size_t m, size_t from);
// 1-based position of find in text at or after the 1-based start, or 0; an
// empty find gives start unchanged. Long searches use Boyer-Moore.
int32_t FindBytesFrom(const uint8_t* text, size_t n, const uint8_t* find, size_t m, int32_t start);

// Where a case-insensitive search matched: 0-based byte offset and byte length
// of the matched text (which may differ from the pattern's where case pairs
// have UTF-8 forms of different lengths), and the 1-based position the caller
// asked for. Position 0 means no match.
struct TextMatch {
  int32_t position;
  size_t offset;
  size_t length;
};

// UTF-8 text compared code point by code point through the simple upper-case
// mapping. start is 1-based, in bytes when byteMode, else in characters; so is
// the position found.
TextMatch Utf8FindNoCase(const uint8_t* text, size_t n, const uint8_t* find, size_t m,
                         int32_t start, bool byteMode);
// UTF-16 units compared through their upper-case forms; start and position
// count units.
TextMatch Utf16FindNoCase(const uint8_t* text, size_t n, const uint8_t* find, size_t m,
                          int32_t start);
// Bytes compared through a 256-entry upper-case table; positions are bytes.
TextMatch TableFindNoCase(const uint8_t* text, size_t n, const uint8_t* find, size_t m,
                          int32_t start, const uint8_t upper[256]);
// Bytes compared exactly, candidates stepping over double-byte characters.
TextMatch DoubleByteFind(const uint8_t* text, size_t n, const uint8_t* find, size_t m,
                         int32_t start, const uint8_t leadTable[256]);
