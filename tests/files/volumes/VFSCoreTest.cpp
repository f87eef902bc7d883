/*
 * Pins down the stored form of a volume and the rules for its files and blocks. Each test keeps
 * the volume in a std::string, works through VFSCore and then reads words at fixed offsets in that
 * string. The string has to be declared before the store, because closing the store still writes
 * the map into it. Later tests rely on blocks of 1024 bytes, the first file's block starting at
 * 48.
 */
#include "files/volumes/VFSCore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/volumes/VolumeTestSupport.h"

namespace {

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  // The unsigned type matters: with a signed char, bytes from 80 up would give negative indexes.
  for (unsigned char c : bytes) text += std::string{digits[c >> 4], digits[c & 15]};
  return text;
}

// These 96 digits are 48 bytes. Cutting off the first 16 digits removes magic and version, which
// is how other versions are built below; the map word is at byte 40.
const std::string kEmptyVolume =
    "5646537600000003"                  // "VFSv", version 3
    "426C6B53000000010000000040440000"  // "BlkS", owner 1, chain 0, f64 40.0
    "000000000000000000000000"          // f64 0.0 (next)
    "0000000200000000426C6B45";         // next file 2, no map, "BlkE"

std::string FromHex(const std::string& hex) {
  std::string bytes;
  // Takes two digits a step; a single digit left at the end is ignored.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

std::unique_ptr<VFSCore> OpenOver(std::string* bytes) {
  return std::unique_ptr<VFSCore>(VFSCore::Open(new BytesMechanism(bytes)));
}

TEST(VFSCore, ANewVolumeIsTheEmptyImage) {
  std::string bytes;
  std::unique_ptr<VFSCore> store(VFSCore::Create(new BytesMechanism(&bytes)));
  ASSERT_TRUE(store && store->IsValid());
  EXPECT_EQ(Hex(bytes), kEmptyVolume);
  store.reset();  // closing stores the map
  EXPECT_GT(bytes.size(), 48u);
  // The stored size is 8 leading bytes plus 12 for each entry, 32 here.
  EXPECT_EQ(BigEndianWordAt(bytes, 40), 8u + 12 * 2);  // file 1's block and the map's own block
}

TEST(VFSCore, OpensVersionsOneToThreeInTheirByteOrders) {
  // Versions 2 and 3 share the big-endian doubles. In version 1 the words are still big-endian but
  // doubles are reversed, so 40.0 ends in 44 40; the same version with big-endian doubles must be
  // refused. The truncated image stops after 40 bytes, just before the map word.
  struct Case {
    const char* name;
    std::string image;
    bool opens;
  } cases[] = {
      {"version 3", FromHex(kEmptyVolume), true},
      {"version 2", FromHex("5646537600000002" + kEmptyVolume.substr(16)), true},
      {"version 1",
       FromHex("5646537600000001426C6B5300000001000000000000000000004440"
               "00000000000000000000000200000000426C6B45"),
       true},
      {"version 1 read as big-endian doubles",
       FromHex("5646537600000001" + kEmptyVolume.substr(16)), false},
      {"version 0", FromHex("5646537600000000" + kEmptyVolume.substr(16)), false},
      {"version 4", FromHex("5646537600000004" + kEmptyVolume.substr(16)), false},
      {"other magic", FromHex("5646537700000003" + kEmptyVolume.substr(16)), false},
      {"truncated", FromHex(kEmptyVolume.substr(0, 80)), false},
  };
  for (Case& c : cases) {
    std::unique_ptr<VFSCore> store = OpenOver(&c.image);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->IsValid(), c.opens) << c.name;
    // The volume itself is file 1 and the image names 2 as the next number, so a correctly read
    // image hands out 2.
    if (c.opens) EXPECT_EQ(store->NewFile(), 2u) << c.name;
  }
}

TEST(VFSCore, FilesChainBlocksAndSeekToTheEndOfTheLast) {
  std::string bytes;
  std::unique_ptr<VFSCore> store(VFSCore::Create(new BytesMechanism(&bytes)));
  EXPECT_EQ(store->NewFile(), 2u);
  EXPECT_EQ(store->NewFile(), 3u);
  int16_t handle = store->OpenFile(2);
  ASSERT_NE(handle, VFSCore::kNoHandle);
  std::string data(1000, 'x');
  // A 1024-byte block holds 992 bytes of content, after 28 of header and before 4 of trailer. So
  // 992 bytes go to the first block and 8 to a second one.
  ASSERT_TRUE(store->Write(handle, data.data(), 1000));
  // File 2's first block at 48, file 3's at 1072, the chained one after both.
  EXPECT_EQ(BigEndianWordAt(bytes, 2096 + 4), 2u);
  EXPECT_EQ(BigEndianWordAt(bytes, 2096 + 8), 1u);
  EXPECT_TRUE(store->Seek(handle, 1984));
  // Two blocks hold 1984 bytes, and seeking may go exactly that far, past the 1000 written. The
  // refused seek leaves the position alone.
  EXPECT_FALSE(store->Seek(handle, 1985));
  EXPECT_EQ(store->Position(handle), 1984u);

  // Reading 10 bytes from 990 takes two from the first block and eight from the chained one.
  ASSERT_TRUE(store->Seek(handle, 990));
  uint32_t count = 10;
  char read[10];
  ASSERT_TRUE(store->Read(handle, &count, read));
  EXPECT_EQ(std::string(read, 10), "xxxxxxxxxx");
  store->CloseFile(handle);
}

TEST(VFSCore, OpenFilesStayAndFreedBlocksAreReusedFirst) {
  std::string bytes;
  std::unique_ptr<VFSCore> store(VFSCore::Create(new BytesMechanism(&bytes)));
  uint32_t file = store->NewFile();
  int16_t handle = store->OpenFile(file);
  // A file can't be deleted while a handle to it is open; closing the handle comes first.
  EXPECT_FALSE(store->DeleteFile(file));
  store->CloseFile(handle);
  EXPECT_FALSE(store->DeleteFile(VFSCore::kVolumeFile));
  size_t before = bytes.size();
  EXPECT_TRUE(store->DeleteFile(file));
  EXPECT_FALSE(store->FileExists(file));
  uint32_t next = store->NewFile();
  // The number isn't used again although the block is: the volume keeps its size, and the block at
  // 48 now names the new owner.
  EXPECT_EQ(next, file + 1);
  EXPECT_EQ(bytes.size(), before);
  EXPECT_EQ(BigEndianWordAt(bytes, 48 + 4), next);
}

TEST(VFSCore, AVoidMapIsRebuiltFromTheBlocksAndStored) {
  std::string bytes;
  {
    std::unique_ptr<VFSCore> store(VFSCore::Create(new BytesMechanism(&bytes)));
    int16_t handle = store->OpenFile(store->NewFile());
    // 3000 bytes need four blocks, as three hold 2976, so the rebuilt map has a real chain to
    // find.
    store->Write(handle, std::string(3000, 'y').data(), 3000);
    store->CloseFile(handle);
  }
  // Done after the scope above has closed the store, since closing writes the map's place and
  // would overwrite the zeros.
  bytes.replace(40, 4, std::string(4, '\0'));
  std::unique_ptr<VFSCore> store = OpenOver(&bytes);
  ASSERT_TRUE(store->IsValid());
  // The new map is stored during opening, not just at closing: the store is still open here.
  EXPECT_NE(BigEndianWordAt(bytes, 40), 0u);
  int16_t handle = store->OpenFile(2);
  std::string read(3000, '\0');
  uint32_t count = 3000;
  ASSERT_TRUE(store->Read(handle, &count, &read[0]));
  EXPECT_EQ(read, std::string(3000, 'y'));
  store->CloseFile(handle);
  EXPECT_FALSE(store->IsDamaged());
}

}  // namespace
