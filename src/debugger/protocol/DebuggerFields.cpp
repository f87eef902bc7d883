/*
 * Splits a debugger line into fields at single blanks and converts fields to and from numbers and
 * strings. The spans it returns point into the caller's line, so they last only as long as those
 * bytes. All field access rests on AfterBlank, and the string functions build on the hexadecimal
 * ones.
 */
#include "debugger/protocol/DebuggerFields.h"

#include <cstring>

namespace {

constexpr uint8_t kBlank = ' ';
constexpr char kDigits[] = "0123456789ABCDEF";

uint32_t Nibble(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

bool IsWhiteSpace(uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Where the text after the n-th blank starts, or -1.
int64_t AfterBlank(ByteSpan line, uint32_t n) {
  // In "7 DB 00401000", n = 1 gives 2 and n = 2 gives 5. A blank as the last byte gives the line's
  // length, an empty field that exists, as opposed to -1.
  uint32_t at = 0;
  for (uint32_t blanks = 0; blanks < n; ++blanks) {
    const void* found = at < line.length ? std::memchr(line.data + at, kBlank, line.length - at) : nullptr;
    if (!found) return -1;
    at = static_cast<uint32_t>(static_cast<const uint8_t*>(found) - line.data) + 1;
  }
  return at;
}

}  // namespace

ByteSpan LineAfterBlank(ByteSpan line, uint32_t n) {
  int64_t at = AfterBlank(line, n);
  if (at < 0) return {};
  return {line.data + at, line.length - static_cast<uint32_t>(at)};
}

bool HasBlanks(ByteSpan line, uint32_t n) { return AfterBlank(line, n) >= 0; }

// Blanks are not merged: two in a row enclose an empty field and shift the numbers of those after
// it.
ByteSpan LineField(ByteSpan line, uint32_t n) {
  ByteSpan rest = LineAfterBlank(line, n);
  const void* end = rest.length ? std::memchr(rest.data, kBlank, rest.length) : nullptr;
  if (end) rest.length = static_cast<uint32_t>(static_cast<const uint8_t*>(end) - rest.data);
  return rest;
}

bool FieldIs(ByteSpan field, const char* text) {
  size_t length = std::strlen(text);
  // An empty span may have null data, so memcmp is skipped for length 0.
  return field.length == length && (length == 0 || std::memcmp(field.data, text, length) == 0);
}

uint64_t ReadHexField(ByteSpan field, uint32_t width) {
  uint32_t digits = 2 * width;
  // Surplus digits are dropped from the front: "12345" at width 2 starts at index 1 and gives
  // 0x2345.
  uint32_t from = field.length > digits ? field.length - digits : 0;
  uint64_t value = 0;
  for (uint32_t i = from; i < field.length; ++i) value = value << 4 | Nibble(field.data[i]);
  return value;
}

bool ReadDecimalField(ByteSpan field, uint64_t* value) {
  uint32_t i = 0;
  while (i < field.length && IsWhiteSpace(field.data[i])) ++i;
  if (i == field.length) return false;
  uint64_t result = 0;
  for (; i < field.length; ++i) {
    uint8_t c = field.data[i];
    if (c < '0' || c > '9') return false;
    uint64_t digit = c - '0';
    // Tested before multiplying, since the product could wrap. With result 1844674407370955161 a
    // next digit 5 just fits in 64 bits and a 6 is refused. On any false return *value is left as
    // it was.
    if (result > (UINT64_MAX - digit) / 10) return false;
    result = result * 10 + digit;
  }
  *value = result;
  return true;
}

void AppendHex(GrowableBytes& out, uint64_t value, uint32_t width) {
  // Starts at the highest digit and keeps leading zeros: width 2 shifts by 12, 8, 4, 0, so 0x1F
  // becomes "001F".
  for (int32_t shift = static_cast<int32_t>(8 * width) - 4; shift >= 0; shift -= 4)
    out.Append(static_cast<uint8_t>(kDigits[(value >> shift) & 0xF]));
}

void AppendDecimal(GrowableBytes& out, uint64_t value) {
  // The largest 64-bit value has 20 digits. They come out lowest first and are appended in
  // reverse; the do loop makes 0 print as "0".
  char digits[20];
  int32_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value);
  while (count) out.Append(static_cast<uint8_t>(digits[--count]));
}

void AppendStringField(GrowableBytes& out, const DebuggerString& text) {
  // Nil ignores text.encoding. A non-nil string without bytes also ends at the colon, so under
  // this same code the two look alike.
  AppendHex(out, text.nil ? 0x0600 : text.encoding, 4);
  out.Append(static_cast<uint8_t>(':'));
  if (text.nil) return;
  for (size_t i = 0; i < text.bytes.Length(); ++i) AppendHex(out, text.bytes[i], 1);
}

void ParseStringField(ByteSpan field, DebuggerString* out) {
  out->nil = true;
  out->bytes.Clear();
  const void* colon = field.length ? std::memchr(field.data, ':', field.length) : nullptr;
  uint32_t codeLength = colon ? static_cast<uint32_t>(static_cast<const uint8_t*>(colon) - field.data)
                              : field.length;
  // The code is stored even when the result is nil; an empty field gives code 0.
  out->encoding = ReadHex32({field.data, codeLength});
  ByteSpan hex = colon ? ByteSpan{field.data + codeLength + 1, field.length - codeLength - 1} : ByteSpan{};
  // The debugger ends the hex text with one character that carries no data.
  while (hex.length && (hex.data[hex.length - 1] == ' ' || hex.data[hex.length - 1] == '\t')) --hex.length;
  // "00000600:41424x" loses the x, and "41424" becomes the bytes 41, 42, 40. With a single
  // character after the colon nothing is left, and the string stays nil.
  if (hex.length) --hex.length;
  if (!hex.length) return;
  out->nil = false;
  for (uint32_t i = 0; i < hex.length; i += 2) {
    uint32_t low = i + 1 < hex.length ? Nibble(hex.data[i + 1]) : 0;
    out->bytes.Append(static_cast<uint8_t>(Nibble(hex.data[i]) << 4 | low));
  }
}

int32_t FindLineEnd(const uint8_t* bytes, uint32_t length) {
  const void* found = length ? std::memchr(bytes, '\r', length) : nullptr;
  return found ? static_cast<int32_t>(static_cast<const uint8_t*>(found) - bytes) : -1;
}
