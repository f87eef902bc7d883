#pragma once
#include <cstddef>
#include <cstdint>

// UTF-8 coding and stepping without validation: the lead byte alone decides a
// sequence's length. Every reader is bounded by the end it is given, so a
// sequence cut off by the end of the text is decoded from the bytes present.

inline bool IsUtf8Continuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Writes 1 to 4 bytes and a zero byte that is not counted; 0 for codes of
// 0x200000 and above.
size_t Utf8Encode(uint32_t code, uint8_t out[5]);
// Length the lead byte announces: 1, 2, 3 or 4 (continuation bytes say 4).
size_t Utf8SequenceLength(uint8_t lead);
uint32_t Utf8DecodeAt(const uint8_t* p, const uint8_t* end);
uint32_t Utf8DecodeNext(const uint8_t*& p, const uint8_t* end);
// One character is a byte and the continuation bytes after it.
void Utf8AdvanceChars(const uint8_t*& p, const uint8_t* end, int64_t n);
void Utf8RetreatChars(const uint8_t*& p, const uint8_t* start, int64_t n);
// Bytes that are not continuation bytes.
size_t Utf8CountChars(const uint8_t* p, size_t length);
