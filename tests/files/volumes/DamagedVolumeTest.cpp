/*
 * Damages a sample volume in one place at a time and checks how far it can still be used. Each
 * case edits the raw bytes, then Walk opens the image, looks up the file "f" and reads it, and
 * sorts the result into refused, damaged or intact. The expected outcome shows which damage is
 * noticed at opening, which only on use, and which the volume recovers from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "files/volumes/VHFS.h"
#include "files/volumes/VolumeTestSupport.h"
#include "support/AssertionWatcher.h"

// Volumes a user may open whatever they hold: each damaged image is refused,
// or opens and fails where the damage is with the damaged code; none hangs.
namespace {

void PutWord(std::string* bytes, size_t at, uint32_t value) {
  // Stores the highest byte first: 0x7FFFFFF8 becomes 7F FF FF F8.
  for (int i = 0; i < 4; ++i) (*bytes)[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

void PutDouble(std::string* bytes, size_t at, double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) (*bytes)[at + i] = static_cast<char>(bits >> (56 - 8 * i));
}

enum class Outcome { Refused, Damaged, Intact };

// The bytes are a copy that outlives the volume, which keeps a pointer to them and may write
// through it.
Outcome Walk(std::string bytes) {
  std::unique_ptr<VHFS> volume(VHFS::Open(new BytesMechanism(&bytes)));
  if (!volume->IsValid()) return Outcome::Refused;
  VolumeItemRef file = Named(volume.get(), volume->Root(), "f");
  // A file that isn't found has id 0, and its content is not read. Content that differs is
  // acceptable only together with the damaged code.
  if (file.id && ContentOf(volume.get(), file) != std::string(1500, 'd'))
    EXPECT_EQ(volume->LastError(), VFSCore::kCorruptError);
  return volume->LastError() == VFSCore::kCorruptError ? Outcome::Damaged : Outcome::Intact;
}

TEST(DamagedVolumes, AreRefusedOrFailWithTheDamagedCode) {
  // The offsets below come from the layout of a block: owner at +4, chain number at +8, length as
  // a double at +12, next block at +20, content from +28. The blocks used here start at 8, 48,
  // 1072 and 2096; the word at 40 is the map's place in the header block.
  struct Case {
    const char* name;
    std::function<void(std::string*)> damage;
    Outcome outcome;
  } cases[] = {
      {"untouched", [](std::string*) {}, Outcome::Intact},
      {"truncated header", [](std::string* b) { b->resize(20); }, Outcome::Refused},
      {"first block of zero length", [](std::string* b) { PutDouble(b, 8 + 12, 0.0); }, Outcome::Refused},
      {"file block of zero length", [](std::string* b) {
         PutDouble(b, 1072 + 12, 0.0);
         PutWord(b, 40, 0);  // no stored map: the blocks are walked
       }, Outcome::Damaged},
      {"chain looping back", [](std::string* b) { PutDouble(b, 1072 + 20, 1072.0); }, Outcome::Damaged},
      {"next block inside another", [](std::string* b) { PutDouble(b, 1072 + 20, 1100.0); }, Outcome::Damaged},
      {"map longer than the file", [](std::string* b) { PutWord(b, 40, 0x7FFFFFF8); }, Outcome::Intact},
      {"map naming other owners", [](std::string* b) {
         size_t map = b->size() - 1024 + 28 + 8;  // the map's own block is the last
         // Entries are 12 bytes each, so this changes the owner in the third one.
         PutWord(b, map + 12 * 2 + 4, 9);
       }, Outcome::Intact},
      {"folder that is its own child", [](std::string* b) { PutWord(b, 48 + 28 + 260, 2); }, Outcome::Damaged},
      {"child beyond the last file", [](std::string* b) { PutWord(b, 48 + 28 + 260, 99); }, Outcome::Damaged},
      {"child count beyond its content", [](std::string* b) { PutWord(b, 48 + 28 + 256, 50); }, Outcome::Damaged},
      {"content length not a count", [](std::string* b) { PutDouble(b, 1072 + 28, -1.0); }, Outcome::Damaged},
      {"trailer missing", [](std::string* b) { PutWord(b, 2096 + 1020, 0); }, Outcome::Damaged},
  };
  AssertionWatcher watcher;  // the damaged child count is also reported
  const std::string sample = SampleVolume();
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one damage from carrying over into the next.
    std::string bytes = sample;
    c.damage(&bytes);
    EXPECT_EQ(Walk(bytes), c.outcome) << c.name;
  }
  EXPECT_EQ(watcher.Reports().size(), 1u);
}

}  // namespace
