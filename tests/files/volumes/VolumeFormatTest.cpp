/*
 * Compares a volume written by a fixed script with one kept on disk, in both directions.
 * WriteSample replays the script in memory and must give the kept file byte for byte, while the
 * kept file itself must open and read as ExpectedFiles describes. The script and ExpectedFiles
 * state the same contents separately, so a change to one needs the same change in the other, and a
 * new kept file.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "files/volumes/VHFS.h"
#include "files/volumes/VolumeTestSupport.h"
#include "support/ReferenceImage.h"

// The volume file format is kept: a volume written by an earlier build of the
// library, kept in the tree, opens and reads as it was written, and the same
// changes made today give the same bytes. QV_UPDATE_VOLUME_FIXTURE=1 writes
// the kept volume anew (only for a deliberate change of the format).
namespace {

// Item times are stored in the volume, so the bytes can be the same on every run only with a clock
// that stands still.
double FixedNow() { return 3.5e9; }

std::wstring FixturePath() { return HostPath(std::string(QV_TEST_DATA) + "/files/volumes/fixtures/sample.vol"); }

std::string Pattern(char seed, size_t size) {
  std::string text(size, '\0');
  for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>(seed + i % 29);
  return text;
}

struct Expected {
  const char* path;  // folder/name
  std::string content;
};

// The files as the script leaves them.
std::vector<Expected> ExpectedFiles() {
  std::string big = Pattern('b', 150000);
  big.replace(5000, 3000, std::string(3000, 'Z'));
  // The pieces add up to 50001 + 3 + 70000 + 1 = 120005 bytes. Shortening to 100000 drops the last
  // 20005: the single 's' and 20004 of the 'r' part.
  std::string pieces = Pattern('p', 50001) + Pattern('q', 3) + Pattern('r', 70000) + Pattern('s', 1);
  pieces.resize(100000);
  return {{"docs/one block", Pattern('o', 1000)},
          {"big", big},
          {"pieces", pieces},
          {"docs/reused", Pattern('u', 3000)}};
}

void WriteItem(VHFS* volume, const VolumeItemRef& folder, const char* name,
               std::initializer_list<std::string> parts) {
  VolumeItemRef file = volume->CreateItem(folder, Bytes(name), uint32_t(strlen(name)), VHFS::kNewFileType);
  std::unique_ptr<VirtualFileMechanism> stream(volume->OpenStream(file));
  ASSERT_TRUE(stream) << name;
  // Each part is a write of its own at the stream's position, so how a file is split is part of
  // the script even though its content would read the same. The stream closes when the function
  // returns.
  for (const std::string& part : parts) ASSERT_TRUE(stream->Write(part.data(), Size(part))) << name;
}

// Small and large files, writes of odd sizes, a deleted file whose block is
// taken again, a write over the middle and a shortened length.
std::string WriteSample() {
  std::string bytes;
  VHFS::SetClock(FixedNow);
  {
    std::unique_ptr<VHFS> volume(VHFS::Create(new BytesMechanism(&bytes)));
    VolumeItemRef root = volume->Root();
    VolumeItemRef docs = volume->CreateFolder(root, Bytes("docs"), 4);
    WriteItem(volume.get(), root, "small", {Pattern('s', 10)});
    WriteItem(volume.get(), docs, "one block", {Pattern('o', 1000)});
    WriteItem(volume.get(), root, "big", {Pattern('b', 150000)});
    WriteItem(volume.get(), root, "pieces", {Pattern('p', 50001), Pattern('q', 3), Pattern('r', 70000), Pattern('s', 1)});
    // Must come before "reused" is written, which is to take the freed block. Another order would
    // give other bytes.
    EXPECT_TRUE(volume->DeleteItem(Named(volume.get(), root, "small")));
    WriteItem(volume.get(), docs, "reused", {Pattern('u', 3000)});
    std::unique_ptr<VirtualFileMechanism> big(volume->OpenStream(Named(volume.get(), root, "big")));
    // Overwrites bytes 5000 to 7999 in place, so the length stays at 150000.
    EXPECT_TRUE(big->SetPosition(5000));
    EXPECT_TRUE(big->Write(std::string(3000, 'Z').data(), 3000));
    std::unique_ptr<VirtualFileMechanism> pieces(volume->OpenStream(Named(volume.get(), root, "pieces")));
    EXPECT_TRUE(pieces->SetLength(100000));
  }
  // The streams and the volume went with the block above, so their closing writes are already in
  // bytes and were made under the fixed clock.
  VHFS::SetClock(nullptr);
  return bytes;
}

std::string KeptVolume() {
  HANDLE file = CreateFileW(FixturePath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // If the file can't be opened, the size query fails on the invalid handle and the result is an
  // empty string, which the reading test reports as a missing volume.
  std::string bytes(GetFileSize(file, nullptr) == INVALID_FILE_SIZE ? 0 : GetFileSize(file, nullptr), '\0');
  DWORD got = 0;
  if (!bytes.empty()) ReadFile(file, bytes.data(), DWORD(bytes.size()), &got, nullptr);
  CloseHandle(file);
  return bytes.substr(0, got);
}

void KeepVolume(const std::string& bytes) {
  // CREATE_ALWAYS empties an existing file, so no tail of a longer earlier volume stays behind.
  HANDLE file = CreateFileW(FixturePath().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

TEST(VolumeFormat, TheKeptVolumeOpensAndReadsAsWritten) {
  std::string bytes = KeptVolume();
  ASSERT_FALSE(bytes.empty()) << "the kept volume is missing";
  std::unique_ptr<VHFS> volume(VHFS::Open(new BytesMechanism(&bytes)));
  ASSERT_TRUE(volume && volume->IsValid());
  VolumeItemRef root = volume->Root();
  VolumeItemRef docs = Named(volume.get(), root, "docs");
  EXPECT_EQ(docs.type, VHFS::kFolderType);
  EXPECT_EQ(Named(volume.get(), root, "small").id, 0u) << "deleted";
  for (const Expected& file : ExpectedFiles()) {
    std::string path = file.path;
    size_t slash = path.find('/');
    VolumeItemRef folder = slash == std::string::npos ? root : docs;
    // For "docs/reused" the slash is at 4 and the name starts at 5. For "big" find gives npos, and
    // npos + 1 wraps to 0, which takes the whole path.
    VolumeItemRef item = Named(volume.get(), folder, path.substr(slash + 1));
    ASSERT_NE(item.id, 0u) << path;
    VolumeItemInfo info;
    ASSERT_TRUE(volume->GetInfo(item, &info)) << path;
    EXPECT_EQ(info.length, double(file.content.size())) << path;
    EXPECT_EQ(info.modified, FixedNow()) << path;
    // Compared inside EXPECT_TRUE, so a difference doesn't print up to 150000 bytes.
    EXPECT_TRUE(ContentOf(volume.get(), item) == file.content) << path;
  }
}

TEST(VolumeFormat, TodaysWritingGivesTheKeptBytes) {
  std::string bytes = WriteSample();
  // When the fixture is renewed nothing is compared, so the test reports itself as skipped and not
  // as passed.
  if (std::getenv("QV_UPDATE_VOLUME_FIXTURE")) {
    KeepVolume(bytes);
    GTEST_SKIP() << "wrote the kept volume";
  }
  std::string kept = KeptVolume();
  // Equal sizes are required first, as the loop below indexes both strings with one bound. A
  // mismatch is then reported as an offset into the volume.
  ASSERT_EQ(bytes.size(), kept.size());
  size_t first = 0;
  while (first < bytes.size() && bytes[first] == kept[first]) ++first;
  EXPECT_EQ(first, bytes.size()) << "the first byte that differs";
}

}  // namespace
