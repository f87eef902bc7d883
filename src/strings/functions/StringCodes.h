#pragma once
#include <cstdint>

#include "strings/classic/StringRecord.h"

// Decimal and hexadecimal text of integers, four-character codes and code
// bytes as classic strings.

// Leading spaces, an optional sign, then digits; wraps without an overflow
// check; no digit gives 0.
int64_t ParseDecimalInt64(const char* text);
MORVstring StringFromInt32(int32_t value);
MORVstring StringFromInt64(int64_t value);
MORVstring StringFromUInt64(uint64_t value);
// Exactly eight upper-case hexadecimal digits.
MORVstring StringFromHex32(uint32_t value);
// The four bytes, most significant first, as Macintosh Roman text.
MORVstring FourCharCodeToString(uint32_t code);
// Appends the code's bytes as one-byte ASCII strings: low byte first for
// 16 bits, high byte first for 32 bits.
void AppendCode16Bytes(MORVstring& s, uint16_t code);
void AppendCode32Bytes(MORVstring& s, uint32_t code);
