/*
 * Runs FolderItem against real files in a folder that belongs to the test. It covers how paths
 * become absolute, the questions and changes that act on the disk, the file dates and the
 * iteration over children. Changes made through an item are confirmed by looking at the folder
 * directly, so the layer is not checked only against itself. Refused operations raise, and each is
 * checked before the next one is tried.
 */
#include <windows.h>

#include <algorithm>
#include <vector>

#include "pelm/dates/DateObjects.h"
#include "pelm/io/IoTestSupport.h"
#include "pelm/io/folderitem/FolderItemIteratorObject.h"

namespace {

class PelmFolderItem : public IoTest {};

std::string PathOf(const ObjectRef& item) { return Utf8Adopted(FolderItem_Path(item.Get())); }

TEST_F(PelmFolderItem, PathsAreMadeAbsoluteAgainstTheCurrentDirectory) {
  FolderItem_Constructor(LayerObject("pelm.IO.FolderItem").Get(), TextOf("").Buffer());
  ExpectRaised("Pelm.Core.InvalidArgumentException", "Path cannot be empty");

  wchar_t saved[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, saved);
  ASSERT_TRUE(SetCurrentDirectoryW(folder_.Path().c_str()));
  // Both items are made while the test's folder is the current directory, as the path is fixed at
  // construction. The checks run after the old directory is back, which also shows that the items
  // do not follow later changes.
  ObjectRef bare = NewFolderItem("bare.txt");
  ObjectRef dotted = NewFolderItem("..\\x");
  SetCurrentDirectoryW(saved);
  EXPECT_EQ(PathOf(bare), folder_.Utf8(L"bare.txt"));
  // "..\\x" seen from the test's folder is the x beside that folder, so it must equal the child x
  // of the parent.
  ObjectRef parent = ObjectRef::Adopt(FolderItem_Parent(Item(L"").Get()));
  ObjectRef sibling = ObjectRef::Adopt(FolderItem_Child(parent.Get(), TextOf("x").Buffer(), 0));
  EXPECT_EQ(PathOf(dotted), PathOf(sibling));
  EXPECT_EQ(Utf8Adopted(FolderItem_Name(bare.Get())), "bare.txt");
  // A search limited to position 0 is a prefix test.
  EXPECT_EQ(Utf8Adopted(FolderItem_URLPath(bare.Get())).rfind("file:///", 0), 0u);
  ExpectNothingRaised();
}

TEST_F(PelmFolderItem, QuestionsChangesAndTheirClassicErrors) {
  folder_.Write(L"a.txt", "abc");
  ObjectRef file = Item(L"a.txt");
  EXPECT_TRUE(FolderItem_Exists(file.Get()));
  EXPECT_FALSE(FolderItem_IsFolder(file.Get()));
  EXPECT_EQ(FolderItem_Length(file.Get()), 3);
  EXPECT_TRUE(FolderItem_IsReadable(file.Get()));
  EXPECT_TRUE(FolderItem_IsVisible(file.Get()));

  ObjectRef copy = Item(L"copy.txt");
  FolderItem_CopyTo(file.Get(), copy.Get());
  EXPECT_EQ(folder_.Read(L"copy.txt"), "abc");
  // Setting the name renames the file on the disk, not just the item.
  FolderItem_SetName(copy.Get(), TextOf("renamed.txt").Buffer());
  EXPECT_TRUE(folder_.Exists(L"renamed.txt"));
  ObjectRef sub = Item(L"sub");
  FolderItem_CreateAsFolder(sub.Get());
  EXPECT_TRUE(FolderItem_IsFolder(sub.Get()));
  ObjectRef child = ObjectRef::Adopt(FolderItem_Child(sub.Get(), TextOf("c.txt").Buffer(), 1));
  EXPECT_EQ(PathOf(child), folder_.Utf8(L"sub\\c.txt"));
  FolderItem_MoveTo(file.Get(), child.Get());
  EXPECT_EQ(folder_.Read(L"sub\\c.txt"), "abc");
  ExpectNothingRaised();

  FolderItem_Delete(Item(L"missing.txt").Get());
  EXPECT_EQ(RaisedNumber(), 101) << "the classic implementation's not-found code";
  ExpectRaised("RuntimeException");
  FolderItem_CreateAsFolder(sub.Get());
  // The folder exists already. Only a nonzero number is required here, not a particular one.
  EXPECT_NE(RaisedNumber(), 0);
  ExpectRaised("RuntimeException");
  // The source exists at this point, so the nil destination is the only thing to refuse.
  FolderItem_CopyTo(child.Get(), nullptr);
  ExpectRaised("NilObjectException", "Destination cannot be Nil");
  FolderItem_MoveTo(child.Get(), nullptr);
  ExpectRaised("NilObjectException", "Destination cannot be Nil");
  // The root of a drive has no parent, which is both a null result and a raise.
  EXPECT_EQ(FolderItem_Parent(NewFolderItem("C:\\").Get()), nullptr);
  ExpectRaised("RuntimeException");
}

TEST_F(PelmFolderItem, FileDatesAreTheClassicTimes) {
  folder_.Write(L"dated.txt", "x");
  ObjectRef file = Item(L"dated.txt");
  ObjectRef date = ObjectRef::Adopt(FolderItem_ModificationDate(file.Get()));
  ASSERT_TRUE(date);
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  // A FILETIME counts 100 ns steps since 1601, so dividing by 1e7 gives seconds, and 11644473600
  // is the number of seconds from 1601 to 1970.
  double nowSeconds = (double(uint64_t(now.dwHighDateTime) << 32 | now.dwLowDateTime) / 1e7) -
                      11644473600.0;
  auto* data = FrameData<DateData>(kDateClass, date.Get());
  EXPECT_NEAR(data->imp->SecondsFrom1970(), nowSeconds, 60.0);

  // Sets the instant directly in the date's data, so no time zone takes part. A whole second also
  // survives the trip through the file time exactly, which allows the comparison below to be for
  // equality.
  data->imp->SetSecondsFrom1970(1000000000.0);  // 2001-09-09 01:46:40 UTC
  FolderItem_SetModificationDate(file.Get(), date.Get());
  FolderItem_SetCreationDate(file.Get(), date.Get());
  // Nil is accepted and changes nothing: the getters below still find the time set just before.
  FolderItem_SetCreationDate(file.Get(), nullptr);
  ExpectNothingRaised();
  for (auto getter : {FolderItem_ModificationDate, FolderItem_CreationDate}) {
    ObjectRef read = ObjectRef::Adopt(getter(file.Get()));
    ASSERT_TRUE(read);
    EXPECT_EQ(FrameData<DateData>(kDateClass, read.Get())->imp->SecondsFrom1970(), 1000000000.0);
  }

  ObjectRef missing = Item(L"missing.txt");
  EXPECT_EQ(FolderItem_CreationDate(missing.Get()), nullptr) << "no time is nil";
  FolderItem_SetModificationDate(missing.Get(), date.Get());
  ExpectRaised("RuntimeException");
}

TEST_F(PelmFolderItem, ChildrenAreNewItemsForEachExistingEntry) {
  folder_.Write(L"plain.txt", "x");
  // A plain file gives an iterator with no entries rather than null, so callers can loop without
  // asking first whether it is a folder.
  ObjectRef ofFile = ObjectRef::Adopt(FolderItem_Children(Item(L"plain.txt").Get(), 0));
  ASSERT_TRUE(ofFile);
  EXPECT_FALSE(FolderItemIterator_MoveNext(ofFile.Get()));
  EXPECT_EQ(FolderItemIterator_Value(ofFile.Get()), nullptr);

  folder_.MakeFolder(L"dir");
  folder_.Write(L"dir\\a.txt", "a");
  folder_.Write(L"dir\\b.txt", "b");
  ObjectRef children = ObjectRef::Adopt(FolderItem_Children(Item(L"dir").Get(), 1));
  EXPECT_EQ(FolderItemIterator_Value(children.Get()), nullptr) << "before the first step";
  std::vector<std::string> names;
  while (FolderItemIterator_MoveNext(children.Get())) {
    ObjectRef one = ObjectRef::Adopt(FolderItemIterator_Value(children.Get()));
    // Every call makes a new object that the caller owns, so two calls on the same entry differ as
    // objects but name the same path.
    ObjectRef two = ObjectRef::Adopt(FolderItemIterator_Value(children.Get()));
    ASSERT_TRUE(one && two);
    EXPECT_NE(one.Get(), two.Get());
    EXPECT_EQ(PathOf(one), PathOf(two));
    EXPECT_TRUE(FolderItem_Exists(one.Get()));
    names.push_back(Utf8Adopted(FolderItem_Name(one.Get())));
  }
  // The order in which a file system lists its entries is not guaranteed, so the names are sorted
  // before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, std::vector<std::string>({"a.txt", "b.txt"}));
  EXPECT_EQ(FolderItemIterator_Value(children.Get()), nullptr) << "after the end";
  ExpectNothingRaised();
}

}  // namespace
