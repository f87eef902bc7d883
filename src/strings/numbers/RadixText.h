#pragma once
#include <cstddef>
#include <cstdint>

#include "core/containers/GrowableBytes.h"

// Binary, octal and hexadecimal digit texts and their readers, and the byte
// codecs of file URL paths and hexadecimal dumps. Plain byte code: the readers
// take outside text.

enum class Radix : uint32_t { Binary = 1, Octal = 3, Hexadecimal = 4 };  // bits per digit

// The widest text: 64 binary digits and a zero byte.
constexpr size_t kRadixTextCapacity = 65;

// Digits of value, without leading zeros ("0" for zero), NUL-terminated;
// returns the digit count.
size_t RadixDigits(Radix radix, uint64_t value, char out[kRadixTextCapacity]);

// Integer type codes of the typed workers.
enum class IntegerType : int32_t {
  Int8 = 0, UInt8, Int16, UInt16, Int32, UInt32, Int64, UInt64,
};
// The value's bits as an unsigned number of its width; another code ends the
// process.
uint64_t TypedIntegerBits(const void* value, int32_t typeCode);
// A Single or Double truncated to a signed 32-bit integer; out of range and
// NaN give 0x80000000.
uint32_t TruncatedInt32Bits(double value);

// Reads digits of the radix, wrapping modulo 2^32; any other byte sets the flag
// (when given) and is skipped.
uint32_t ParseRadixText(Radix radix, const uint8_t* bytes, int32_t count, uint8_t* invalid);

// Letters, digits, "-", "." and "_" are kept; every other byte becomes %XX.
void UrlPercentEncode(GrowableBytes& out, const uint8_t* bytes, size_t n);
// %XX becomes one byte (non-hex digits count 0); a "%" with fewer than two
// bytes after it is kept as it stands.
void UrlPercentDecode(GrowableBytes& out, const uint8_t* bytes, size_t n);
// Two upper-case digits per byte, optionally a space between bytes.
void EncodeHexBytes(GrowableBytes& out, bool withSpaces, const uint8_t* bytes, size_t n);
// Hexadecimal pairs back to bytes; non-digits between pairs are skipped and a
// lone last digit is dropped.
void DecodeHexBytes(GrowableBytes& out, const uint8_t* bytes, size_t n);
