#pragma once
// The debugger's line fields are read and written through this header (plain
// bytes, no platform).
#include <cstdint>

#include "core/containers/GrowableBytes.h"
#include "strings/encodings/TextEncodingCode.h"

// A run of bytes borrowed from a line or a reply.
struct ByteSpan {
  const uint8_t* data = nullptr;
  uint32_t length = 0;
};

// Field n (from 0) of a line: the bytes after its n-th blank up to the next
// blank or the end; empty past the last blank.
ByteSpan LineField(ByteSpan line, uint32_t n);
// Everything after the n-th blank; empty when the line has fewer blanks.
ByteSpan LineAfterBlank(ByteSpan line, uint32_t n);
bool HasBlanks(ByteSpan line, uint32_t n);
bool FieldIs(ByteSpan field, const char* text);

// A number of `width` bytes (1, 2, 4 or 8) from its upper-case hexadecimal
// digits: the last 2 x width digits count, missing ones are zeros, and any
// character but 0-9 and A-F counts as 0.
uint64_t ReadHexField(ByteSpan field, uint32_t width);
inline uint32_t ReadHex32(ByteSpan field) { return static_cast<uint32_t>(ReadHexField(field, 4)); }
// Optional leading white space, then decimal digits to the end of the field;
// false for no digits, any other byte, or a value over 64 bits.
bool ReadDecimalField(ByteSpan field, uint64_t* value);

void AppendHex(GrowableBytes& out, uint64_t value, uint32_t width);
void AppendDecimal(GrowableBytes& out, uint64_t value);

// A string field's content: its encoding code and bytes, or nil.
struct DebuggerString {
  bool nil = true;
  uint32_t encoding = kEncodingASCII;
  GrowableBytes bytes;

  void Set(uint32_t code, const void* data, uint32_t length) {
    nil = false;
    encoding = code;
    bytes.Clear();
    bytes.Append(data, length);
  }
};

// The encoding code (8 hex digits), a colon, then two digits per byte; nil is
// the ASCII code and the colon alone.
void AppendStringField(GrowableBytes& out, const DebuggerString& text);
// The inverse for SS and SSS: the code before the first colon; from the hex
// text after it, its last character that is not a blank or a tab and what
// follows are dropped, pairs of digits make bytes (an odd last digit is the
// high half of a byte), and nothing left gives nil.
void ParseStringField(ByteSpan field, DebuggerString* out);

// The position of the first carriage return, or -1.
int32_t FindLineEnd(const uint8_t* bytes, uint32_t length);
