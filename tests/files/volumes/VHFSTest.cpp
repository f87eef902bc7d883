/*
 * Checks a volume's folder tree and file streams by calling VHFS directly, with no folder items
 * above it. The fixture makes a fresh volume for each of its tests over a string in memory, with a
 * fixed clock; listings are compared by item id, and refusals show as an id of 0, false or null.
 * The last two tests open a volume a second time, one from the same bytes and one from a real
 * file, to see that the written content is found again.
 */
#include "files/volumes/VHFS.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/backends/DataFileFactories.h"
#include "files/volumes/VolumeTestSupport.h"
#include "support/TestFolder.h"

namespace {

double FixedNow() { return 3.0e9; }

class VHFSTest : public testing::Test {
 protected:
  void SetUp() override {
    // The clock is set before Create because the root takes its creation time from it. It belongs
    // to the class and not to this volume, so TearDown has to take it back.
    VHFS::SetClock(FixedNow);
    volume_.reset(VHFS::Create(new BytesMechanism(&bytes_)));
    ASSERT_TRUE(volume_ && volume_->IsValid());
    root_ = volume_->Root();
  }
  void TearDown() override { VHFS::SetClock(nullptr); }

  std::vector<uint32_t> ChildIds(const VolumeItemRef& folder) {
    SimpleVector<VolumeItemRef> children;
    // EXPECT and not ASSERT, since gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(volume_->ListChildren(folder, &children));
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < children.Count(); ++i) ids.push_back(children[i].id);
    return ids;
  }
  VolumeItemRef File(const std::string& name, const VolumeItemRef& folder) {
    return volume_->CreateItem(folder, Bytes(name), Size(name), VHFS::kNewFileType);
  }
  VolumeItemRef Folder(const std::string& name, const VolumeItemRef& folder) {
    return volume_->CreateFolder(folder, Bytes(name), Size(name));
  }

  // Declared before volume_ and so destroyed after it: the volume's back-end works on this string
  // through a pointer.
  std::string bytes_;
  std::unique_ptr<VHFS> volume_;
  VolumeItemRef root_;
};

TEST_F(VHFSTest, TheRootIsAnEmptyFolderNamedSlash) {
  VolumeItemInfo info;
  ASSERT_TRUE(volume_->GetInfo(root_, &info));
  EXPECT_EQ(info.length, 4.0);
  EXPECT_EQ(info.created, 3.0e9);
  // Only the id is set, so the type and name checked below must come from the volume.
  VolumeItemRef filled;
  filled.id = VHFS::kRootId;
  ASSERT_TRUE(volume_->FillRef(&filled));
  EXPECT_EQ(filled.type, VHFS::kFolderType);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(filled.name), filled.nameLength), "/");
  EXPECT_EQ(volume_->Parent(root_).id, 0u);
  EXPECT_TRUE(ChildIds(root_).empty());
}

TEST_F(VHFSTest, ItemsJoinTheirFolders) {
  VolumeItemRef a = File("a", root_);
  EXPECT_EQ(a.id, 3u);
  VolumeItemRef docs = Folder("docs", root_);
  EXPECT_EQ(docs.type, VHFS::kFolderType);
  EXPECT_EQ(ChildIds(root_), (std::vector<uint32_t>{3, docs.id}));
  VolumeItemInfo info;
  volume_->GetInfo(root_, &info);
  // An empty folder is 4 long and each child adds 4, so two children give 4 + 2 * 4 = 12.
  EXPECT_EQ(info.length, 12.0);
  volume_->GetInfo(docs, &info);
  EXPECT_EQ(info.length, 4.0);
  EXPECT_EQ(volume_->Parent(docs).id, VHFS::kRootId);

  EXPECT_EQ(volume_->CreateItem(a, Bytes("x"), 1, VHFS::kNewFileType).id, 0u);  // not a folder
  EXPECT_EQ(volume_->CreateItem(root_, Bytes(""), 0, VHFS::kNewFileType).id, 0u);
  EXPECT_EQ(volume_->CreateItem(root_, Bytes("x"), 1, 0).id, 0u);
}

TEST_F(VHFSTest, NamesKeepTheirFirst223Bytes) {
  std::string name(300, 'n');
  VolumeItemRef item = File(name, root_);
  // Looked up in a fresh listing, so this checks the stored name and not the one held in the ref:
  // of 300 bytes the first 223 are kept.
  VolumeItemRef read = Named(volume_.get(), root_, name.substr(0, 223));
  EXPECT_EQ(read.id, item.id);
  // The length counts bytes, not characters: the accented letter takes two in UTF-8, which makes
  // 5.
  ASSERT_TRUE(volume_->Rename(&item, Bytes("caf\xC3\xA9"), 5));
  EXPECT_EQ(Named(volume_.get(), root_, "caf\xC3\xA9").id, item.id);
  ASSERT_TRUE(volume_->SetType(&item, 0x54455854));
  EXPECT_FALSE(volume_->SetType(&item, VHFS::kFolderType));
}

TEST_F(VHFSTest, RemovingTheMiddleChildMovesTheLastIntoItsPlace) {
  VolumeItemRef first = File("1", root_), middle = File("2", root_), last = File("3", root_);
  ASSERT_TRUE(volume_->DeleteItem(middle));
  EXPECT_EQ(ChildIds(root_), (std::vector<uint32_t>{first.id, last.id}));
  // The ref still carries the deleted id, which must no longer lead to an item.
  EXPECT_FALSE(volume_->FillRef(&middle));
}

TEST_F(VHFSTest, DeletingRefusesTheRootFullFoldersAndOpenFiles) {
  VolumeItemRef docs = Folder("docs", root_);
  VolumeItemRef inside = File("inside", docs);
  EXPECT_FALSE(volume_->DeleteItem(root_));
  EXPECT_FALSE(volume_->DeleteItem(docs));
  std::unique_ptr<VirtualFileMechanism> stream(volume_->OpenStream(inside));
  EXPECT_FALSE(volume_->DeleteItem(inside));
  EXPECT_EQ(ChildIds(docs), std::vector<uint32_t>{inside.id});
  // Closing the stream is what makes the file deletable; the file must then go before docs, which
  // is refused while it holds anything.
  stream.reset();
  EXPECT_TRUE(volume_->DeleteItem(inside));
  EXPECT_TRUE(volume_->DeleteItem(docs));
}

TEST_F(VHFSTest, ItemsMoveButNeverBelowThemselves) {
  VolumeItemRef docs = Folder("docs", root_);
  VolumeItemRef sub = Folder("sub", docs);
  VolumeItemRef file = File("f", root_);
  ASSERT_TRUE(volume_->MoveItem(file, sub));
  EXPECT_EQ(ChildIds(sub), std::vector<uint32_t>{file.id});
  EXPECT_EQ(ChildIds(root_), std::vector<uint32_t>{docs.id});
  // Moving an item to the folder it is already in counts as success.
  EXPECT_TRUE(volume_->MoveItem(file, sub));
  // Below its own child, docs would form a loop that the root no longer reaches. The refusal must
  // leave its parent as it was.
  EXPECT_FALSE(volume_->MoveItem(docs, sub));
  EXPECT_FALSE(volume_->MoveItem(docs, docs));
  EXPECT_EQ(volume_->Parent(docs).id, VHFS::kRootId);
}

TEST_F(VHFSTest, StreamsReadAndWriteUpToTheRecordedLength) {
  VolumeItemRef file = File("f", root_);
  std::unique_ptr<VirtualFileMechanism> stream(volume_->OpenStream(file));
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->Length(), 0);
  EXPECT_TRUE(stream->IsEOF());
  ASSERT_TRUE(stream->Write("0123456789", 10));
  EXPECT_EQ(stream->Length(), 10);
  EXPECT_TRUE(stream->Close());
  VolumeItemInfo info;
  volume_->GetInfo(file, &info);
  EXPECT_EQ(info.length, 10.0);

  stream.reset(volume_->OpenStream(file));
  char buffer[64] = {};
  uint32_t got = 0;
  ASSERT_TRUE(stream->SetPosition(4));
  // Asking for 64 bytes with 6 left still succeeds; got tells how many came, here those from 4 to
  // 9.
  EXPECT_TRUE(stream->Read(buffer, sizeof buffer, &got));
  EXPECT_EQ(std::string(buffer, got), "456789");
  stream->SetLength(3);
  ASSERT_TRUE(stream->SetPosition(5));  // past the length, inside the block
  EXPECT_TRUE(stream->Read(buffer, sizeof buffer, &got));
  EXPECT_EQ(got, 0u);

  ASSERT_TRUE(stream->SetLength(8));  // grown again: zeros, not the old bytes
  ASSERT_TRUE(stream->SetPosition(0));
  stream->Read(buffer, sizeof buffer, &got);
  // The explicit 8 keeps the zeros in the expected string, which would otherwise end after "012".
  EXPECT_EQ(std::string(buffer, got), std::string("012\0\0\0\0\0", 8));
  EXPECT_EQ(volume_->OpenStream(root_), nullptr);
}

TEST_F(VHFSTest, AReopenedVolumeHoldsTheSameTree) {
  VolumeItemRef docs = Folder("docs", root_);
  VolumeItemRef file = File("f", docs);
  std::unique_ptr<VirtualFileMechanism> stream(volume_->OpenStream(file));
  // 5000 bytes need several blocks, so the reopened volume has to find the whole chain and not
  // just its first block.
  std::string content(5000, 'c');
  stream->Write(content.data(), Size(content));
  stream.reset();
  volume_.reset(VHFS::Open(new BytesMechanism(&bytes_)));
  ASSERT_TRUE(volume_->IsValid());
  VolumeItemRef found = Named(volume_.get(), Named(volume_.get(), root_, "docs"), "f");
  EXPECT_EQ(found.id, file.id);
  EXPECT_EQ(ContentOf(volume_.get(), found), content);
}

}  // namespace

namespace {

TEST(VirtualVolumeFile, AVolumeOnARealFileClosesAndReopens) {
  TestFolder folder;
  MORVstring path(folder.Utf8(L"volume.vfs").c_str(), kEncodingUTF8);
  StreamMechanism* created = CreateDataFile(nullptr, path);
  ASSERT_NE(created, nullptr);
  // The byte order must be set before the volume uses the back-end, and in the same way when the
  // file is opened again below, or its numbers would be read reversed.
  created->SetSwapBytes();
  std::unique_ptr<VHFS> volume(VHFS::Create(created));
  ASSERT_TRUE(volume && volume->IsValid());
  VolumeItemRef file = volume->CreateItem(volume->Root(), Bytes("notes"), 5, VHFS::kNewFileType);
  std::string content(2500, 'r');
  std::unique_ptr<VirtualFileMechanism> stream(volume->OpenStream(file));
  ASSERT_TRUE(stream->Write(content.data(), Size(content)));
  stream.reset();
  // The volume is closed before the same path is opened again.
  volume.reset();

  StreamMechanism* opened = OpenDataFile(3, path, nullptr);
  ASSERT_NE(opened, nullptr);
  opened->SetSwapBytes();
  volume.reset(VHFS::Open(opened));
  ASSERT_TRUE(volume->IsValid());
  EXPECT_EQ(ContentOf(volume.get(), Named(volume.get(), volume->Root(), "notes")), content);
}

}  // namespace
