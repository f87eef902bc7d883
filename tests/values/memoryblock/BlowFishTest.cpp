#include <string>

#include "values/NumbersTestSupport.h"
#include "support/AssertionWatcher.h"
#include "values/memoryblock/BlowFish.h"

namespace {

using Bytes = std::vector<uint8_t>;

class BlowfishTest : public MemoryBlockTest {
 protected:
  void SetUp() override {
    MemoryBlockTest::SetUp();
    blowfishClass_ = MakeBuiltinClass<BlowfishTables>("Blowfish", nullptr, nullptr);
  }
  void TearDown() override {
    RuntimeDestroyClass(blowfishClass_);
    MemoryBlockTest::TearDown();
  }

  ObjectRef Cipher(const std::string& key) {
    ObjectRef cipher(RuntimeNewObject(blowfishClass_));
    MORVstring text = MORVstring::FromBytes(key.data(), uint32_t(key.size()), kEncodingASCII);
    BlowfishInitialize(cipher.get(), text.Record());
    return cipher;
  }

  static Bytes EncryptedBy(RuntimeObject* cipher, Bytes plain, bool littleEndian) {
    ObjectRef block(NewMemoryBlockWithBytes(plain.data(), int32_t(plain.size()), littleEndian));
    BlowfishEncipherByBlock(cipher, block.get());
    return Contents(block.get());
  }

  RuntimeClass* blowfishClass_ = nullptr;
};

TEST_F(BlowfishTest, BigEndianBlocksGiveThePublishedVectors) {
  struct Case {
    std::string key;
    Bytes plain;
    Bytes cipher;
  } cases[] = {
      {"abcdefghijklmnopqrstuvwxyz",
       {'B', 'L', 'O', 'W', 'F', 'I', 'S', 'H'},
       {0x32, 0x4E, 0xD0, 0xFE, 0xF4, 0x13, 0xA2, 0x03}},
      {std::string(8, '\xFF'), Bytes(8, 0xFF), {0x51, 0x86, 0x6F, 0xD5, 0xB8, 0x5E, 0xCB, 0x8A}},
      {"\x01\x23\x45\x67\x89\xAB\xCD\xEF",
       Bytes(8, 0x11),
       {0x61, 0xF9, 0xC3, 0x80, 0x22, 0x81, 0xB0, 0x96}},
  };
  for (const Case& c : cases) {
    ObjectRef cipher = Cipher(c.key);
    EXPECT_EQ(EncryptedBy(cipher.get(), c.plain, false), c.cipher) << c.key;
  }
}

TEST_F(BlowfishTest, LittleEndianBlocksReverseEachHalf) {
  ObjectRef cipher = Cipher("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(EncryptedBy(cipher.get(), {'W', 'O', 'L', 'B', 'H', 'S', 'I', 'F'}, true),
            (Bytes{0xFE, 0xD0, 0x4E, 0x32, 0x03, 0xA2, 0x13, 0xF4}));
}

TEST_F(BlowfishTest, BlocksRoundTripInPlace) {
  ObjectRef cipher = Cipher("secret key");
  Bytes plain(64);
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = uint8_t(i * 37);
  ObjectRef block(NewMemoryBlockWithBytes(plain.data(), 64, true));
  BlowfishEncipherByBlock(cipher.get(), block.get());
  EXPECT_NE(Contents(block.get()), plain);
  BlowfishDecipherByBlock(cipher.get(), block.get());
  EXPECT_EQ(Contents(block.get()), plain);
  uint32_t left = 1, right = 2;
  BlowfishEncipher(cipher.get(), &left, &right);
  BlowfishDecipher(cipher.get(), &left, &right);
  EXPECT_EQ(left, 1u);
  EXPECT_EQ(right, 2u);
}

TEST_F(BlowfishTest, SizesNotAMultipleOfEightRaiseBeforeAnyChange) {
  ObjectRef cipher = Cipher("k");
  ObjectRef block = Block({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  struct Case {
    void (*operation)(RuntimeObject*, RuntimeObject*);
    const char* message;
  } cases[] = {
      {BlowfishEncipherByBlock, "The data being encrypted must be in multiples of 8 bytes"},
      {BlowfishDecipherByBlock, "The data being decrypted must be in multiples of 8 bytes"},
  };
  for (const Case& c : cases) {
    ClearLastRaisedException();
    c.operation(cipher.get(), block.get());
    EXPECT_EQ(Raised(), "UnsupportedFormatException");
    EXPECT_STREQ(LastRaisedException().message, c.message);
    EXPECT_EQ(LastRaisedException().errorNumber, 0);
    EXPECT_EQ(Contents(block.get()), (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  }
}

TEST_F(BlowfishTest, EmptyAndForeignBlocksAreLeftAlone) {
  ObjectRef cipher = Cipher("k");
  ObjectRef empty(newMemoryBlock(0));
  BlowfishEncipherByBlock(cipher.get(), empty.get());
  BlowfishEncipherByBlock(cipher.get(), nullptr);
  uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ObjectRef foreign(PtrToMemoryBlock(bytes));
  BlowfishEncipherByBlock(cipher.get(), foreign.get());
  EXPECT_EQ(Bytes(bytes, bytes + 8), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Raised(), "");
}

TEST_F(BlowfishTest, KeyStopsAtNulAndAfter72Bytes) {
  Bytes plain(8, 0x42);
  ObjectRef withNul = Cipher(std::string("ab\0cd", 5)), shortKey = Cipher("ab");
  EXPECT_EQ(EncryptedBy(withNul.get(), plain, false), EncryptedBy(shortKey.get(), plain, false));
  std::string key72(72, 'q');
  ObjectRef longKey = Cipher(key72 + "extra"), exactKey = Cipher(key72);
  EXPECT_EQ(EncryptedBy(longKey.get(), plain, false), EncryptedBy(exactKey.get(), plain, false));
  ObjectRef leadingNul = Cipher(std::string("\0x", 2)), zeroKey = Cipher(std::string(8, '\0'));
  EXPECT_EQ(EncryptedBy(leadingNul.get(), plain, false), EncryptedBy(zeroKey.get(), plain, false));
}

TEST_F(BlowfishTest, EmptyKeyIsReportedAndKeepsThePreviousKey) {
  ObjectRef cipher = Cipher("first");
  Bytes before = EncryptedBy(cipher.get(), Bytes(8, 7), false);
  AssertionWatcher watcher;
  BlowfishInitialize(cipher.get(), nullptr);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  std::string report = watcher.Reports()[0];
  EXPECT_NE(report.find("Failure Condition: initStr"), std::string::npos) << report;
  EXPECT_NE(report.find("Cannot initialize blowfish with an empty string"), std::string::npos);
  EXPECT_NE(report.find("BlowFish"), std::string::npos);
  EXPECT_EQ(EncryptedBy(cipher.get(), Bytes(8, 7), false), before);
}

}  // namespace
