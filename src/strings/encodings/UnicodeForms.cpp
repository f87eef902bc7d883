#include "strings/encodings/UnicodeForms.h"

#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#include <emmintrin.h>
#endif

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

// Where a conversion to UTF-8 stands: units before i are done, their bytes
// `written` (stored in out only when writing).
struct Utf8Cursor {
  const uint16_t* units;
  size_t count;
  size_t i;
  uint8_t* out;
  size_t written;
};

// Measures (Write false) or writes the code points from c.i up to at least
// limit (a pair may end one unit past it); false at an unpaired surrogate,
// unless Replace writes U+FFFD for it. ASCII, the common case, goes four
// units at a time.
template <bool Write, bool Replace = false>
bool ConvertUpTo(Utf8Cursor& c, size_t limit) {
  while (c.i < limit) {
    uint32_t four;
    if (c.i + 4 <= limit && FourAsciiUnits(c.units + c.i, &four)) {
      if (Write) std::memcpy(c.out + c.written, &four, 4);
      c.written += 4, c.i += 4;
      continue;
    }
    uint32_t unit = c.units[c.i];
    if (unit < 0x80) {
      if (Write) c.out[c.written] = static_cast<uint8_t>(unit);
      ++c.written, ++c.i;
      continue;
    }
    uint32_t code = unit;
    size_t step = 1;
    if (IsLeadSurrogate(unit) && c.i + 1 < c.count && IsTrailSurrogate(c.units[c.i + 1])) {
      code = 0x10000 + ((unit - 0xD800) << 10) + (c.units[c.i + 1] - 0xDC00u);
      step = 2;
    } else if (IsLeadSurrogate(unit) || IsTrailSurrogate(unit)) {
      if (!Replace) return false;
      code = kReplacement;
    }
    size_t n = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    if (Write) {
      static constexpr uint8_t kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
      for (size_t k = n - 1; k > 0; --k, code >>= 6)
        c.out[c.written + k] = static_cast<uint8_t>(0x80 | (code & 0x3F));
      c.out[c.written] = static_cast<uint8_t>(kLead[n] | code);
    }
    c.written += n, c.i += step;
  }
  return true;
}

template <bool Write>
size_t Utf16ToUtf8Plain(const uint16_t* units, size_t count, uint8_t* out) {
  Utf8Cursor c{units, count, 0, out, 0};
  return ConvertUpTo<Write>(c, count) ? c.written : kUnpairedSurrogate;
}

#if defined(__i386__) || defined(__x86_64__)
// Eight units at a time with SSE2: every run of blocks without a surrogate
// is measured or written by blocks; a block with one goes one code point at
// a time.
using Units8 = __m128i;

// Lanes as signed numbers with the unsigned order, so signed compares order units.
[[gnu::target("sse2")]] inline Units8 Biased(Units8 v) {
  return _mm_xor_si128(v, _mm_set1_epi16(static_cast<short>(0x8000)));
}

[[gnu::target("sse2")]] inline Units8 Above(Units8 biased, uint16_t unit) {
  return _mm_cmpgt_epi16(biased, _mm_set1_epi16(static_cast<short>(unit ^ 0x8000)));
}

[[gnu::target("sse2")]] inline bool HoldsSurrogate(Units8 v) {
  Units8 kind = _mm_and_si128(v, _mm_set1_epi16(static_cast<short>(0xF800)));
  return _mm_movemask_epi8(_mm_cmpeq_epi16(kind, _mm_set1_epi16(static_cast<short>(0xD800))));
}

// The sum of the eight lanes, negated: lanes count bytes as -1 each.
[[gnu::target("sse2")]] inline size_t NegatedLaneSum(Units8 lanes) {
  Units8 s = _mm_madd_epi16(lanes, _mm_set1_epi16(1));
  s = _mm_add_epi32(s, _mm_shuffle_epi32(s, _MM_SHUFFLE(1, 0, 3, 2)));
  s = _mm_add_epi32(s, _mm_shuffle_epi32(s, _MM_SHUFFLE(2, 3, 0, 1)));
  return static_cast<size_t>(-_mm_cvtsi128_si32(s));
}

// Counts blocks from c.i until one holds a surrogate. Each unit above 0x7F
// and each above 0x7FF adds a byte, counted as -1 per lane; a lane takes at
// most 2 a block, so the lanes are summed every kRounds blocks.
[[gnu::target("sse2")]] inline void MeasureBlocks(Utf8Cursor& c) {
  constexpr size_t kRounds = 8192;
  while (c.i + 8 <= c.count) {
    Units8 extra = _mm_setzero_si128();
    size_t start = c.i, rounds = 0;
    for (; rounds < kRounds && c.i + 8 <= c.count; ++rounds, c.i += 8) {
      Units8 v = _mm_loadu_si128(reinterpret_cast<const Units8*>(c.units + c.i));
      if (HoldsSurrogate(v)) break;
      Units8 b = Biased(v);
      extra = _mm_add_epi16(extra, _mm_add_epi16(Above(b, 0x7F), Above(b, 0x7FF)));
    }
    c.written += (c.i - start) + NegatedLaneSum(extra);
    if (rounds < kRounds) return;
  }
}

// Writes blocks from c.i until one holds a surrogate: ASCII blocks as their
// low bytes at once, others unit by unit, none of them a surrogate.
[[gnu::target("sse2")]] inline void WriteBlocks(Utf8Cursor& c) {
  for (; c.i + 8 <= c.count; c.i += 8) {
    Units8 v = _mm_loadu_si128(reinterpret_cast<const Units8*>(c.units + c.i));
    if (!_mm_movemask_epi8(Above(Biased(v), 0x7F))) {
      _mm_storel_epi64(reinterpret_cast<Units8*>(c.out + c.written), _mm_packus_epi16(v, v));
      c.written += 8;
      continue;
    }
    if (HoldsSurrogate(v)) return;
    uint8_t* out = c.out + c.written;
    for (size_t k = 0; k < 8; ++k) {
      uint32_t unit = c.units[c.i + k];
      if (unit < 0x80) {
        *out++ = static_cast<uint8_t>(unit);
      } else if (unit < 0x800) {
        *out++ = static_cast<uint8_t>(0xC0 | (unit >> 6));
        *out++ = static_cast<uint8_t>(0x80 | (unit & 0x3F));
      } else {
        *out++ = static_cast<uint8_t>(0xE0 | (unit >> 12));
        *out++ = static_cast<uint8_t>(0x80 | ((unit >> 6) & 0x3F));
        *out++ = static_cast<uint8_t>(0x80 | (unit & 0x3F));
      }
    }
    c.written = static_cast<size_t>(out - c.out);
  }
}

template <bool Write>
[[gnu::target("sse2")]] size_t Utf16ToUtf8Wide(const uint16_t* units, size_t count, uint8_t* out) {
  Utf8Cursor c{units, count, 0, out, 0};
  while (c.i < count) {
    if (Write) WriteBlocks(c);
    else MeasureBlocks(c);
    if (!ConvertUpTo<Write>(c, c.i + 8 < count ? c.i + 8 : count)) return kUnpairedSurrogate;
  }
  return c.written;
}

bool HasSse2() {
  unsigned a, b, c, d;
  return __get_cpuid(1, &a, &b, &c, &d) && (d & bit_SSE2);
}
#endif

}  // namespace

size_t Utf16ToUtf8BytesPlain(const uint16_t* units, size_t count, uint8_t* out) {
  return out ? Utf16ToUtf8Plain<true>(units, count, out) : Utf16ToUtf8Plain<false>(units, count, out);
}

size_t Utf16ToUtf8BytesReplacing(const uint16_t* units, size_t count, uint8_t* out) {
  Utf8Cursor c{units, count, 0, out, 0};
  if (out)
    ConvertUpTo<true, true>(c, count);
  else
    ConvertUpTo<false, true>(c, count);
  return c.written;
}

size_t Utf16ToUtf8Bytes(const uint16_t* units, size_t count, uint8_t* out) {
#if defined(__i386__) || defined(__x86_64__)
  static const bool wide = HasSse2();
  if (wide)
    return out ? Utf16ToUtf8Wide<true>(units, count, out) : Utf16ToUtf8Wide<false>(units, count, out);
#endif
  return Utf16ToUtf8BytesPlain(units, count, out);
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
