#include "strings/StringCodes.h"

#include <cinttypes>
#include <cstdio>

#include "strings/StringDerivations.h"

namespace {
MORVstring AsciiText(const char* text) { return MORVstring(text, kEncodingASCII); }

void AppendByte(MORVstring& s, uint8_t byte) { StringAppend(s, MORVstring::FromByte(byte)); }
}  // namespace

int64_t ParseDecimalInt64(const char* text) {
  while (*text == ' ') ++text;
  bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  uint64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + uint64_t(*text - '0');
  return static_cast<int64_t>(negative ? 0 - value : value);
}

MORVstring StringFromInt32(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%" PRId32, value);
  return AsciiText(text);
}

MORVstring StringFromInt64(int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%" PRId64, value);
  return AsciiText(text);
}

MORVstring StringFromUInt64(uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%" PRIu64, value);
  return AsciiText(text);
}

MORVstring StringFromHex32(uint32_t value) {
  char text[12];
  std::snprintf(text, sizeof text, "%08" PRIX32, value);
  return AsciiText(text);
}

MORVstring FourCharCodeToString(uint32_t code) {
  const uint8_t bytes[4] = {uint8_t(code >> 24), uint8_t(code >> 16), uint8_t(code >> 8),
                            uint8_t(code)};
  return MORVstring::FromBytes(bytes, 4, kEncodingMacRoman);
}

void AppendCode16Bytes(MORVstring& s, uint16_t code) {
  AppendByte(s, uint8_t(code));
  AppendByte(s, uint8_t(code >> 8));
}

void AppendCode32Bytes(MORVstring& s, uint32_t code) {
  for (int shift = 24; shift >= 0; shift -= 8) AppendByte(s, uint8_t(code >> shift));
}
