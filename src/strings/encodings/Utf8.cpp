/*
 * Encodes and decodes single UTF-8 characters and moves over or counts them in a buffer. Decoding
 * trusts the lead byte for the length and cuts it to the bytes left, while stepping and counting
 * look only at which bytes are continuations. Counting and advancing take four bytes at a time,
 * then finish bytewise.
 */
#include "strings/encodings/Utf8.h"

#include <cstring>

// Surrogate codes are encoded like any others. For example, 0x20AC gives E2 82 AC.
size_t Utf8Encode(uint32_t code, uint8_t out[5]) {
  size_t n = 0;
  if (code < 0x80) {
    out[n++] = static_cast<uint8_t>(code);
  } else if (code < 0x800) {
    out[n++] = static_cast<uint8_t>(0xC0 | (code >> 6));
    out[n++] = static_cast<uint8_t>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out[n++] = static_cast<uint8_t>(0xE0 | (code >> 12));
    out[n++] = static_cast<uint8_t>(0x80 | ((code >> 6) & 0x3F));
    out[n++] = static_cast<uint8_t>(0x80 | (code & 0x3F));
  } else if (code < 0x200000) {
    out[n++] = static_cast<uint8_t>(0xF0 | (code >> 18));
    out[n++] = static_cast<uint8_t>(0x80 | ((code >> 12) & 0x3F));
    out[n++] = static_cast<uint8_t>(0x80 | ((code >> 6) & 0x3F));
    out[n++] = static_cast<uint8_t>(0x80 | (code & 0x3F));
  }
  out[n] = 0;
  return n;
}

size_t Utf8SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return 4;
}

namespace {
// Indexed by sequence length; entry 0 is unused.
constexpr uint8_t kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};

size_t AvailableLength(const uint8_t* p, const uint8_t* end) {
  size_t wanted = Utf8SequenceLength(*p);
  size_t left = static_cast<size_t>(end - p);
  return wanted < left ? wanted : left;
}

uint32_t Decode(const uint8_t* p, size_t available) {
  size_t wanted = Utf8SequenceLength(*p);
  uint32_t code = p[0] & kLeadMask[wanted];
  // A cut-off sequence yields only the bits present: E2 82 decodes to 0x82.
  for (size_t i = 1; i < available; ++i) code = (code << 6) | (p[i] & 0x3F);
  return code;
}
}  // namespace

uint32_t Utf8DecodeAt(const uint8_t* p, const uint8_t* end) {
  if (p >= end) return 0;
  return Decode(p, AvailableLength(p, end));
}

uint32_t Utf8DecodeNext(const uint8_t*& p, const uint8_t* end) {
  // Zero can also be a decoded NUL, so a caller tells the end by comparing p with end.
  if (p >= end) return 0;
  size_t available = AvailableLength(p, end);
  uint32_t code = Decode(p, available);
  p += available;
  return code;
}

// Character counting a word at a time: the continuation bytes of a 32-bit
// word, flagged in bit 7 of each byte, and how many there are.
namespace {
// The shift puts bit 6 of each byte under bit 7, so only bytes of the form 10xxxxxx stay flagged:
// A9 does, C3 does not.
uint32_t ContinuationFlags(uint32_t word) { return word & ~(word << 1) & 0x80808080u; }
// The multiplication adds the four flags into the top byte.
uint32_t CountFlags(uint32_t flags) { return ((flags >> 7) * 0x01010101u) >> 24; }
uint32_t LoadWord(const uint8_t* p) {
  uint32_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}
uint32_t StartsInWord(const uint8_t* p) { return 4 - CountFlags(ContinuationFlags(LoadWord(p))); }
}  // namespace

// n steps of one byte and then past continuation bytes end on the n-th
// character start after p (or at the end).
void Utf8AdvanceChars(const uint8_t*& p, const uint8_t* end, int64_t n) {
  if (n <= 0 || p >= end) return;
  const uint8_t* q = p + 1;
  // Strictly fewer than n, so the n-th start is left for the byte loop, which must stop exactly on
  // it.
  for (uint32_t starts; end - q >= 4 && (starts = StartsInWord(q)) < n; q += 4) n -= starts;
  for (; q < end; ++q)
    if (!IsUtf8Continuation(*q) && --n == 0) break;
  p = q;
}

void Utf8RetreatChars(const uint8_t*& p, const uint8_t* start, int64_t n) {
  for (; n > 0 && p > start; --n) {
    --p;
    while (p > start && IsUtf8Continuation(*p)) --p;
  }
}

size_t Utf8CountChars(const uint8_t* p, size_t length) {
  size_t count = 0, i = 0;
  for (; i + 4 <= length; i += 4) count += StartsInWord(p + i);
  for (; i < length; ++i) count += !IsUtf8Continuation(p[i]);
  return count;
}
