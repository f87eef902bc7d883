/*
 * Turns integers into classic strings, parses decimal text and packs codes into bytes. The number
 * formatters share one bounded buffer helper, and the code appenders add one byte at a time.
 */
#include "strings/functions/StringCodes.h"

#include <cinttypes>
#include <cstdio>

#include "strings/classic/StringDerivations.h"

namespace {
template <typename T>
MORVstring AsciiFormatted(const char* format, T value) {
  // The longest output, a 64-bit number of 20 characters, needs 21 bytes with its terminator.
  char text[24];
  std::snprintf(text, sizeof text, format, value);
  return MORVstring(text, kEncodingASCII);
}

void AppendByte(MORVstring& s, uint8_t byte) { StringAppend(s, MORVstring::FromByte(byte)); }
}  // namespace

int64_t ParseDecimalInt64(const char* text) {
  while (*text == ' ') ++text;
  bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  // Unsigned arithmetic keeps wrapping defined. For "-5" the digits give 5 and 0 - 5 converts to
  // -5; parsing stops at the first other character, so "12ab" gives 12.
  uint64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + uint64_t(*text - '0');
  return static_cast<int64_t>(negative ? 0 - value : value);
}

MORVstring StringFromInt32(int32_t value) { return AsciiFormatted("%" PRId32, value); }

MORVstring StringFromInt64(int64_t value) { return AsciiFormatted("%" PRId64, value); }

MORVstring StringFromUInt64(uint64_t value) { return AsciiFormatted("%" PRIu64, value); }

// Pads with zeros: 0x1F becomes "0000001F".
MORVstring StringFromHex32(uint32_t value) { return AsciiFormatted("%08" PRIX32, value); }

MORVstring FourCharCodeToString(uint32_t code) {
  const uint8_t bytes[4] = {uint8_t(code >> 24), uint8_t(code >> 16), uint8_t(code >> 8),
                            uint8_t(code)};
  return MORVstring::FromBytes(bytes, 4, kEncodingMacRoman);
}

// 0x1234 appends 34, then 12.
void AppendCode16Bytes(MORVstring& s, uint16_t code) {
  AppendByte(s, uint8_t(code));
  AppendByte(s, uint8_t(code >> 8));
}

void AppendCode32Bytes(MORVstring& s, uint32_t code) {
  // 0x12345678 appends 12, 34, 56, 78.
  for (int shift = 24; shift >= 0; shift -= 8) AppendByte(s, uint8_t(code >> shift));
}
