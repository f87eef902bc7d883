/*
 * Orders byte runs and C strings, with or without regard to case. Two runs of equal length are
 * compared in the public function itself, while runs of unequal length share one helper that takes
 * an optional fold table. The two ways rank bytes from 0x80 up differently: against 0x7F, 0x80 is
 * the greater at equal lengths and the smaller at unequal ones.
 */
#include "strings/search/ByteCompare.h"

#include <array>

namespace {

int32_t Sign(int32_t v) { return (v > 0) - (v < 0); }

uint8_t AsciiLower(uint8_t b) { return (b >= 'A' && b <= 'Z') ? b + 32 : b; }

// ASCII and Macintosh Roman lower-case letters to their capitals; dotless i
// (0xF5) to 'I'.
constexpr std::array<uint8_t, 256> MakeRomanFold() {
  std::array<uint8_t, 256> fold{};
  // Each byte first stands for itself, so those without a pair below pass through the fold
  // unchanged.
  for (int i = 0; i < 256; ++i) fold[i] = static_cast<uint8_t>(i);
  for (int c = 'a'; c <= 'z'; ++c) fold[c] = static_cast<uint8_t>(c - 32);
  constexpr uint8_t kPairs[][2] = {
      {0x87, 0xE7}, {0x88, 0xCB}, {0x89, 0xE5}, {0x8A, 0x80}, {0x8B, 0xCC}, {0x8C, 0x81},
      {0x8D, 0x82}, {0x8E, 0x83}, {0x8F, 0xE9}, {0x90, 0xE6}, {0x91, 0xE8}, {0x92, 0xEA},
      {0x93, 0xED}, {0x94, 0xEB}, {0x95, 0xEC}, {0x96, 0x84}, {0x97, 0xEE}, {0x98, 0xF1},
      {0x99, 0xEF}, {0x9A, 0x85}, {0x9B, 0xCD}, {0x9C, 0xF2}, {0x9D, 0xF4}, {0x9E, 0xF3},
      {0x9F, 0x86}, {0xBE, 0xAE}, {0xBF, 0xAF}, {0xCF, 0xCE}, {0xD8, 0xD9}, {0xF5, 'I'}};
  for (const auto& pair : kPairs) fold[pair[0]] = pair[1];
  return fold;
}
constexpr std::array<uint8_t, 256> kRomanFold = MakeRomanFold();

int32_t CompareSignedPrefix(const uint8_t* a, size_t la, const uint8_t* b, size_t lb,
                            const uint8_t* fold) {
  size_t n = la < lb ? la : lb;
  for (size_t i = 0; i < n; ++i) {
    // Folding comes before the signed cast, as the table is indexed by the unsigned byte. 0x80
    // then counts as -128 and sorts before 'A'.
    int8_t x = static_cast<int8_t>(fold ? fold[a[i]] : a[i]);
    int8_t y = static_cast<int8_t>(fold ? fold[b[i]] : b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // Callers come here only with different lengths, so a shared prefix never means equal runs and 0
  // is no possible answer.
  return la < lb ? -1 : 1;
}

}  // namespace

int32_t BytesCompare(const uint8_t* a, size_t la, const uint8_t* b, size_t lb) {
  if (la == lb) {
    for (size_t i = 0; i < la; ++i)
      if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
  }
  // An empty b needs no such test: the shared prefix is then zero bytes long and the length alone
  // gives 1.
  if (la == 0) return -1;
  return CompareSignedPrefix(a, la, b, lb, nullptr);
}

int32_t BytesCompareNoCase(const uint8_t* a, size_t la, const uint8_t* b, size_t lb) {
  if (la == lb) {
    // At equal lengths a null run sorts before an empty one that is not null.
    if (!a) return b ? -1 : 0;
    if (!b) return 1;
    for (size_t i = 0; i < la; ++i) {
      int32_t d = AsciiLower(a[i]) - AsciiLower(b[i]);
      if (d != 0) return d;
    }
    return 0;
  }
  if (la == 0) return -1;
  return CompareSignedPrefix(a, la, b, lb, kRomanFold.data());
}

int32_t CStringCompareNoCase(const char* a, const char* b) {
  if (!a || !b) return (a != nullptr) - (b != nullptr);
  for (;; ++a, ++b) {
    int32_t d = AsciiLower(static_cast<uint8_t>(*a)) - AsciiLower(static_cast<uint8_t>(*b));
    // If just one string has ended, its zero byte differs from the other's byte and d is not 0, so
    // the loop stops before running past either end.
    if (d != 0 || *a == 0) return Sign(d);
  }
}
