#include "strings/textrules/TextSearch.h"

#include <cstring>

#include "strings/encodings/Utf8.h"
#include "strings/textrules/UnicodeCase.h"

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

// Finds, from p on and before stop, the first byte that equals `byte` once
// or'ed with `fold` (0x20 finds an ASCII letter in either case, 0 finds a
// byte exactly) or, when stopAtHigh, that is not ASCII; stop when there is
// none. Eight bytes are tested a round, and a hit is placed from its word's
// mask, so no byte is read twice.
class ByteScanner {
 public:
  ByteScanner(uint8_t byte, uint8_t fold, bool stopAtHigh)
      : byte_(byte), fold_(fold), stopAtHigh_(stopAtHigh), folds_(fold * 0x01010101u),
        wanted_(byte * 0x01010101u), high_(stopAtHigh ? 0x80808080u : 0) {}

  // Near hits, the common case between delimiters, are found before the
  // word masks come into play.
  const uint8_t* FindNear(const uint8_t* p, const uint8_t* stop) const {
    for (const uint8_t* near = stop - p > 8 ? p + 8 : stop; p < near; ++p)
      if (IsWanted(*p)) return p;
    return Find(p, stop);
  }

  const uint8_t* Find(const uint8_t* p, const uint8_t* stop) const {
    for (uint32_t a, b; stop - p >= 8; p += 8) {
      std::memcpy(&a, p, 4);
      std::memcpy(&b, p + 4, 4);
      uint32_t ma = Marks(a), mb = Marks(b);
      if (ma) return p + (__builtin_ctz(ma) >> 3);
      if (mb) return p + 4 + (__builtin_ctz(mb) >> 3);
    }
    for (; p < stop; ++p)
      if (IsWanted(*p)) return p;
    return stop;
  }

 private:
  bool IsWanted(uint8_t b) const { return (b | fold_) == byte_ || (stopAtHigh_ && b >= 0x80); }

  // The top bit of each wanted (a zero byte of x) or stopping byte of a
  // little-endian word. Borrows may mark bytes above a zero byte too, never
  // below it, so the lowest mark is exact.
  uint32_t Marks(uint32_t word) const {
    uint32_t x = (word | folds_) ^ wanted_;
    return ((x - 0x01010101u) & ~x & 0x80808080u) | (word & high_);
  }

  uint8_t byte_, fold_;
  bool stopAtHigh_;
  uint32_t folds_, wanted_, high_;
};

bool SameBytes(const uint8_t* a, const uint8_t* b, size_t n) {
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i == n;
}

int32_t DirectScan(const uint8_t* text, size_t n, const uint8_t* find, size_t m, size_t from) {
  const uint8_t* stop = text + (n - m) + 1;
  const ByteScanner scanner(find[0], 0, false);
  for (const uint8_t* p = text + from; (p = scanner.FindNear(p, stop)) < stop; ++p)
    if (SameBytes(p + 1, find + 1, m - 1)) return static_cast<int32_t>(p - text + 1);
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
  while (f < fEnd) {
    if (p >= end || UpperNext(p, end) != UpperNext(f, fEnd)) return false;
  }
  *matchEnd = p;
  return true;
}

bool IsAscii(const uint8_t* bytes, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (bytes[i] >= 0x80) return false;
  return true;
}

uint8_t AsciiUpper(uint8_t byte) { return byte >= 'a' && byte <= 'z' ? byte - 32 : byte; }

// The ASCII fast path of a search for an ASCII pattern: where ASCII text and
// pattern compare as the code point mapping would, candidates are judged by
// bytes alone. Stops at the first match (setting matchEnd), past the last
// candidate, or at a candidate whose text reaches a non-ASCII byte, which only
// the code point comparison may judge.
const uint8_t* AsciiScan(const uint8_t* p, const uint8_t* last, const uint8_t* find, size_t m,
                         const uint8_t** matchEnd) {
  const uint8_t first = AsciiUpper(find[0]);
  const bool letter = first >= 'A' && first <= 'Z';
  const ByteScanner scanner(letter ? first | 0x20 : first, letter ? 0x20 : 0, true);
  // Candidates of a pattern's first letter lie far apart in most texts, so
  // the scan goes straight to whole words.
  for (const uint8_t* from = p; (p = scanner.Find(p, last + 1)) <= last; ++p) {
    // A stray continuation byte belongs to the character before it, which
    // the caller then steps over as a whole.
    if (*p >= 0x80) return p > from && IsUtf8Continuation(*p) ? p - 1 : p;
    size_t i = 1;
    while (i < m && p[i] < 0x80 && AsciiUpper(p[i]) == AsciiUpper(find[i])) ++i;
    if (i == m) {
      *matchEnd = p + m;
      return p;
    }
    if (p[i] >= 0x80) return p;
  }
  return p;
}

// The match of the text from p to matchEnd, at its byte position or the
// character position given.
TextMatch MatchAt(const uint8_t* text, const uint8_t* p, const uint8_t* matchEnd, bool byteMode,
                  int32_t characterPosition) {
  size_t offset = static_cast<size_t>(p - text);
  int32_t position = byteMode ? static_cast<int32_t>(offset + 1) : characterPosition;
  return {position, offset, static_cast<size_t>(matchEnd - p)};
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

size_t FindBytesAt(const uint8_t* text, size_t n, const uint8_t* find, size_t m, size_t from) {
  if (m == 0 || from > n || n - from < m) return n;
  if (m == 1)
    return static_cast<size_t>(ByteScanner(find[0], 0, false).FindNear(text + from, text + n) - text);
  size_t remaining = n - from - m;
  if (m < kBoyerMooreMinPattern || remaining < static_cast<size_t>(kBoyerMooreMinPositions)) {
    int32_t found = DirectScan(text, n, find, m, from);
    return found ? static_cast<size_t>(found - 1) : n;
  }
  size_t found = FindBytesBoyerMoore(find, m, text + from, n - from);
  return found >= n - from ? n : from + found;
}

int32_t FindBytesFrom(const uint8_t* text, size_t n, const uint8_t* find, size_t m, int32_t start) {
  if (n == 0) return 0;
  if (m == 0) return start;
  if (start < 1) start = 1;
  size_t found = FindBytesAt(text, n, find, m, static_cast<size_t>(start - 1));
  return found == n ? 0 : static_cast<int32_t>(found + 1);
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
  // Characters are counted only when the position is asked in characters:
  // those before p.
  int32_t characters =
      byteMode ? 0 : static_cast<int32_t>(Utf8CountChars(text, static_cast<size_t>(p - text)));
  const uint8_t* f = find;
  const uint32_t first = UpperNext(f, find + m);
  const uint8_t* last = text + (n - m);
  const bool asciiFind = IsAscii(find, m);
  const uint8_t* matchEnd = nullptr;
  while (p <= last) {
    if (asciiFind) {
      const uint8_t* reached = AsciiScan(p, last, find, m, &matchEnd);
      if (!byteMode) characters += static_cast<int32_t>(reached - p);
      p = reached;
      if (matchEnd) return MatchAt(text, p, matchEnd, byteMode, characters + 1);
      if (p > last) break;
    }
    if (!byteMode && !IsUtf8Continuation(*p)) ++characters;
    const uint8_t* q = p;
    if (UpperNext(q, end) == first && Utf8RestMatches(q, end, f, find + m, &matchEnd))
      return MatchAt(text, p, matchEnd, byteMode, characters);
    Utf8AdvanceChars(p, end, 1);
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
  auto matches = [&](size_t k) {
    size_t i = 0;
    while (i < m && upper[find[i]] == upper[text[k + i]]) ++i;
    return i == m;
  };
  return FirstByteMatch(n, m, start, matches, [](size_t k) { return k + 1; });
}

TextMatch DoubleByteFind(const uint8_t* text, size_t n, const uint8_t* find, size_t m,
                         int32_t start, const uint8_t leadTable[256]) {
  auto matches = [&](size_t k) { return memcmp(text + k, find, m) == 0; };
  return FirstByteMatch(n, m, start, matches,
                        [&](size_t k) { return k + (leadTable[text[k]] ? 2 : 1); });
}
