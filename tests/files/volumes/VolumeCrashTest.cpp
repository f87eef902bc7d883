/*
 * Runs one script of creates, writes, renames, moves and deletes over a volume in memory again and
 * again, allowing one more back-end write in each round. RunScript returns what had been flushed
 * while the disk still worked, WalkTree gathers what the reopened volume shows, and the test
 * compares the two. Both are keyed by item id, because the script renames and moves its files.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "files/volumes/VHFS.h"
#include "files/volumes/VolumeTestSupport.h"

// A volume cut after every possible write of a short script of changes: each
// reopened volume opens, walks and reads back every file flushed before the
// cut, whole up to its flushed length.
namespace {

std::string Pattern(char seed, size_t size) {
  std::string text(size, '\0');
  // Repeats every 23 bytes, which divides no power of two, so data shifted by a block shows: 1024
  // bytes on, the pattern is 12 letters further.
  for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>(seed + i % 23);
  return text;
}

const std::string kA = Pattern('a', 2000);
const std::string kB = Pattern('B', 3000);

struct Seen {
  int listed = 0;
  std::string content;
};

// Every item reachable from the root, by id, with the files' contents.
void WalkTree(VHFS* volume, const VolumeItemRef& folder, std::map<uint32_t, Seen>* seen, int depth) {
  SimpleVector<VolumeItemRef> children;
  ASSERT_TRUE(volume->ListChildren(folder, &children));
  // Stops the recursion should a broken volume hold a folder that leads back to itself; the
  // script's own tree is far shallower.
  ASSERT_LT(depth, 8);
  for (uint32_t i = 0; i < children.Count(); ++i) {
    // The reference stays valid while deeper calls add ids, as inserting into a std::map moves no
    // entries.
    Seen& item = (*seen)[children[i].id];
    ++item.listed;
    if (children[i].type == VHFS::kFolderType)
      WalkTree(volume, children[i], seen, depth + 1);
    else
      item.content = ContentOf(volume, children[i]);
  }
}

struct Flushed {
  const std::string* content;  // what the script writes into the file
  size_t length;               // at its last completed flush or close
};

std::map<uint32_t, Flushed> RunScript(VHFS* volume, const BytesMechanism& disk) {
  std::map<uint32_t, Flushed> flushed;
  auto note = [&](const VolumeItemRef& file, const std::string& content, size_t length) {
    // Once the disk is cut a flush can't be relied on, so the file keeps its earlier entry or gets
    // none. The address of content is stored, which is why the texts are constants that outlive
    // the script.
    if (!disk.Cut() && file.id) flushed[file.id] = {&content, length};
  };
  VolumeItemRef root = volume->Root();
  VolumeItemRef docs = volume->CreateFolder(root, Bytes("docs"), 4);
  VolumeItemRef a = volume->CreateItem(root, Bytes("a"), 1, VHFS::kNewFileType);
  std::unique_ptr<VirtualFileMechanism> first(volume->OpenStream(a));
  if (first) {
    first->Write(kA.data(), 1500);
    first->Flush();
    note(a, kA, 1500);
  }
  VolumeItemRef b = volume->CreateItem(docs, Bytes("b"), 1, VHFS::kNewFileType);
  if (std::unique_ptr<VirtualFileMechanism> second{volume->OpenStream(b)}) {
    second->Write(kB.data(), Size(kB));
    second->Close();
    note(b, kB, kB.size());
  }
  if (first) {
    first->Write(kA.data() + 1500, 500);
    first->Flush();
    note(a, kA, kA.size());
  }
  volume->Rename(&a, Bytes("a2"), 2);
  // The file has to leave docs first, since a folder that isn't empty can't be deleted.
  volume->MoveItem(b, root);
  volume->DeleteItem(docs);
  VolumeItemRef c = volume->CreateItem(root, Bytes("c"), 1, VHFS::kNewFileType);
  if (std::unique_ptr<VirtualFileMechanism> third{volume->OpenStream(c)}) third->Write("ccc", 3);
  volume->DeleteItem(c);
  first.reset();
  return flushed;
}

TEST(VolumeCrash, EveryCutLeavesAReadableVolumeWithWhatWasFlushed) {
  std::string empty;
  delete VHFS::Create(new BytesMechanism(&empty));
  int cuts = 0;
  for (int writes = 1; writes < 5000; ++writes) {
    std::string bytes = empty;
    auto* disk = new BytesMechanism(&bytes, writes);
    std::map<uint32_t, Flushed> flushed;
    {
      std::unique_ptr<VHFS> volume(VHFS::Open(disk));
      ASSERT_TRUE(volume->IsValid());
      flushed = RunScript(volume.get(), *disk);
      // A script of 60 writes would give 60 cuts: the round allowed 61 writes is never cut and
      // ends the loop.
      if (!disk->Cut()) break;  // the script ran whole: every cut is tried
    }
    ++cuts;
    std::unique_ptr<VHFS> reopened(VHFS::Open(new BytesMechanism(&bytes)));
    ASSERT_TRUE(reopened->IsValid()) << "cut after " << writes << " writes";
    std::map<uint32_t, Seen> seen;
    WalkTree(reopened.get(), reopened->Root(), &seen, 0);
    EXPECT_NE(reopened->LastError(), VFSCore::kCorruptError) << writes;
    for (const auto& [id, file] : flushed) {
      const std::string& content = seen[id].content;
      EXPECT_EQ(seen[id].listed, 1) << "file " << id << ", cut after " << writes;
      // A later write may have landed in part, so "a" flushed at 1500 can read back up to 2000
      // bytes, as long as they match what was written.
      EXPECT_GE(content.size(), file.length) << "file " << id << ", cut after " << writes;
      EXPECT_TRUE(content == file.content->substr(0, content.size()))
          << "file " << id << " of " << content.size() << " bytes, cut after " << writes;
    }
  }
  EXPECT_GT(cuts, 50);
}

}  // namespace
