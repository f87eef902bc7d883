/*
 * Derives the Blowfish tables from a key and runs the sixteen rounds on one pair of words. Key
 * calls Encipher on tables it is still filling, so the order of its steps decides the result.
 */
#include <cstring>

#include "values/memoryblock/BlowFish.h"

namespace {

constexpr int kRounds = 16;

// Takes four key bytes, highest first, and wraps at the end: the key "abc" gives "abca", then
// "bcab". length must not be 0.
uint32_t KeyWord(const uint8_t* key, size_t length, size_t& next) {
  uint32_t word = 0;
  for (int i = 0; i < 4; ++i) {
    word = (word << 8) | key[next];
    next = (next + 1) % length;
  }
  return word;
}

}  // namespace

uint32_t BlowfishTables::Round(uint32_t x) const {
  return ((s[0][x >> 24] + s[1][(x >> 16) & 0xFF]) ^ s[2][(x >> 8) & 0xFF]) + s[3][x & 0xFF];
}

void BlowfishTables::Encipher(uint32_t& left, uint32_t& right) const {
  uint32_t l = left, r = right;
  for (int i = 0; i < kRounds; i += 2) {
    l ^= p[i];
    r ^= Round(l);
    r ^= p[i + 1];
    l ^= Round(r);
  }
  // The halves change places on the way out, so Decipher can undo this with the same steps and the
  // P-array read backwards.
  left = r ^ p[17];
  right = l ^ p[16];
}

void BlowfishTables::Decipher(uint32_t& left, uint32_t& right) const {
  uint32_t l = left, r = right;
  for (int i = kRounds + 1; i > 1; i -= 2) {
    l ^= p[i];
    r ^= Round(l);
    r ^= p[i - 1];
    l ^= Round(r);
  }
  left = r ^ p[0];
  right = l ^ p[1];
}

void BlowfishTables::Key(const uint8_t* key, size_t length) {
  size_t next = 0;
  for (int i = 0; i < 18; ++i)
    p[i] = kBlowfishPiWords[i] ^ (length ? KeyWord(key, length, next) : 0);
  std::memcpy(s, kBlowfishPiWords + 18, sizeof s);
  uint32_t left = 0, right = 0;
  for (int i = 0; i < 18; i += 2) {
    // Each result is the input of the next call and replaces table words that call already uses.
    Encipher(left, right);
    p[i] = left;
    p[i + 1] = right;
  }
  for (auto& box : s) {
    for (int i = 0; i < 256; i += 2) {
      Encipher(left, right);
      box[i] = left;
      box[i + 1] = right;
    }
  }
}
