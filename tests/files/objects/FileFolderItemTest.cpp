/*
 * Exercises the QVFileFolderItem functions on real files in a temporary folder. Items are created
 * empty and then given a path by the constructor function, and results come back as runtime
 * objects whose references the tests must release, mostly through ObjectRef. Failures show up in
 * three ways that the tests keep apart: a raised exception, a reported assertion, or a neutral
 * result with a last error. The iterator tests change the folder between steps to pin down what
 * was fixed at the start.
 */
#include "files/objects/FolderItemTestSupport.h"

#include <set>

#include "files/objects/FileFolderItem.h"
#include "files/objects/FileFolderItemExports.h"
#include "values/arrays/ArrayDirectAccess.h"
// The shell's headers define "interface", which the runtime's records use.
#include "files/items/Shortcuts.h"

namespace {

class FileFolderItem : public FolderItemTest {
 protected:
  // The object has no implementation until a path constructor or a direct write to its slot
  // supplies one.
  static ObjectRef NewItem() { return ObjectRef(RuntimeNewObject(LayerClass("pelm.File.FolderItem"))); }
  ObjectRef At(const std::wstring& name) {
    ObjectRef item = NewItem();
    // Mode 3 is the one that takes a native path; the other modes tried in the first test raise.
    QVFileFolderItemPathCtor(item.get(), Utf8Text(folder_.Utf8(name)).Record(), 3);
    return item;
  }
  static std::string PathOf(RuntimeObject* item) {
    return TextOf(QVFileFolderItemGetPath(item, 0));
  }
  static std::string NameOf(RuntimeObject* item) { return TextOf(QVFileFolderItemGetName(item)); }
  // The names a fresh iterator over the folder visits, in order.
  static std::vector<std::string> Visited(RuntimeObject* iterator) {
    std::vector<std::string> names;
    while (QVFileFolderItemIteratorMoveNext(iterator)) {
      // ObjectRef takes over the reference that Value returns, so it is released at the end of
      // each step.
      ObjectRef value(QVFileFolderItemIteratorValue(iterator));
      names.push_back(NameOf(value.get()));
    }
    return names;
  }
};

TEST_F(FileFolderItem, OnlyNativePathsConstruct) {
  folder_.Write(L"a.txt", "a");
  MORVstring path = Utf8Text(folder_.Utf8(L"a.txt"));
  for (int32_t mode : {0, 1, 2, 4, -1}) {
    ObjectRef item = NewItem();
    // Cleared in each round, so that a message left by the previous mode cannot satisfy the check.
    ClearLastRaisedException();
    QVFileFolderItemPathCtor(item.get(), path.Record(), mode);
    EXPECT_EQ(RaisedMessage(), std::string("The path passed into new FolderItem was invalid")) << mode;
    EXPECT_FALSE(QVFileFolderItemGetExists(item.get())) << mode;
  }
  ObjectRef item = At(L"a.txt");
  EXPECT_TRUE(QVFileFolderItemGetExists(item.get()));
  EXPECT_EQ(PathOf(item.get()), folder_.Utf8(L"a.txt"));
  // rfind with position 0 looks at the start alone, so this is a test for the prefix.
  EXPECT_EQ(TextOf(QVFileFolderItemGetPath(item.get(), 2)).rfind("file:///", 0), 0u);
  EXPECT_EQ(TextOf(QVFileFolderItemGetPath(item.get(), 1)),
            TextOf(FolderItemImpOf(ItemAt(folder_.Utf8(L"a.txt")).get())->ShellPath().Detach()));
  // A path kind without a form of its own gives the native path, as kind 0 does.
  EXPECT_EQ(TextOf(QVFileFolderItemGetPath(item.get(), 7)), folder_.Utf8(L"a.txt"));
  ClearLastRaisedException();
  // The explicit length keeps the zero byte in the middle. The constructor runs on an item that
  // already has a path, to show that a failure leaves it alone.
  QVFileFolderItemPathCtor(item.get(), Utf8Text(std::string("a\0b", 3)).Record(), 3);
  EXPECT_EQ(Raised(), "UnsupportedFormatException");
  EXPECT_EQ(PathOf(item.get()), folder_.Utf8(L"a.txt")) << "kept on failure";
}

TEST_F(FileFolderItem, WithoutImplementation) {
  ObjectRef bare = NewItem();
  // Without an implementation the extension counts as visible, and setting it reports success,
  // while the other queries here answer false, null or 0.
  EXPECT_TRUE(QVFileFolderItemGetExtensionVisible(bare.get()));
  EXPECT_TRUE(QVFileFolderItemSetExtensionVisible(bare.get(), 0));
  EXPECT_FALSE(QVFileFolderItemIsDirectory(bare.get()));
  EXPECT_FALSE(QVFileFolderItemSetLocked(bare.get(), 1));
  EXPECT_EQ(QVFileFolderItemGetOriginal(bare.get()), nullptr);
  EXPECT_EQ(QVFileFolderItemGetLastError(bare.get()), 0);
  ClearLastRaisedException();
  QVFileFolderItemCopyCtor(bare.get(), bare.get());
  EXPECT_EQ(Raised(), "NilObjectException");
  // Watching starts here, so the two reports counted below come from the Items call on the bare
  // item and the GetName call on null.
  AssertionWatcher watcher;
  EXPECT_EQ(QVFileFolderItemItems(bare.get(), 0), nullptr);
  EXPECT_EQ(QVFileFolderItemGetName(nullptr), nullptr);
  ASSERT_EQ(watcher.Reports().size(), 2u);
  EXPECT_NE(watcher.Reports()[0].find("entry.mImp"), std::string::npos) << watcher.Reports()[0];
}

TEST_F(FileFolderItem, OriginalOfAShortcutAndOfAPlainFile) {
  folder_.Write(L"target.txt", "t");
  MakeShortcut(folder_.Path(L"link.lnk"), folder_.Path(L"target.txt"));
  ObjectRef plain = At(L"target.txt");
  RuntimeObject* same = QVFileFolderItemGetOriginal(plain.get());
  EXPECT_EQ(same, plain.get());
  // A plain file is its own original: the same object comes back with one more reference, which
  // has to be released.
  EXPECT_EQ(plain->refCount, 2u);
  RuntimeUnlockObject(same);

  // The implementation is put into the slot directly, so that the item stands for the .lnk file
  // and not for its target.
  ObjectRef link = NewItem();
  *FileFolderItemSlot(link.get()) =
      FolderItemImpForPath(Utf8Text(folder_.Utf8(L"link.lnk")), 3, false);
  EXPECT_TRUE(QVFileFolderItemIsAlias(link.get()));
  ObjectRef original(QVFileFolderItemGetOriginal(link.get()));
  ASSERT_NE(original.get(), link.get());
  // Windows paths ignore case, and the path read from a shortcut may differ in it from the one
  // written.
  EXPECT_EQ(_stricmp(PathOf(original.get()).c_str(), folder_.Utf8(L"target.txt").c_str()), 0);
}

TEST_F(FileFolderItem, ItemsAndOperations) {
  folder_.MakeFolder(L"list");
  folder_.Write(L"list\\one", "1");
  folder_.Write(L"list\\two", "22");
  ObjectRef list = At(L"list");
  ArrayObject* items = QVFileFolderItemItems(list.get(), 1);
  // The upper bound is the last index, so 1 means two entries. The assertion stops the test before
  // the loop could read past the end.
  ASSERT_EQ(RuntimeUBound(items), 1);
  // A set, because the listing order is not part of what is checked.
  std::set<std::string> names;
  for (int32_t i = 0; i <= 1; ++i) {
    ObjectRef child(reinterpret_cast<RuntimeObject*>(RuntimeDirectReadIntArray(items, i)));
    EXPECT_EQ(child->classPtr, LayerClass("pelm.File.FolderItem"));
    EXPECT_EQ(child->refCount, 2u) << "the array's reference and the reader's";
    names.insert(NameOf(child.get()));
  }
  EXPECT_EQ(names, (std::set<std::string>{"one", "two"}));
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(items));
  // A file has no entries, yet the result is an empty array with upper bound -1 and not null.
  ArrayObject* none = QVFileFolderItemItems(At(L"list\\one").get(), 0);
  EXPECT_EQ(RuntimeUBound(none), -1);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(none));

  ObjectRef one(QVFileFolderItemChild(list.get(), Utf8Text("one").Record(), 0));
  EXPECT_EQ(QVFileFolderItemGetSize(one.get()), 1);
  ObjectRef parent(QVFileFolderItemGetParent(one.get()));
  EXPECT_EQ(NameOf(parent.get()), "list");
  // An item may name a file that does not exist yet; the copy below creates it.
  ObjectRef copy = At(L"list\\three");
  EXPECT_TRUE(QVFileFolderItemCopy(one.get(), copy.get()));
  EXPECT_FALSE(QVFileFolderItemCopy(one.get(), copy.get())) << "never over an existing file";
  // The error is kept on the source item, not on the destination.
  EXPECT_EQ(QVFileFolderItemGetLastError(one.get()), ERROR_FILE_EXISTS);
  EXPECT_TRUE(QVFileFolderItemRename(copy.get(), Utf8Text("four").Record()));
  EXPECT_TRUE(folder_.Exists(L"list\\four"));
  // The item followed its renaming, so deleting through it removes "four".
  EXPECT_TRUE(QVFileFolderItemDelete(copy.get()));
  EXPECT_FALSE(folder_.Exists(L"list\\four"));

  // Creating the text file replaces the "1" that was in it. The stream is closed before the file
  // is opened again for reading.
  ObjectRef out(QVCreateTextFileFromFolderItem(one.get()));
  TextOutputStreamWrite(out.get(), Utf8Text("new").Record());
  TextOutputStreamClose(out.get());
  ObjectRef in(QVOpenTextFileFromFolderItem(one.get()));
  EXPECT_EQ(TextOf(TextInputStreamReadAll(in.get(), nullptr)), "new");
}

TEST_F(FileFolderItem, IteratorsWalkTheNamesTheyStartedWith) {
  folder_.MakeFolder(L"empty");
  // The folder item is a temporary that is gone after this line, so the iterator has to work
  // without the caller's reference.
  ObjectRef empty(QVFileFolderItemGetIterator(At(L"empty").get()));
  EXPECT_FALSE(QVFileFolderItemIteratorMoveNext(empty.get()));
  EXPECT_EQ(QVFileFolderItemIteratorValue(empty.get()), nullptr);

  folder_.MakeFolder(L"walk");
  for (const wchar_t* name : {L"walk\\1", L"walk\\2", L"walk\\3"}) folder_.Write(name, "x");
  ObjectRef folder = At(L"walk");
  ObjectRef iterator(QVFileFolderItemGetIterator(folder.get()));
  EXPECT_EQ(QVFileFolderItemIteratorValue(iterator.get()), nullptr) << "before the first step";
  ASSERT_TRUE(QVFileFolderItemIteratorMoveNext(iterator.get()));
  ObjectRef first(QVFileFolderItemIteratorValue(iterator.get()));
  ObjectRef again(QVFileFolderItemIteratorValue(iterator.get()));
  // Asking twice at one position gives two objects with separate implementations, so changing one
  // does not change the other.
  EXPECT_NE(first.get(), again.get());
  EXPECT_NE(*FileFolderItemSlot(first.get()), *FileFolderItemSlot(again.get()));
  // Whatever the listing order, the next listed entry disappears.
  ObjectRef listed(QVFileFolderItemGetIterator(folder.get()));
  std::vector<std::string> order = Visited(listed.get());
  ASSERT_EQ(order.size(), 3u);
  // The steps below rely on both iterators listing the folder in the same order.
  ASSERT_EQ(NameOf(first.get()), order[0]);
  DeleteFileW(folder_.Path(L"walk\\" + WideOf(order[1])).c_str());
  folder_.Write(L"walk\\4", "added after the snapshot");
  // With the order 1, 2, 3 the iterator stands on 1, 2 is deleted and 4 is added. Then 3 alone is
  // left: vanished names are skipped and new ones are not seen.
  EXPECT_EQ(Visited(iterator.get()), std::vector<std::string>{order[2]});
  EXPECT_FALSE(QVFileFolderItemIteratorMoveNext(iterator.get())) << "stays exhausted";
  EXPECT_EQ(NameOf(first.get()), order[0]) << "values outlive the steps";

  ObjectRef ofFile(QVFileFolderItemGetIterator(At(L"walk\\1").get()));
  // An iterator object is returned even here; it just never makes a step.
  ASSERT_TRUE(ofFile);
  EXPECT_FALSE(QVFileFolderItemIteratorMoveNext(ofFile.get())) << "a file has no iterator";
}

TEST_F(FileFolderItem, IteratorsVisitShortcutsResolved) {
  folder_.MakeFolder(L"links");
  folder_.Write(L"target.txt", "t");
  MakeShortcut(folder_.Path(L"links\\to.lnk"), folder_.Path(L"target.txt"));
  ObjectRef iterator(QVFileFolderItemGetIterator(At(L"links").get()));
  // The name is that of the target and not "to.lnk", so the value stands for the file the shortcut
  // points at.
  EXPECT_EQ(Visited(iterator.get()), std::vector<std::string>{"target.txt"});
}

}  // namespace
