#pragma once
#include <cstddef>
#include <cstdint>

// Byte-level UTF-16 and UTF-32 work on texts in host (little-endian) order.
// A trailing partial unit is ignored by the converters and copied unchanged by
// the byte swaps; nothing reads past the given length.

// The unit starting at p, from at most `available` bytes, zero-padded.
uint32_t ReadUnit16(const uint8_t* p, size_t available);
uint32_t ReadUnit32(const uint8_t* p, size_t available);

// Reverses each 2-byte (4-byte) group; in and out may be the same buffer.
void SwapBytes16(const uint8_t* in, size_t length, uint8_t* out);
void SwapBytes32(const uint8_t* in, size_t length, uint8_t* out);

// UTF-32 to UTF-16 units; out may be null to measure. A leading FEFF mark is
// skipped; a leading byte-swapped mark is skipped and swaps every later unit.
// Surrogate code points and units above U+10FFFF are dropped.
size_t Utf32ToUtf16Units(const uint8_t* bytes, size_t length, uint16_t* out);
// What Utf16ToUtf8Bytes gives for units with an unpaired surrogate.
constexpr size_t kUnpairedSurrogate = SIZE_MAX;
// Well-formed UTF-16 units to UTF-8; out may be null to measure. Units with an
// unpaired surrogate give kUnpairedSurrogate (and out may be partly written):
// the caller converts those by the system's rules.
size_t Utf16ToUtf8Bytes(const uint16_t* units, size_t count, uint8_t* out);
// Any UTF-16 units to UTF-8, each unpaired surrogate as U+FFFD; out may be
// null to measure.
size_t Utf16ToUtf8BytesReplacing(const uint16_t* units, size_t count, uint8_t* out);
// The same as Utf16ToUtf8Bytes, one code point at a time: what processors
// without SSE2 run.
size_t Utf16ToUtf8BytesPlain(const uint16_t* units, size_t count, uint8_t* out);
// UTF-16 to UTF-32 code points; out may be null to measure. Valid pairs are
// combined, unpaired surrogates become U+FFFD.
size_t Utf16ToUtf32Units(const uint8_t* bytes, size_t length, uint32_t* out);
