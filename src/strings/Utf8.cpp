#include "strings/Utf8.h"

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
constexpr uint8_t kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};

size_t AvailableLength(const uint8_t* p, const uint8_t* end) {
  size_t wanted = Utf8SequenceLength(*p);
  size_t left = static_cast<size_t>(end - p);
  return wanted < left ? wanted : left;
}

uint32_t Decode(const uint8_t* p, size_t available) {
  size_t wanted = Utf8SequenceLength(*p);
  uint32_t code = p[0] & kLeadMask[wanted];
  for (size_t i = 1; i < available; ++i) code = (code << 6) | (p[i] & 0x3F);
  return code;
}
}  // namespace

uint32_t Utf8DecodeAt(const uint8_t* p, const uint8_t* end) {
  if (p >= end) return 0;
  return Decode(p, AvailableLength(p, end));
}

uint32_t Utf8DecodeNext(const uint8_t*& p, const uint8_t* end) {
  if (p >= end) return 0;
  size_t available = AvailableLength(p, end);
  uint32_t code = Decode(p, available);
  p += available;
  return code;
}

void Utf8AdvanceChars(const uint8_t*& p, const uint8_t* end, int64_t n) {
  for (; n > 0 && p < end; --n) {
    ++p;
    while (p < end && IsUtf8Continuation(*p)) ++p;
  }
}

void Utf8RetreatChars(const uint8_t*& p, const uint8_t* start, int64_t n) {
  for (; n > 0 && p > start; --n) {
    --p;
    while (p > start && IsUtf8Continuation(*p)) --p;
  }
}

size_t Utf8CountChars(const uint8_t* p, size_t length) {
  size_t count = 0;
  for (size_t i = 0; i < length; ++i) count += !IsUtf8Continuation(p[i]);
  return count;
}
