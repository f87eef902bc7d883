#pragma once
#include <cstddef>
#include <cstdint>

// The classic strings' own Unicode case mapping (no ICU at run time): simple
// case folding of the Basic Multilingual Plane. Code points above U+FFFF map
// to themselves.

uint32_t UnicodeLowerOf(uint32_t code);
uint32_t UnicodeUpperOf(uint32_t code);
bool IsUnicodeWhitespace(uint32_t code);

// Mapped UTF-8 text in a buffer the caller deletes with delete[] (a zero byte
// follows the text); either out may be null. False when no memory can be had.
bool Utf8ToUpper(const uint8_t* bytes, size_t length, uint8_t** out, size_t* outLength);
bool Utf8ToLower(const uint8_t* bytes, size_t length, uint8_t** out, size_t* outLength);
// Upper case at the start of each word (after white space), lower elsewhere.
bool Utf8ToTitle(const uint8_t* bytes, size_t length, uint8_t** out, size_t* outLength);

// Each unit mapped, in an array (one zero unit longer) the caller deletes.
uint16_t* Utf16ToUpper(const uint16_t* units, size_t byteLength);
uint16_t* Utf16ToLower(const uint16_t* units, size_t byteLength);
uint16_t* Utf16ToTitle(const uint16_t* units, size_t byteLength);

// True when no character of the text has a case mapping.
bool Utf8IsCaseless(const uint8_t* bytes, size_t length);
// -1, 0 or 1 by code point, then by byte length.
int32_t Utf8CompareText(const uint8_t* a, size_t la, const uint8_t* b, size_t lb,
                        bool ignoreCase);
int32_t Utf16CompareText(const uint16_t* a, size_t byteLengthA, const uint16_t* b,
                         size_t byteLengthB, bool ignoreCase);
