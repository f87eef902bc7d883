/*
 * Converts integers to and from binary, octal and hexadecimal digits, and bytes to and from
 * percent and hex-pair text. The radix value is the number of bits per digit, so both directions
 * work with shifts and masks instead of division. The byte codecs clear their output first,
 * reserve for the longest result, and leave it empty if that fails.
 */
#include "strings/numbers/RadixText.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

int HexDigitValue(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsUrlSafe(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_';
}

uint8_t HexPairValue(uint8_t high, uint8_t low) {
  int h = HexDigitValue(high), l = HexDigitValue(low);
  // A character that is no hex digit counts as 0, so "G1" gives 1.
  return static_cast<uint8_t>(((h < 0 ? 0 : h) << 4) | (l < 0 ? 0 : l));
}

void AppendHexByte(GrowableBytes& out, uint8_t byte) {
  uint8_t pair[2] = {static_cast<uint8_t>(kDigits[byte >> 4]),
                     static_cast<uint8_t>(kDigits[byte & 15])};
  out.Append(pair, 2);
}

}  // namespace

size_t RadixDigits(Radix radix, uint64_t value, char out[kRadixTextCapacity]) {
  unsigned bits = static_cast<unsigned>(radix);
  uint64_t mask = (1u << bits) - 1;
  char reversed[kRadixTextCapacity];
  size_t n = 0;
  // Digits come out lowest first: 10 in binary yields 0, 1, 0, 1 and is then turned round to
  // "1010". Testing at the end lets zero still produce one "0".
  do {
    reversed[n++] = kDigits[value & mask];
    value >>= bits;
  } while (value != 0);
  for (size_t i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
  out[n] = 0;
  return n;
}

uint64_t TypedIntegerBits(const void* value, int32_t typeCode) {
  switch (static_cast<IntegerType>(typeCode)) {
    case IntegerType::Int8:
    case IntegerType::UInt8:
      // Reading through the unsigned type prevents sign extension: an Int8 of -1 gives FF, not
      // sixteen F digits.
      return *static_cast<const uint8_t*>(value);
    case IntegerType::Int16:
    case IntegerType::UInt16:
      return *static_cast<const uint16_t*>(value);
    case IntegerType::Int32:
    case IntegerType::UInt32:
      return *static_cast<const uint32_t*>(value);
    case IntegerType::Int64:
    case IntegerType::UInt64:
      return *static_cast<const uint64_t*>(value);
  }
  abort();
}

uint32_t TruncatedInt32Bits(double value) {
  double whole = std::trunc(value);
  // The negated test also catches NaN, for which both comparisons are false; converting such
  // values to int32_t would be undefined.
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) return 0x80000000u;
  return static_cast<uint32_t>(static_cast<int32_t>(whole));
}

uint32_t ParseRadixText(Radix radix, const uint8_t* bytes, int32_t count, uint8_t* invalid) {
  if (invalid) *invalid = 0;
  unsigned bits = static_cast<unsigned>(radix);
  uint32_t value = 0;
  for (int32_t i = 0; i < count; ++i) {
    int digit = HexDigitValue(bytes[i]);
    if (digit < 0 || digit >= (1 << bits)) {
      if (invalid) *invalid = 1;
      // Parsing goes on after a bad byte, so hexadecimal "1G2" returns 0x12 with invalid set.
      continue;
    }
    // Excess high bits are shifted out, so nine hexadecimal digits keep the last eight.
    value = (value << bits) | static_cast<uint32_t>(digit);
  }
  return value;
}

void UrlPercentEncode(GrowableBytes& out, const uint8_t* bytes, size_t n) {
  out.Clear();
  size_t encoded = 0;
  for (size_t i = 0; i < n; ++i) encoded += IsUrlSafe(bytes[i]) ? 0 : 1;
  // Each encoded byte grows from one character to three: "a b" needs 3 + 2 = 5 for "a%20b".
  if (!out.Reserve(n + 2 * encoded)) return;
  for (size_t i = 0; i < n; ++i) {
    if (IsUrlSafe(bytes[i])) {
      out.Append(bytes[i]);
    } else {
      out.Append('%');
      AppendHexByte(out, bytes[i]);
    }
  }
}

void UrlPercentDecode(GrowableBytes& out, const uint8_t* bytes, size_t n) {
  out.Clear();
  if (!out.Reserve(n)) return;
  for (size_t i = 0; i < n; ++i) {
    // Two bytes must follow the "%"; a cut-off "%4" at the end is copied as it is.
    if (bytes[i] == '%' && n - i > 2) {
      out.Append(HexPairValue(bytes[i + 1], bytes[i + 2]));
      i += 2;
    } else {
      out.Append(bytes[i]);
    }
  }
}

void EncodeHexBytes(GrowableBytes& out, bool withSpaces, const uint8_t* bytes, size_t n) {
  out.Clear();
  // Testing n first keeps 3 * n - 1 from wrapping around at zero. Three bytes with spaces take 8
  // characters.
  if (n == 0 || !out.Reserve(withSpaces ? 3 * n - 1 : 2 * n)) return;
  for (size_t i = 0; i < n; ++i) {
    if (withSpaces && i > 0) out.Append(' ');
    AppendHexByte(out, bytes[i]);
  }
}

void DecodeHexBytes(GrowableBytes& out, const uint8_t* bytes, size_t n) {
  out.Clear();
  if (n == 0 || !out.Reserve((n + 1) / 2)) return;
  for (size_t i = 0; i < n; ++i) {
    // Only the first place of a pair skips other bytes; in the second place they count as 0.
    if (HexDigitValue(bytes[i]) < 0) continue;
    // A lone digit at the end has no partner and is dropped.
    if (i + 1 == n) break;
    out.Append(HexPairValue(bytes[i], bytes[i + 1]));
    ++i;
  }
}
