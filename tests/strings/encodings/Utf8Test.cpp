/*
 * Compares UTF-8 counting and forward stepping with plain byte-by-byte versions defined here, over
 * generated mixes of ASCII, lead, continuation and invalid bytes. Encoding and backward stepping
 * are checked with fixed values. The mixes depend only on the seed, so a failure repeats on every
 * run.
 */
#include "strings/encodings/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The definitions the word-at-a-time stepping must agree with.
const uint8_t* StepByStep(const uint8_t* p, const uint8_t* end, int64_t n) {
  // The first byte of a step is passed whatever it is, so a start inside a character still uses up
  // one count: from 80 80 41, one step lands on 41.
  for (; n > 0 && p < end; --n) {
    ++p;
    while (p < end && IsUtf8Continuation(*p)) ++p;
  }
  return p;
}

size_t CountByBytes(const uint8_t* p, size_t length) {
  size_t count = 0;
  for (size_t i = 0; i < length; ++i) count += !IsUtf8Continuation(p[i]);
  return count;
}

std::vector<uint8_t> MixedBytes(uint32_t seed, size_t length) {
  const uint8_t kinds[] = {0x41, 0x80, 0xBF, 0xC3, 0xE2, 0xF0, 0xFF};
  std::vector<uint8_t> bytes(length);
  for (uint8_t& b : bytes) {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after short periods, so the choice is made from bit
    // 16 upward.
    b = kinds[(seed >> 16) % sizeof kinds];
  }
  return bytes;
}

TEST(Utf8, WordAtATimeCountingAndAdvancingMatchTheByteDefinition) {
  for (uint32_t seed = 0; seed < 200; ++seed) {
    // Lengths run from 1 to 23 and every start offset is tried, which varies both the alignment
    // and the bytes left after the last whole word.
    std::vector<uint8_t> bytes = MixedBytes(seed, 1 + seed % 23);
    const uint8_t* end = bytes.data() + bytes.size();
    for (size_t from = 0; from <= bytes.size(); ++from) {
      const uint8_t* start = bytes.data() + from;
      ASSERT_EQ(Utf8CountChars(start, end - start), CountByBytes(start, end - start));
      for (int64_t n = 0; n <= int64_t(bytes.size()) + 1; ++n) {
        const uint8_t* p = start;
        Utf8AdvanceChars(p, end, n);
        ASSERT_EQ(p, StepByStep(start, end, n)) << "seed " << seed << " from " << from << " n " << n;
      }
    }
  }
}

TEST(Utf8, EncodeLengths) {
  uint8_t out[5];
  EXPECT_EQ(Utf8Encode(0x20AC, out), 3u);
  EXPECT_EQ(out[0], 0xE2);
  EXPECT_EQ(out[2], 0xAC);
  // A zero follows the encoded bytes, so a buffer needs five places for a four-byte character.
  EXPECT_EQ(out[3], 0);
  EXPECT_EQ(Utf8Encode(0x1F600, out), 4u);
  // 0x1FFFFF fills the 21 bits that four bytes can carry; the next value does not fit and gives
  // length 0.
  EXPECT_EQ(Utf8Encode(0x1FFFFF, out), 4u);
  EXPECT_EQ(Utf8Encode(0x200000, out), 0u);
}

TEST(Utf8, RetreatStopsAtTheStart) {
  const uint8_t text[] = {0x80, 'a', 0xC3, 0xA9};
  const uint8_t* p = text + 4;
  Utf8RetreatChars(p, text, 1);
  EXPECT_EQ(p, text + 2);
  // Only two characters remain before p, and the first byte is a continuation byte, yet the step
  // back ends at text and not before it.
  Utf8RetreatChars(p, text, 5);
  EXPECT_EQ(p, text);
}

}  // namespace
