/*
 * Drives volumes through the folder item calls that programs use: creating and opening them,
 * listing, dating, moving and deleting their items, and reading and writing text. The helpers wrap
 * these calls in ObjectRef, so references are dropped at the end of a scope or by an explicit
 * reset. That timing matters wherever a test opens a volume file again, because the first volume
 * has to be closed by then. Names are looked up without regard to case, and items are counted from
 * 1.
 */
#include "files/objects/FolderItemTestSupport.h"

#include "files/objects/FolderItemExports.h"
#include "files/streams/StreamExports.h"
#include "files/volumes/VirtualVolume.h"
#include "files/volumes/VolumeTestSupport.h"
#include "values/date/ClassicDate.h"

namespace {

// Folder items inside volumes kept in files of the test's folder.
class VirtualFolderItem : public FolderItemTest {
 protected:
  ObjectRef NewVolume(const std::wstring& file) {
    ObjectRef item = ItemAt(folder_.Utf8(file));
    return ObjectRef(FolderItemCreateVirtualVolume(item.get()));
  }
  static ObjectRef Root(RuntimeObject* volume) { return ObjectRef(VirtVolRootGetter(volume)); }
  // Gives an item even when the folder has nothing of that name, which is how the tests get an
  // item to create. Whether it exists is asked separately with fileExistsGetter.
  static ObjectRef Child(RuntimeObject* folder, const std::string& name) {
    return ObjectRef(FolderChild(folder, Utf8Text(name).Record()));
  }
  static std::string Name(RuntimeObject* item) { return TextOf(fileNameGetter(item)); }
  static void WriteText(RuntimeObject* file, const std::string& line) {
    ObjectRef stream(FolderItemCreateTextFile(file));
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(stream.get(), nullptr);
    TextOutputStreamWriteLine(stream.get(), Utf8Text(line).Record());
    TextOutputStreamClose(stream.get());
  }
  static std::string ReadText(RuntimeObject* file) {
    ObjectRef stream(FolderItemOpenTextFile(file));
    // A file that can't be opened gives this marker, so a comparison fails with a readable text.
    // Only the first line is read, without its line end.
    if (!stream.get()) return "(none)";
    std::string line = TextOf(TextInputStreamReadLine(stream.get(), nullptr));
    TextInputStreamClose(stream.get());
    return line;
  }
  // The names of a folder's items in order.
  static std::vector<std::string> Listing(RuntimeObject* folder) {
    std::vector<std::string> names;
    // Indexes run from 1 to the count, and the count is asked again on every round.
    for (int32_t i = 1; i <= fileCountGetter(folder); ++i) {
      ObjectRef item(FolderItemItem(folder, i));
      names.push_back(Name(item.get()));
    }
    return names;
  }
};

TEST_F(VirtualFolderItem, VolumesAreMadeAndOpenedFromFiles) {
  folder_.Write(L"locked.vol", "keep");
  ObjectRef locked = ItemAt(folder_.Utf8(L"locked.vol"));
  fileLockedSetter(locked.get(), 0, 1);
  EXPECT_EQ(FolderItemCreateVirtualVolume(locked.get()), nullptr);
  fileLockedSetter(locked.get(), 0, 0);
  // The refused creation must not have emptied the file. It is also the content that the next call
  // rejects as a volume.
  EXPECT_EQ(folder_.Read(L"locked.vol"), "keep");
  EXPECT_EQ(FolderItemOpenAsVirtualVolume(locked.get()), nullptr) << "no volume magic";
  EXPECT_EQ(FolderItemCreateVirtualVolume(nullptr), nullptr);

  {
    ObjectRef volume = NewVolume(L"a.vol");
    ASSERT_NE(volume.get(), nullptr);
    ObjectRef root = Root(volume.get());
    ObjectRef file = Child(root.get(), "note.txt");
    // The end of this block drops file, root and volume, so a.vol is closed before it is locked
    // and opened again.
    WriteText(file.get(), "inside");
  }
  ObjectRef item = ItemAt(folder_.Utf8(L"a.vol"));
  fileLockedSetter(item.get(), 0, 1);
  ObjectRef volume(FolderItemOpenAsVirtualVolume(item.get()));
  ASSERT_NE(volume.get(), nullptr) << "a read-only file opens read-only";
  ObjectRef root = Root(volume.get());
  // The file was stored as "note.txt": the lookup ignores case.
  EXPECT_EQ(ReadText(Child(root.get(), "NOTE.TXT").get()), "inside");
  volume.reset();
  root.reset();
  // Windows doesn't delete a read-only file, so the lock comes off before the test's folder is
  // cleared away.
  fileLockedSetter(item.get(), 0, 0);
}

TEST_F(VirtualFolderItem, TheRootAndItsChildren) {
  ObjectRef volume = NewVolume(L"b.vol");
  ObjectRef root = Root(volume.get());
  EXPECT_EQ(Name(root.get()), "/");
  EXPECT_TRUE(fileDirectoryGetter(root.get()));
  EXPECT_EQ(fileCountGetter(root.get()), 0);
  EXPECT_EQ(folderParentGetter(root.get()), nullptr);
  EXPECT_EQ(TextOf(fileAbsolutePathGetter(root.get())), "/");
  EXPECT_EQ(fileDirIDGetter(root.get()), 2);

  // Nothing is created yet: this is only an item that names a place in the root.
  ObjectRef docs = Child(root.get(), "Docs");
  EXPECT_FALSE(fileExistsGetter(docs.get()));
  EXPECT_TRUE(FolderItemCreateAsFolder(docs.get()));
  EXPECT_FALSE(FolderItemCreateAsFolder(Child(root.get(), "DOCS").get())) << "exists already";
  ObjectRef file = Child(docs.get(), "a.txt");
  WriteText(file.get(), "one");
  // Creating a text file over an existing one is refused, and a name that differs only in case
  // counts as existing.
  EXPECT_EQ(FolderItemCreateTextFile(Child(docs.get(), "A.TXT").get()), nullptr);
  WriteText(Child(docs.get(), "b.txt").get(), "two");
  // Items are listed in the order they were created.
  EXPECT_EQ(Listing(docs.get()), (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(FolderItemItem(docs.get(), 3), nullptr);
  EXPECT_EQ(TextOf(fileMacTypeGetter(file.get())), "????");
  EXPECT_EQ(fileSizeGetter(file.get()), 5) << "one, CR, LF";
  // The root's own path is "/", and each level below adds a slash and its name: "/" + "/Docs" +
  // "/a.txt" gives the double slash.
  EXPECT_EQ(TextOf(fileAbsolutePathGetter(file.get())), "//Docs/a.txt");
  ObjectRef parent(folderParentGetter(file.get()));
  EXPECT_EQ(Name(parent.get()), "Docs");
  ObjectRef top(folderParentGetter(parent.get()));
  EXPECT_EQ(Name(top.get()), "/");
  EXPECT_EQ(fileDirIDGetter(top.get()), 2);

  ObjectRef date(folderGetModified(file.get()));
  dateTotalSecondsSetter(date.get(), 0, 3.0e9);
  // The same date is set on the file and on the folder. The file takes it, while the call on the
  // folder changes nothing.
  folderSetModified(file.get(), 0, date.get());
  folderSetModified(docs.get(), 0, date.get());
  EXPECT_EQ(dateTotalSecondsGetter(ObjectRef(folderGetModified(file.get())).get()), 3.0e9);
  EXPECT_NE(dateTotalSecondsGetter(ObjectRef(folderGetModified(docs.get())).get()), 3.0e9)
      << "folders keep their dates";

  EXPECT_FALSE(FolderItemDelete(docs.get())) << "not empty";
  EXPECT_TRUE(FolderItemDelete(file.get()));
  EXPECT_EQ(Listing(docs.get()), (std::vector<std::string>{"b.txt"}));
}

// The volume keeps a folder's listing for the walk; each change between two
// calls, through other items of the same folder, is seen at the next one.
TEST_F(VirtualFolderItem, AWalkByIndexSeesEntriesAddedRemovedAndRenamedBetweenCalls) {
  ObjectRef volume = NewVolume(L"walk.vol");
  ObjectRef root = Root(volume.get());
  ObjectRef docs = Child(root.get(), "Docs");
  ASSERT_TRUE(FolderItemCreateAsFolder(docs.get()));
  for (const char* name : {"a", "b", "c"}) ASSERT_TRUE(FolderItemCreateAsFolder(Child(docs.get(), name).get()));
  // Asks for one entry by its index alone, so a listing left over from before a change would show
  // up as a wrong name or "(none)".
  auto nameAt = [&](int32_t index) {
    ObjectRef item(FolderItemItem(docs.get(), index));
    return item.get() ? Name(item.get()) : "(none)";
  };
  // This count and the first nameAt read the listing before anything changes, so the steps below
  // test a listing already in use.
  ASSERT_EQ(fileCountGetter(docs.get()), 3);
  EXPECT_EQ(nameAt(1), "a");
  EXPECT_TRUE(FolderItemCreateAsFolder(Child(docs.get(), "d").get()));
  EXPECT_EQ(nameAt(4), "d");
  EXPECT_EQ(fileCountGetter(docs.get()), 4);
  // A rename keeps the entry's place: a, b, c, d becomes a, e, c, d.
  fileNameSetter(Child(docs.get(), "b").get(), 0, Utf8Text("e").Record());
  EXPECT_EQ(nameAt(2), "e");
  // With "a" gone from a, e, c, d, the last entry "d" moves to index 1 and the rest stay, which
  // gives d, e, c. A program that deletes while it walks upwards would therefore miss the entry
  // moved into the gap.
  EXPECT_TRUE(FolderItemDelete(Child(docs.get(), "a").get()));
  EXPECT_EQ(nameAt(1), "d") << "the last child takes the removed one's place";
  EXPECT_EQ(Listing(docs.get()), (std::vector<std::string>{"d", "e", "c"}));
  // A change in another folder, made between two walks of docs, must leave its listing as it was;
  // the root's listing shows the new file.
  WriteText(Child(root.get(), "elsewhere.txt").get(), "text");
  EXPECT_EQ(Listing(docs.get()), (std::vector<std::string>{"d", "e", "c"}));
  EXPECT_EQ(Listing(root.get()), (std::vector<std::string>{"Docs", "elsewhere.txt"}));
}

TEST_F(VirtualFolderItem, MovesInsideAndOutOfTheVolume) {
  ObjectRef volume = NewVolume(L"c.vol");
  ObjectRef root = Root(volume.get());
  ObjectRef sub = Child(root.get(), "sub");
  FolderItemCreateAsFolder(sub.get());
  WriteText(Child(root.get(), "new.txt").get(), "new");
  WriteText(Child(root.get(), "old.txt").get(), "old");

  // Onto an open file: refused, and both stay.
  ObjectRef open(FolderItemOpenTextFile(Child(root.get(), "old.txt").get()));
  FolderItemMoveFileTo(Child(root.get(), "new.txt").get(), Child(root.get(), "old.txt").get());
  // With the reader closed, the very same move succeeds below, so the open stream was the reason
  // for the refusal.
  TextInputStreamClose(open.get());
  EXPECT_EQ(Listing(root.get()), (std::vector<std::string>{"sub", "new.txt", "old.txt"}));
  // Onto an existing file: replaced.
  FolderItemMoveFileTo(Child(root.get(), "new.txt").get(), Child(root.get(), "old.txt").get());
  EXPECT_EQ(Listing(root.get()), (std::vector<std::string>{"sub", "old.txt"}));
  // The content tells which file is left: the name is the target's, the text is the source's.
  EXPECT_EQ(ReadText(Child(root.get(), "old.txt").get()), "new");
  // Into a folder.
  FolderItemMoveFileTo(Child(root.get(), "old.txt").get(), sub.get());
  // When the target is a folder, the file keeps its own name inside it.
  EXPECT_EQ(Listing(sub.get()), (std::vector<std::string>{"old.txt"}));

  // To another volume and to a native folder: copied, the source deleted.
  ObjectRef other = NewVolume(L"d.vol");
  ObjectRef otherRoot = Root(other.get());
  FolderItemMoveFileTo(Child(sub.get(), "old.txt").get(), otherRoot.get());
  // An empty source folder shows that the move to the other volume didn't leave the original
  // behind.
  EXPECT_EQ(fileCountGetter(sub.get()), 0);
  ObjectRef moved = Child(otherRoot.get(), "old.txt");
  EXPECT_EQ(ReadText(moved.get()), "new");
  ObjectRef native = ItemAt(folder_.Utf8());
  FolderItemMoveFileTo(moved.get(), native.get());
  EXPECT_FALSE(fileExistsGetter(moved.get()));
  // The raw bytes carry the CR and LF that WriteText's line ended with: the copy takes the file as
  // it is, not line by line.
  EXPECT_EQ(folder_.Read(L"old.txt"), "new\r\n");

  ObjectRef owner(folderVirtVolGetter(otherRoot.get()));
  // The very object the test holds comes back, not a second one for the same volume file.
  EXPECT_EQ(owner.get(), other.get());
  EXPECT_EQ(folderVirtVolGetter(native.get()), nullptr);
}

TEST_F(VirtualFolderItem, AVolumeOutlivesTheProgramsReferenceWhileAStreamIsOpen) {
  ObjectRef volume = NewVolume(L"e.vol");
  ObjectRef file = Child(Root(volume.get()).get(), "kept.txt");
  ObjectRef stream(FolderItemCreateTextFile(file.get()));
  // From here on the stream is the only reference the test holds, and writing through it must
  // still reach the volume file.
  file.reset();
  volume.reset();
  TextOutputStreamWriteLine(stream.get(), Utf8Text("still here").Record());
  TextOutputStreamClose(stream.get());
  // Dropping the stream lets the volume go, so that e.vol can be opened again below.
  stream.reset();

  ObjectRef again(FolderItemOpenAsVirtualVolume(ItemAt(folder_.Utf8(L"e.vol")).get()));
  EXPECT_EQ(ReadText(Child(Root(again.get()).get(), "kept.txt").get()), "still here");
}

// The sample volume whose file "f" lost the length of its second block (and the
// stored map, so the blocks are walked): opening the file finds the damage,
// and the item keeps the damaged code.
TEST_F(VirtualFolderItem, ADamagedVolumeLeavesItsCodeInTheItem) {
  std::string bytes = SampleVolume();
  // Clears bytes 1084 to 1091, inside the first of the file's blocks, which starts at 1072. The
  // offsets hold only for the layout that SampleVolume describes.
  for (int i = 0; i < 8; ++i) bytes[1072 + 12 + i] = 0;
  for (int i = 0; i < 4; ++i) bytes[40 + i] = 0;
  folder_.Write(L"damaged.vol", bytes);

  ObjectRef volume(FolderItemOpenAsVirtualVolume(ItemAt(folder_.Utf8(L"damaged.vol")).get()));
  // The damage lies in one file's blocks, so the volume itself still opens.
  ASSERT_NE(volume.get(), nullptr);
  ObjectRef file = Child(Root(volume.get()).get(), "f");
  // Finding the item doesn't touch the damaged blocks, so the error can only come from the opening
  // that follows.
  EXPECT_EQ(FolderItemGetLastError(file.get()), 0);
  EXPECT_EQ(FolderItemOpenBinaryFile(file.get(), 0), nullptr);
  EXPECT_EQ(FolderItemGetLastError(file.get()), 1392);
}

}  // namespace
