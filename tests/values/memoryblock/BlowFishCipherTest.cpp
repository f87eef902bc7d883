#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/CaseName.h"
#include "values/NumbersTestSupport.h"
#include "values/memoryblock/BlowFish.h"

namespace {

uint64_t Hex(const char* text) { return std::stoull(text, nullptr, 16); }

// Published vectors: key bytes, plaintext block, ciphertext block, big-endian halves.
struct VectorCase {
  const char* name;
  const char* key;
  const char* plain;
  const char* cipher;
};

class BlowfishVectors : public testing::TestWithParam<VectorCase> {};

TEST_P(BlowfishVectors, EncipherAndDecipher) {
  uint8_t key[8];
  uint64_t keyValue = Hex(GetParam().key);
  for (int i = 0; i < 8; ++i) key[i] = static_cast<uint8_t>(keyValue >> (56 - 8 * i));
  BlowfishTables tables;
  tables.Key(key, sizeof key);
  uint64_t plain = Hex(GetParam().plain);
  uint32_t left = static_cast<uint32_t>(plain >> 32), right = static_cast<uint32_t>(plain);
  tables.Encipher(left, right);
  EXPECT_EQ((uint64_t{left} << 32) | right, Hex(GetParam().cipher));
  tables.Decipher(left, right);
  EXPECT_EQ((uint64_t{left} << 32) | right, plain);
}

INSTANTIATE_TEST_SUITE_P(
    Published, BlowfishVectors,
    testing::Values(
        VectorCase{"ZeroKeyAndBlock", "0000000000000000", "0000000000000000", "4EF997456198DD78"},
        VectorCase{"OnesKeyAndBlock", "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        VectorCase{"HighKeyBit", "3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        VectorCase{"RepeatedOnes", "1111111111111111", "1111111111111111", "2466DD878B963C9D"},
        VectorCase{"CountingKey", "0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        VectorCase{"ReversedKey", "FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"}),
    CaseName());

TEST(BlowfishTables, TextKeyVector) {
  const char key[] = "abcdefghijklmnopqrstuvwxyz";
  BlowfishTables tables;
  tables.Key(reinterpret_cast<const uint8_t*>(key), std::strlen(key));
  uint32_t left = 0x424C4F57, right = 0x46495348;  // "BLOWFISH"
  tables.Encipher(left, right);
  EXPECT_EQ(left, 0x324ED0FEu);
  EXPECT_EQ(right, 0xF413A203u);
}

TEST(BlowfishTables, EmptyKeyActsAsAllZeroKey) {
  const uint8_t zeros[8] = {};
  BlowfishTables empty, zero;
  empty.Key(nullptr, 0);
  zero.Key(zeros, sizeof zeros);
  EXPECT_EQ(std::memcmp(&empty, &zero, sizeof empty), 0);
}

}  // namespace
