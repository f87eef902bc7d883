#include "strings/encodings/UnicodeForms.h"

#include <cstring>

namespace {
constexpr uint32_t kByteOrderMark = 0x0000FEFF;
constexpr uint32_t kSwappedByteOrderMark = 0xFFFE0000;
constexpr uint32_t kReplacement = 0xFFFD;

bool IsLeadSurrogate(uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsTrailSurrogate(uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

uint32_t Swap32(uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
}

size_t PutUtf16(uint32_t code, uint16_t* out, size_t at) {
  if (code < 0x10000) {
    if (out) out[at] = static_cast<uint16_t>(code);
    return 1;
  }
  code -= 0x10000;
  if (out) {
    out[at] = static_cast<uint16_t>(0xD800 | (code >> 10));
    out[at + 1] = static_cast<uint16_t>(0xDC00 | (code & 0x3FF));
  }
  return 2;
}

void SwapGroups(const uint8_t* in, size_t length, uint8_t* out, size_t group) {
  size_t whole = length - length % group;
  for (size_t i = 0; i < whole; i += group) {
    for (size_t lo = 0, hi = group - 1; lo < hi; ++lo, --hi) {
      uint8_t a = in[i + lo];
      out[i + lo] = in[i + hi];
      out[i + hi] = a;
    }
  }
  for (size_t i = whole; i < length; ++i) out[i] = in[i];
}
}  // namespace

uint32_t ReadUnit16(const uint8_t* p, size_t available) {
  uint32_t unit = 0;
  for (size_t i = 0; i < 2 && i < available; ++i) unit |= uint32_t(p[i]) << (8 * i);
  return unit;
}

uint32_t ReadUnit32(const uint8_t* p, size_t available) {
  uint32_t unit = 0;
  for (size_t i = 0; i < 4 && i < available; ++i) unit |= uint32_t(p[i]) << (8 * i);
  return unit;
}

void SwapBytes16(const uint8_t* in, size_t length, uint8_t* out) { SwapGroups(in, length, out, 2); }

void SwapBytes32(const uint8_t* in, size_t length, uint8_t* out) { SwapGroups(in, length, out, 4); }

size_t Utf32ToUtf16Units(const uint8_t* bytes, size_t length, uint16_t* out) {
  size_t units = length / 4, first = 0, written = 0;
  bool swapped = false;
  if (units > 0) {
    uint32_t mark = ReadUnit32(bytes, 4);
    if (mark == kByteOrderMark) first = 1;
    if (mark == kSwappedByteOrderMark) first = 1, swapped = true;
  }
  for (size_t i = first; i < units; ++i) {
    uint32_t code = ReadUnit32(bytes + 4 * i, 4);
    if (swapped) code = Swap32(code);
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) continue;
    written += PutUtf16(code, out, written);
  }
  return written;
}

namespace {

// Four units as four bytes, when all four are ASCII.
bool FourAsciiUnits(const uint16_t* units, uint32_t* bytes) {
  uint32_t low, high;
  std::memcpy(&low, units, 4);
  std::memcpy(&high, units + 2, 4);
  if ((low | high) & 0xFF80FF80u) return false;
  low = (low | (low >> 8)) & 0xFFFF;
  high = (high | (high >> 8)) & 0xFFFF;
  *bytes = low | (high << 16);  // little-endian: the first unit in the first byte
  return true;
}

// Measures (Write false) or writes the UTF-8 form; ASCII, the common case,
// goes four units at a time.
template <bool Write>
size_t Utf16ToUtf8(const uint16_t* units, size_t count, uint8_t* out) {
  size_t written = 0;
  for (size_t i = 0; i < count;) {
    uint32_t four;
    if (i + 4 <= count && FourAsciiUnits(units + i, &four)) {
      if (Write) std::memcpy(out + written, &four, 4);
      written += 4, i += 4;
      continue;
    }
    uint32_t unit = units[i];
    if (unit < 0x80) {
      if (Write) out[written] = static_cast<uint8_t>(unit);
      ++written, ++i;
      continue;
    }
    uint32_t code = unit;
    size_t step = 1;
    if (IsLeadSurrogate(unit) && i + 1 < count && IsTrailSurrogate(units[i + 1])) {
      code = 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
      step = 2;
    } else if (IsLeadSurrogate(unit) || IsTrailSurrogate(unit)) {
      return kUnpairedSurrogate;
    }
    size_t n = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    if (Write) {
      static constexpr uint8_t kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
      for (size_t k = n - 1; k > 0; --k, code >>= 6)
        out[written + k] = static_cast<uint8_t>(0x80 | (code & 0x3F));
      out[written] = static_cast<uint8_t>(kLead[n] | code);
    }
    written += n, i += step;
  }
  return written;
}

}  // namespace

size_t Utf16ToUtf8Bytes(const uint16_t* units, size_t count, uint8_t* out) {
  return out ? Utf16ToUtf8<true>(units, count, out) : Utf16ToUtf8<false>(units, count, out);
}

size_t Utf16ToUtf32Units(const uint8_t* bytes, size_t length, uint32_t* out) {
  size_t units = length / 2, written = 0;
  for (size_t i = 0; i < units; ++i, ++written) {
    uint32_t unit = ReadUnit16(bytes + 2 * i, 2);
    uint32_t code = unit;
    if (IsLeadSurrogate(unit) && i + 1 < units && IsTrailSurrogate(ReadUnit16(bytes + 2 * i + 2, 2))) {
      code = 0x10000 + ((unit - 0xD800) << 10) + (ReadUnit16(bytes + 2 * i + 2, 2) - 0xDC00);
      ++i;
    } else if (IsLeadSurrogate(unit) || IsTrailSurrogate(unit)) {
      code = kReplacement;
    }
    if (out) out[written] = code;
  }
  return written;
}
