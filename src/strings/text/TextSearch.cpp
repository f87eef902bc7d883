/*
 * Finds a pattern in encoded text, either byte for byte or through an upper-case mapping, with a
 * variant for each kind of encoding. Start positions and results count from 1, and 0 means not
 * found; a TextMatch adds the offset from 0 and the length of the match, both in bytes. The exact
 * byte search chooses between a plain scan and a skip table by size, while the other searches try
 * one candidate after another. Where a TextMatch is returned, an empty pattern matches at start
 * with length 0.
 */
#include "strings/text/TextSearch.h"

#include <cstring>

#include "strings/text/UnicodeCase.h"
#include "strings/encodings/Utf8.h"

namespace {

// Shorter patterns or texts are scanned directly: the skip table costs more
// than it saves.
constexpr size_t kBoyerMooreMinPattern = 5;
constexpr int64_t kBoyerMooreMinPositions = 81;

constexpr TextMatch kNoMatch{0, 0, 0};

// The first candidate index, or -1 when find cannot fit at or after it.
int64_t FirstCandidate(size_t n, size_t m, int32_t start) {
  // Turns the 1-based start into an index from 0; anything below 1 counts as 1.
  int64_t k0 = start > 1 ? start - 1 : 0;
  if (k0 >= static_cast<int64_t>(n) || static_cast<int64_t>(n) - static_cast<int64_t>(m) - k0 < 0)
    return -1;
  return k0;
}

int32_t DirectScan(const uint8_t* text, size_t n, const uint8_t* find, size_t m, size_t from) {
  // Written as k + m <= n because n - m would wrap around for a pattern longer than the text.
  for (size_t k = from; k + m <= n; ++k)
    if (text[k] == find[0] && memcmp(text + k, find, m) == 0) return static_cast<int32_t>(k + 1);
  return 0;
}

// The upper-case form of the code point at p, which moves past it. ASCII, the
// common case, skips the table.
uint32_t UpperNext(const uint8_t*& p, const uint8_t* end) {
  uint8_t byte = *p;
  if (byte < 0x80) {
    ++p;
    return byte >= 'a' && byte <= 'z' ? byte - 32u : byte;
  }
  return UnicodeUpperOf(Utf8DecodeNext(p, end));
}

// Compares the rest of find with the text at p through the upper-case
// mapping; on a match sets the end of the matched text.
bool Utf8RestMatches(const uint8_t* p, const uint8_t* end, const uint8_t* f, const uint8_t* fEnd,
                     const uint8_t** matchEnd) {
  // Each side advances by the width of its own code point, so the matched text may have another
  // byte length than find; that is why the end is handed back.
  while (f < fEnd) {
    if (p >= end || UpperNext(p, end) != UpperNext(f, fEnd)) return false;
  }
  *matchEnd = p;
  return true;
}

// The first candidate byte position from start at which find matches, the
// candidates advancing by step.
template <typename Matches, typename Step>
TextMatch FirstByteMatch(size_t n, size_t m, int32_t start, Matches matches, Step step) {
  if (m == 0) return {start, 0, 0};
  int64_t k0 = FirstCandidate(n, m, start);
  if (k0 < 0) return kNoMatch;
  for (size_t k = static_cast<size_t>(k0); k + m <= n; k = step(k))
    if (matches(k)) return {static_cast<int32_t>(k + 1), k, m};
  return kNoMatch;
}

}  // namespace

// Compares from the pattern's last byte backwards and returns the index of the first match, or n
// when there is none.
size_t FindBytesBoyerMoore(const uint8_t* pattern, size_t m, const uint8_t* text, size_t n) {
  if (m == 0) return 0;
  if (m > n) return n;
  int32_t skip[256];
  for (int32_t& s : skip) s = static_cast<int32_t>(m);
  // Later bytes overwrite earlier ones, leaving the distance from a byte's last occurrence to the
  // pattern's end. For "abcab" that is a 1, b 0, c 2, and 5 for any other byte.
  for (size_t j = 0; j < m; ++j) skip[pattern[j]] = static_cast<int32_t>(m - 1 - j);
  size_t i = m - 1;
  int64_t j = static_cast<int64_t>(m) - 1;
  while (j >= 0) {
    if (text[i] == pattern[j]) {
      --i;
      --j;
      continue;
    }
    // The smallest shift that moves the pattern one place to the right. The skip entry alone could
    // move it back: if "abcab" fails at j = 3 on a text byte b, the entry is 0 and this is 2, so i
    // advances by 2.
    size_t bySuffix = m - static_cast<size_t>(j);
    size_t byByte = static_cast<size_t>(skip[text[i]]);
    i += bySuffix > byByte ? bySuffix : byByte;
    if (i >= n) return n;
    j = static_cast<int64_t>(m) - 1;
  }
  // i has stepped one before the match. For a match at index 0 it has wrapped around, and adding 1
  // brings it back to 0.
  return i + 1;
}

int32_t FindBytesFrom(const uint8_t* text, size_t n, const uint8_t* find, size_t m, int32_t start) {
  if (n == 0) return 0;
  if (m == 0) return start;
  if (start < 1) start = 1;
  // Signed 64-bit arithmetic makes this negative when find does not fit. With n 100, m 5 and start
  // 1 it is 95, the last index to try.
  int64_t remaining = static_cast<int64_t>(n) - static_cast<int64_t>(m) - start + 1;
  if (start > static_cast<int64_t>(n) || remaining < 0) return 0;
  size_t from = static_cast<size_t>(start - 1);
  if (m < kBoyerMooreMinPattern || remaining < kBoyerMooreMinPositions)
    return DirectScan(text, n, find, m, from);
  size_t found = FindBytesBoyerMoore(find, m, text + from, n - from);
  // found counts from the starting byte, so both are added: from 10 and found 3 give position 14.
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
  // Characters are counted only when the position is asked in characters.
  int32_t characters =
      byteMode ? 0 : static_cast<int32_t>(Utf8CountChars(text, static_cast<size_t>(p - text)));
  const uint8_t* f = find;
  // The pattern's first code point is mapped once; f now stands after it, so only the rest is
  // compared at a candidate.
  const uint32_t first = UpperNext(f, find + m);
  const uint8_t* last = text + (n - m);
  const uint8_t* matchEnd = nullptr;
  for (; p <= last; Utf8AdvanceChars(p, end, 1)) {
    // Counts the character at p itself, which makes the number a position from 1. Searching "aéb"
    // for "b" gives 3 in characters but 4 in byte mode, both with offset 3.
    if (!byteMode && !IsUtf8Continuation(*p)) ++characters;
    const uint8_t* q = p;
    if (UpperNext(q, end) != first || !Utf8RestMatches(q, end, f, find + m, &matchEnd)) continue;
    size_t offset = static_cast<size_t>(p - text);
    int32_t position = byteMode ? static_cast<int32_t>(offset + 1) : characters;
    return {position, offset, static_cast<size_t>(matchEnd - p)};
  }
  return kNoMatch;
}

TextMatch Utf16FindNoCase(const uint8_t* text, size_t n, const uint8_t* find, size_t m,
                          int32_t start) {
  if (m == 0) return {start, 0, 0};
  // This compares a unit index with byte counts, so it may let a start past the end through; the
  // loop's bound in units then finds nothing.
  int64_t u0 = FirstCandidate(n, m, start);
  if (u0 < 0) return kNoMatch;
  size_t units = n / 2, findUnits = m / 2;
  // Builds little-endian units from single bytes, so the data need not be aligned.
  auto unitAt = [](const uint8_t* bytes, size_t i) {
    return static_cast<uint32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  };
  for (size_t u = static_cast<size_t>(u0); u + findUnits <= units; ++u) {
    size_t i = 0;
    while (i < findUnits && UnicodeUpperOf(unitAt(text, u + i)) == UnicodeUpperOf(unitAt(find, i)))
      ++i;
    // A match at unit 3 of a two-unit pattern gives position 4, offset 6 and length 4.
    if (i == findUnits) return {static_cast<int32_t>(u + 1), 2 * u, 2 * findUnits};
  }
  return kNoMatch;
}

TextMatch TableFindNoCase(const uint8_t* text, size_t n, const uint8_t* find, size_t m,
                          int32_t start, const uint8_t upper[256]) {
  auto matches = [&](size_t k) {
    // FirstByteMatch calls this only while k + m <= n, so text[k + i] stays in range.
    size_t i = 0;
    while (i < m && upper[find[i]] == upper[text[k + i]]) ++i;
    return i == m;
  };
  return FirstByteMatch(n, m, start, matches, [](size_t k) { return k + 1; });
}

TextMatch DoubleByteFind(const uint8_t* text, size_t n, const uint8_t* find, size_t m,
                         int32_t start, const uint8_t leadTable[256]) {
  auto matches = [&](size_t k) { return memcmp(text + k, find, m) == 0; };
  // Stepping two bytes over a lead byte keeps a match from beginning on a trail byte. With 83 a
  // lead byte, searching 83 41 41 for 41 from position 1 skips index 1 and gives position 3. The
  // start itself is taken to be the first byte of a character.
  return FirstByteMatch(n, m, start, matches,
                        [&](size_t k) { return k + (leadTable[text[k]] ? 2 : 1); });
}
