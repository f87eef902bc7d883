#include "strings/TextSearch.h"

#include <cstring>

#include "strings/UnicodeCase.h"
#include "strings/Utf8.h"

namespace {

// Shorter patterns or texts are scanned directly: the skip table costs more
// than it saves.
constexpr size_t kBoyerMooreMinPattern = 5;
constexpr int64_t kBoyerMooreMinPositions = 81;

constexpr TextMatch kNoMatch{0, 0, 0};

// The first candidate index, or -1 when find cannot fit at or after it.
int64_t FirstCandidate(size_t n, size_t m, int32_t start) {
  int64_t k0 = start > 1 ? start - 1 : 0;
  if (k0 >= static_cast<int64_t>(n) || static_cast<int64_t>(n) - static_cast<int64_t>(m) - k0 < 0)
    return -1;
  return k0;
}

int32_t DirectScan(const uint8_t* text, size_t n, const uint8_t* find, size_t m, size_t from) {
  for (size_t k = from; k + m <= n; ++k)
    if (text[k] == find[0] && memcmp(text + k, find, m) == 0) return static_cast<int32_t>(k + 1);
  return 0;
}

// Compares find with the text at p through the upper-case mapping; on a match
// sets the end of the matched text.
bool Utf8MatchesAt(const uint8_t* p, const uint8_t* end, const uint8_t* find, size_t m,
                   const uint8_t** matchEnd) {
  const uint8_t* f = find;
  const uint8_t* fEnd = find + m;
  while (f < fEnd) {
    if (p >= end) return false;
    if (UnicodeUpperOf(Utf8DecodeNext(p, end)) != UnicodeUpperOf(Utf8DecodeNext(f, fEnd)))
      return false;
  }
  *matchEnd = p;
  return true;
}

}  // namespace

size_t FindBytesBoyerMoore(const uint8_t* pattern, size_t m, const uint8_t* text, size_t n) {
  if (m == 0) return 0;
  if (m > n) return n;
  int32_t skip[256];
  for (int32_t& s : skip) s = static_cast<int32_t>(m);
  for (size_t j = 0; j < m; ++j) skip[pattern[j]] = static_cast<int32_t>(m - 1 - j);
  size_t i = m - 1;
  int64_t j = static_cast<int64_t>(m) - 1;
  while (j >= 0) {
    if (text[i] == pattern[j]) {
      --i;
      --j;
      continue;
    }
    size_t bySuffix = m - static_cast<size_t>(j);
    size_t byByte = static_cast<size_t>(skip[text[i]]);
    i += bySuffix > byByte ? bySuffix : byByte;
    if (i >= n) return n;
    j = static_cast<int64_t>(m) - 1;
  }
  return i + 1;
}

int32_t FindBytesFrom(const uint8_t* text, size_t n, const uint8_t* find, size_t m, int32_t start) {
  if (n == 0) return 0;
  if (m == 0) return start;
  if (start < 1) start = 1;
  int64_t remaining = static_cast<int64_t>(n) - static_cast<int64_t>(m) - start + 1;
  if (start > static_cast<int64_t>(n) || remaining < 0) return 0;
  size_t from = static_cast<size_t>(start - 1);
  if (m < kBoyerMooreMinPattern || remaining < kBoyerMooreMinPositions)
    return DirectScan(text, n, find, m, from);
  size_t found = FindBytesBoyerMoore(find, m, text + from, n - from);
  return found >= n - from ? 0 : static_cast<int32_t>(from + found + 1);
}

TextMatch Utf8FindNoCase(const uint8_t* text, size_t n, const uint8_t* find, size_t m,
                         int32_t start, bool byteMode) {
  if (m == 0) return {start, 0, 0};
  int64_t k0 = FirstCandidate(n, m, start);
  if (k0 < 0) return kNoMatch;
  const uint8_t* end = text + n;
  const uint8_t* p = text;
  if (byteMode) p += k0;
  else Utf8AdvanceChars(p, end, k0);
  int32_t characters = static_cast<int32_t>(Utf8CountChars(text, static_cast<size_t>(p - text)));
  const uint8_t* last = text + (n - m);
  const uint8_t* matchEnd = nullptr;
  for (; p <= last; Utf8AdvanceChars(p, end, 1)) {
    if (!IsUtf8Continuation(*p)) ++characters;
    if (Utf8MatchesAt(p, end, find, m, &matchEnd)) {
      size_t offset = static_cast<size_t>(p - text);
      int32_t position = byteMode ? static_cast<int32_t>(offset + 1) : characters;
      return {position, offset, static_cast<size_t>(matchEnd - p)};
    }
  }
  return kNoMatch;
}

TextMatch Utf16FindNoCase(const uint8_t* text, size_t n, const uint8_t* find, size_t m,
                          int32_t start) {
  if (m == 0) return {start, 0, 0};
  int64_t u0 = FirstCandidate(n, m, start);
  if (u0 < 0) return kNoMatch;
  size_t units = n / 2, findUnits = m / 2;
  auto unitAt = [](const uint8_t* bytes, size_t i) {
    return static_cast<uint32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  };
  for (size_t u = static_cast<size_t>(u0); u + findUnits <= units; ++u) {
    size_t i = 0;
    while (i < findUnits && UnicodeUpperOf(unitAt(text, u + i)) == UnicodeUpperOf(unitAt(find, i)))
      ++i;
    if (i == findUnits) return {static_cast<int32_t>(u + 1), 2 * u, 2 * findUnits};
  }
  return kNoMatch;
}

TextMatch TableFindNoCase(const uint8_t* text, size_t n, const uint8_t* find, size_t m,
                          int32_t start, const uint8_t upper[256]) {
  if (m == 0) return {start, 0, 0};
  int64_t k0 = FirstCandidate(n, m, start);
  if (k0 < 0) return kNoMatch;
  for (size_t k = static_cast<size_t>(k0); k + m <= n; ++k) {
    size_t i = 0;
    while (i < m && upper[find[i]] == upper[text[k + i]]) ++i;
    if (i == m) return {static_cast<int32_t>(k + 1), k, m};
  }
  return kNoMatch;
}

TextMatch DoubleByteFind(const uint8_t* text, size_t n, const uint8_t* find, size_t m,
                         int32_t start, const uint8_t leadTable[256]) {
  if (m == 0) return {start, 0, 0};
  int64_t k0 = FirstCandidate(n, m, start);
  if (k0 < 0) return kNoMatch;
  for (size_t k = static_cast<size_t>(k0); k + m <= n; k += leadTable[text[k]] ? 2 : 1)
    if (memcmp(text + k, find, m) == 0) return {static_cast<int32_t>(k + 1), k, m};
  return kNoMatch;
}
