/*
 * Maps and compares text one character at a time, using sorted tables of case pairs. The UTF-8 and
 * UTF-16 mapping loops both go through MapChar, which tracks word starts and picks the upper or
 * lower lookup; the comparisons bring both sides to upper case when case is ignored. A mapping
 * loop hands its caller a new zero-terminated buffer, and failed memory is reported by the result
 * instead of an exception.
 */
#include "strings/textrules/UnicodeCase.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "strings/encodings/Utf8.h"

namespace {

// Sixteen-bit fields: a pair can neither start from nor lead to a code above U+FFFF.
struct CasePair {
  uint16_t from;
  uint16_t to;
};

#include "strings/textrules/CaseTables.inc"

enum class CaseMapping { Upper, Lower, Title };

// Binary search, so the pairs must ascend by `from`. lower_bound stops at the first pair not below
// the code, which may be a neighbour or the end, hence the equality check.
const CasePair* Find(const CasePair* begin, const CasePair* end, uint32_t code) {
  if (code > 0xFFFF) return nullptr;
  const CasePair* found = std::lower_bound(
      begin, end, code, [](const CasePair& pair, uint32_t c) { return pair.from < c; });
  return found != end && found->from == code ? found : nullptr;
}

const CasePair* FindFold(uint32_t code) {
  return Find(std::begin(kFoldPairs), std::end(kFoldPairs), code);
}
const CasePair* FindUpper(uint32_t code) {
  return Find(std::begin(kUpperPairs), std::end(kUpperPairs), code);
}

// Maps one character; `wordStart` says whether it begins a word and is
// updated for the next one.
uint32_t MapChar(uint32_t code, CaseMapping mapping, bool& wordStart) {
  bool upper = mapping == CaseMapping::Upper || (mapping == CaseMapping::Title && wordStart);
  // Read from the unmapped character and kept for the next call. In title mode "ab cd" gives "Ab
  // Cd", while "a-b" gives "A-b", as a hyphen is not white space.
  wordStart = IsUnicodeWhitespace(code);
  return upper ? UnicodeUpperOf(code) : UnicodeLowerOf(code);
}

// Every step consumes at least one byte and writes at most four.
bool MapUtf8(const uint8_t* bytes, size_t length, CaseMapping mapping, uint8_t** out,
             size_t* outLength) {
  if (!out && !outLength) return true;
  // Three input bytes need at most 12 output bytes plus the zero; an empty text still gets room
  // for its zero.
  uint8_t* buffer = new (std::nothrow) uint8_t[4 * length + 5];
  if (!buffer) return false;
  const uint8_t* end = bytes + length;
  size_t written = 0;
  bool wordStart = true;
  for (const uint8_t* p = bytes; p < end;) {
    uint32_t code = MapChar(Utf8DecodeAt(p, end), mapping, wordStart);
    written += Utf8Encode(code, buffer + written);
    Utf8AdvanceChars(p, end, 1);
  }
  buffer[written] = 0;
  if (outLength) *outLength = written;
  // Ownership passes to the caller here; one that asked for the length alone never sees the
  // buffer, so it is freed.
  if (out)
    *out = buffer;
  else
    delete[] buffer;
  return true;
}

// The length comes in bytes: 5 bytes are 2 units, the odd byte being ignored. Surrogate halves are
// looked up singly, so the unit count stays the same.
uint16_t* MapUtf16(const uint16_t* units, size_t byteLength, CaseMapping mapping) {
  size_t count = byteLength / 2;
  uint16_t* mapped = new (std::nothrow) uint16_t[count + 1];
  if (!mapped) return nullptr;
  bool wordStart = true;
  for (size_t i = 0; i < count; ++i)
    mapped[i] = static_cast<uint16_t>(MapChar(units[i], mapping, wordStart));
  mapped[count] = 0;
  return mapped;
}

int32_t CompareCodes(uint32_t a, uint32_t b, bool ignoreCase) {
  if (a == b) return 0;
  // Ordering uses the upper-case values, so ignoring case puts "a" (0x61, then 0x41) before "_"
  // (0x5F), the reverse of the exact comparison.
  if (ignoreCase) a = UnicodeUpperOf(a), b = UnicodeUpperOf(b);
  return a == b ? 0 : a < b ? -1 : 1;
}

int32_t CompareLengths(size_t a, size_t b) { return a == b ? 0 : a > b ? 1 : -1; }

}  // namespace

uint32_t UnicodeLowerOf(uint32_t code) {
  const CasePair* pair = FindFold(code);
  return pair ? pair->to : code;
}

uint32_t UnicodeUpperOf(uint32_t code) {
  const CasePair* pair = FindUpper(code);
  return pair ? pair->to : code;
}

bool IsUnicodeWhitespace(uint32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         c == 0x180E || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

bool Utf8ToUpper(const uint8_t* bytes, size_t length, uint8_t** out, size_t* outLength) {
  return MapUtf8(bytes, length, CaseMapping::Upper, out, outLength);
}
bool Utf8ToLower(const uint8_t* bytes, size_t length, uint8_t** out, size_t* outLength) {
  return MapUtf8(bytes, length, CaseMapping::Lower, out, outLength);
}
bool Utf8ToTitle(const uint8_t* bytes, size_t length, uint8_t** out, size_t* outLength) {
  return MapUtf8(bytes, length, CaseMapping::Title, out, outLength);
}

uint16_t* Utf16ToUpper(const uint16_t* units, size_t byteLength) {
  return MapUtf16(units, byteLength, CaseMapping::Upper);
}
uint16_t* Utf16ToLower(const uint16_t* units, size_t byteLength) {
  return MapUtf16(units, byteLength, CaseMapping::Lower);
}
uint16_t* Utf16ToTitle(const uint16_t* units, size_t byteLength) {
  return MapUtf16(units, byteLength, CaseMapping::Title);
}

bool Utf8IsCaseless(const uint8_t* bytes, size_t length) {
  const uint8_t* end = bytes + length;
  for (const uint8_t* p = bytes; p < end;) {
    uint32_t code = Utf8DecodeNext(p, end);
    // A pair in either table is enough to end the search; an empty text counts as caseless.
    if (FindFold(code) || FindUpper(code)) return false;
  }
  return true;
}

int32_t Utf8CompareText(const uint8_t* a, size_t la, const uint8_t* b, size_t lb,
                        bool ignoreCase) {
  const uint8_t *p = a, *q = b, *endA = a + la, *endB = b + lb;
  while (p < endA && q < endB) {
    int32_t order = CompareCodes(Utf8DecodeNext(p, endA), Utf8DecodeNext(q, endB), ignoreCase);
    if (order != 0) return order;
  }
  // Reached when a text ran out with no difference found: "ab" against "abc" gives -1.
  return CompareLengths(la, lb);
}

int32_t Utf16CompareText(const uint16_t* a, size_t byteLengthA, const uint16_t* b,
                         size_t byteLengthB, bool ignoreCase) {
  size_t na = byteLengthA / 2, nb = byteLengthB / 2;
  for (size_t i = 0; i < na && i < nb; ++i) {
    int32_t order = CompareCodes(a[i], b[i], ignoreCase);
    if (order != 0) return order;
  }
  return CompareLengths(na, nb);
}
