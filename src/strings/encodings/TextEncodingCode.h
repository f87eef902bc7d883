#pragma once
#include <cstdint>

// A text-encoding code: base in bits 0-15, variant in bits 16-25, and for the
// Unicode base a format in bits 26-31. Shared by strings, converters, streams
// and the clipboard.
using TextEncodingCode = uint32_t;

constexpr TextEncodingCode kEncodingMacRoman = 0x0000;
constexpr TextEncodingCode kEncodingUTF16 = 0x0100;  // host order (little-endian)
constexpr TextEncodingCode kEncodingASCII = 0x0600;
constexpr TextEncodingCode kEncodingShiftJIS = 0x0A01;
constexpr TextEncodingCode kEncodingIso2022Jp = 0x0820;
constexpr TextEncodingCode kEncodingEucJp = 0x0920;
constexpr TextEncodingCode kEncodingUTF8 = 0x08000100;
constexpr TextEncodingCode kEncodingUTF32 = 0x0C000100;  // host order
constexpr TextEncodingCode kEncodingUTF16BE = 0x10000100;
constexpr TextEncodingCode kEncodingUTF16LE = 0x14000100;
constexpr TextEncodingCode kEncodingUTF32BE = 0x18000100;
constexpr TextEncodingCode kEncodingUTF32LE = 0x1C000100;
// Not encodings: raw bytes of unknown encoding, and a bare Windows code page.
constexpr TextEncodingCode kEncodingUndetermined = 0xFFFF;
constexpr TextEncodingCode kEncodingBareCodePage = 0xFFFF0000;

constexpr bool IsUtf16Code(TextEncodingCode code) {
  return code == kEncodingUTF16 || code == kEncodingUTF16BE || code == kEncodingUTF16LE;
}

constexpr bool IsUtf32Code(TextEncodingCode code) {
  return code == kEncodingUTF32 || code == kEncodingUTF32BE || code == kEncodingUTF32LE;
}

// Codes that are not plain byte encodings and so can never be relabelled from
// ASCII: the Unicode bases and every formatted code except UTF-8.
constexpr bool IsUnicodeForm(TextEncodingCode code) {
  return (code >= 0x0100 && code <= 0x0200) || (code > 0xFFFF && code != kEncodingUTF8);
}
