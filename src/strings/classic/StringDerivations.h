#pragma once
#include <cstdint>

#include "strings/classic/StringRecord.h"

// New strings derived from handles. A result equal to an argument is that
// argument's record with one more count; empty results are the null handle.

MORVstring StringToUtf8(const MORVstring& s);
MORVstring StringToUtf16(const MORVstring& s);
// The text and a zero byte in an array for the caller to delete[]; null when
// empty.
char* StringDupBytes(const MORVstring& s);

MORVstring StringLeftBytes(MORVstring s, int32_t n);
MORVstring StringRightBytes(const MORVstring& s, int32_t n);
// 0-based start; a negative start shortens the count.
MORVstring StringMidBytes(const MORVstring& s, int32_t start, int32_t count);
MORVstring StringFromByteOffset(const MORVstring& s, int32_t offset);

// Strings of different encodings are joined in a common one.
MORVstring StringConcat(const MORVstring& a, const MORVstring& b);
MORVstring StringPlusByte(const MORVstring& s, uint8_t byte);
// Appends other (in a common encoding when they differ). One byte onto the
// record kept roomy for appending is written inline, the rest out of line.
void StringAppendOther(MORVstring& self, const MORVstring& other);
inline void StringAppend(MORVstring& self, const MORVstring& other) {
  if (!StringRecordAppendByte(self.Record(), other.Record())) StringAppendOther(self, other);
}
void StringAppendCString(MORVstring& self, const char* bytes);
// Without leading and trailing spaces and tabs.
MORVstring StringTrimBlanks(MORVstring s);
// The UTF-8 bytes of a code point; empty from 0x200000 on.
MORVstring StringFromCodePoint(uint32_t code);

void AssertFailedWithString(const char* file, int32_t line, const char* condition,
                            MORVstring message);
