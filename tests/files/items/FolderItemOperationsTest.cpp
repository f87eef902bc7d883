/*
 * Exercises copying, moving, deleting, launching, trashing, listing and shortcut resolution on
 * real files in a test folder. Operations report success as a bool and leave the reason for a
 * failure in mLastError on the item they were called on, so the tests read both. Results are
 * checked on the disk as well as through the item, since an item can go on naming a path its file
 * has left. Tests that depend on the session or on Wine's behaviour skip themselves when the
 * conditions aren't met.
 */
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "files/items/ItemTestSupport.h"

namespace {

class ItemOperations : public testing::Test {
 protected:
  TestFolder folder_;
};

TEST_F(ItemOperations, CopyNeverOverwrites) {
  folder_.Write(L"a.txt", "source");
  folder_.Write(L"b.txt", "target");
  folder_.MakeFolder(L"into");
  Imp source = ItemAt(folder_.Utf8(L"a.txt"));
  Imp existing = ItemAt(folder_.Utf8(L"b.txt"));
  EXPECT_FALSE(source->CopyTo(existing.get()));
  // The error is left on the source, the item the call was made on, and not on the target.
  EXPECT_EQ(source->mLastError, 80) << "ERROR_FILE_EXISTS, unmapped";
  EXPECT_EQ(folder_.Read(L"a.txt"), "source");
  EXPECT_EQ(folder_.Read(L"b.txt"), "target");

  Imp into = ItemAt(folder_.Utf8(L"into"));
  EXPECT_TRUE(source->CopyTo(into.get()));
  // The 80 from the failed copy is gone: a successful copy resets the error.
  EXPECT_EQ(source->mLastError, 0);
  EXPECT_EQ(folder_.Read(L"into\\a.txt"), "source");

  // A null target is refused with an error code of its own, for copying and moving alike.
  EXPECT_FALSE(source->CopyTo(nullptr));
  EXPECT_EQ(source->mLastError, 100);
  EXPECT_FALSE(source->MoveTo(nullptr));
  EXPECT_EQ(source->mLastError, 100);
}

TEST_F(ItemOperations, MoveAndRename) {
  folder_.Write(L"m.txt", "move me");
  folder_.MakeFolder(L"there");
  Imp item = ItemAt(folder_.Utf8(L"m.txt"));
  Imp there = ItemAt(folder_.Utf8(L"there"));
  EXPECT_TRUE(item->MoveTo(there.get()));
  EXPECT_EQ(folder_.Read(L"there\\m.txt"), "move me");
  EXPECT_FALSE(folder_.Exists(L"m.txt"));
  EXPECT_EQ(Text(item->Name()), "m.txt") << "MoveTo keeps naming the old place";

  // A new item is needed here, because the first one still names the place the file has left.
  // Rename differs from MoveTo in this: on success the item follows its file.
  Imp moved = ItemAt(folder_.Utf8(L"there\\m.txt"));
  EXPECT_TRUE(moved->Rename(U8("renamed.txt")));
  EXPECT_EQ(Text(moved->Name()), "renamed.txt");
  EXPECT_EQ(folder_.Read(L"there\\renamed.txt"), "move me");

  folder_.Write(L"there\\taken.txt", "");
  EXPECT_FALSE(moved->Rename(U8("taken.txt")));
  EXPECT_NE(moved->mLastError, 0);
  EXPECT_EQ(Text(moved->Name()), "renamed.txt") << "a failed rename keeps the old path";
}

TEST_F(ItemOperations, DeleteFoldersAndTheCurrentDirectory) {
  folder_.MakeFolder(L"full");
  folder_.Write(L"full\\x", "");
  Imp full = ItemAt(folder_.Utf8(L"full"));
  // Delete refuses a folder that still has entries; DeleteAll removes the entries and then the
  // folder.
  EXPECT_FALSE(full->Delete());
  EXPECT_NE(full->mLastError, 0);
  EXPECT_TRUE(full->DeleteAll());
  EXPECT_FALSE(folder_.Exists(L"full"));

  folder_.MakeFolder(L"current");
  wchar_t before[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, before);
  // Windows keeps a handle open on a process's current directory, which normally stops its
  // removal, so deleting this folder takes more than a plain remove call.
  SetCurrentDirectoryW(folder_.Path(L"current").c_str());
  Imp current = ItemAt(folder_.Utf8(L"current"));
  // The result is kept rather than tested at once, so that the old directory is restored before a
  // skip or a failed check.
  bool deleted = current->Delete();
  SetCurrentDirectoryW(before);
  // A refusal without an error code is taken as the Wine case and skipped; a refusal with a code
  // still fails the test below.
  if (!deleted && current->mLastError == 0)
    GTEST_SKIP() << "Wine removes the current directory without complaint";
  EXPECT_TRUE(deleted) << current->mLastError;
  EXPECT_FALSE(folder_.Exists(L"current"));
}

TEST_F(ItemOperations, LaunchOfAMissingFile) {
  Imp missing = ItemAt(folder_.Utf8(L"missing.exe"));
  EXPECT_FALSE(missing->Launch(MORVstring(), false));
  EXPECT_EQ(missing->mLastError, 101);
}

// The debug-output capture of the build prints its usage and ends at once
// when started without arguments.
TEST_F(ItemOperations, LaunchOfASmallExecutable) {
  // Looked for beside the test executable, so both have to be built into the same folder.
  Imp program = ItemAt(ExecutableFolderUtf8() + "\\dbgcap.exe");
  ASSERT_TRUE(program->Exists());
  EXPECT_TRUE(program->Launch(MORVstring(), false));
  EXPECT_EQ(program->mLastError, 0);
}

TEST_F(ItemOperations, MoveToTrashLandsInTheSessionsTrash) {
  if (!std::getenv("QV_TEST_SESSION_TRASH")) GTEST_SKIP() << "runs under the session trash's lock";
  wchar_t data[MAX_PATH] = {};
  if (!GetEnvironmentVariableW(L"XDG_DATA_HOME", data, MAX_PATH))
    GTEST_SKIP() << "the Wine session sets XDG_DATA_HOME; run under tools/wine-session";
  // The process id keeps the name apart from those of other test processes that share the trash.
  std::wstring name = L"trashed-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
  folder_.Write(name, "bin me");
  Imp item = ItemAt(folder_.Utf8(name));
  EXPECT_TRUE(item->MoveToTrash());
  EXPECT_FALSE(folder_.Exists(name));
  // XDG_DATA_HOME holds a Unix path, which Wine shows under drive Z:. With /tmp/data the file is
  // expected in Z:\tmp\data\Trash\files, once the slashes are turned round.
  std::wstring trashed = L"Z:" + std::wstring(data) + L"\\Trash\\files\\" + name;
  std::replace(trashed.begin(), trashed.end(), L'/', L'\\');
  EXPECT_NE(GetFileAttributesW(trashed.c_str()), INVALID_FILE_ATTRIBUTES) << Utf8Of(trashed);
  RemoveTree(trashed);
  // Its record too, or the session's bin keeps an entry without a file.
  std::wstring record = trashed;
  // The search runs from the end, so a folder named files earlier in the path isn't hit. The 7
  // characters replaced are the word and its two backslashes.
  record.replace(record.rfind(L"\\files\\"), 7, L"\\info\\");
  RemoveTree(record + L".trashinfo");

  // 120 and 140 characters with a backslash make 261, over the limit wherever the test folder
  // lies, while both names stay below the 255 a single name may have.
  std::wstring longName = std::wstring(120, 'l');
  folder_.MakeFolder(longName);
  std::wstring longFile = longName + L"\\" + std::wstring(140, 'f');
  Imp longItem = ItemAt(folder_.Utf8(longFile));
  EXPECT_FALSE(longItem->MoveToTrash()) << "a path over 259 characters is not sent";
}

TEST_F(ItemOperations, CountItemAndChild) {
  folder_.MakeFolder(L"list");
  folder_.Write(L"list\\one", "1");
  folder_.Write(L"list\\two", "22");
  Imp list = ItemAt(folder_.Utf8(L"list"));
  EXPECT_EQ(list->Count(), 2);
  // A set, because the test doesn't rely on the order in which the file system lists entries.
  std::set<std::string> names;
  for (int32_t i = 0; i < 2; ++i) names.insert(Text(Imp(list->Item(i, 0))->Name()));
  EXPECT_EQ(names, (std::set<std::string>{"one", "two"}));
  // An index just past the end or below zero gives null, not an error or a neighbouring entry.
  EXPECT_EQ(list->Item(2, 0), nullptr);
  EXPECT_EQ(list->Item(-1, 0), nullptr);

  // AllItems hands over plain pointers that the caller owns, hence the delete in the loop.
  SimpleVector<FolderItemImp*> all;
  list->AllItems(&all, 0);
  ASSERT_EQ(all.Count(), 2u);
  for (uint32_t i = 0; i < all.Count(); ++i) {
    EXPECT_EQ(Text(all[i]->Name()), Text(Imp(list->Item(int32_t(i), 0))->Name()))
        << "the same order as Item";
    delete all[i];
  }

  Imp file = ItemAt(folder_.Utf8(L"list\\one"));
  EXPECT_EQ(file->Count(), 0);
  EXPECT_EQ(file->Child(U8("x"), 0), nullptr);
  // A missing name still gives an item, which is how a caller gets hold of a file it is about to
  // create; null is the answer when the parent is no folder.
  Imp child(list->Child(U8("missing"), 0));
  ASSERT_TRUE(child);
  EXPECT_FALSE(child->Exists());
  EXPECT_EQ(Text(child->AbsolutePath()), folder_.Utf8(L"list\\missing"));
}

TEST_F(ItemOperations, ShortcutsResolve) {
  folder_.MakeFolder(L"links");
  folder_.Write(L"target.txt", "the target");
  MakeShortcut(folder_.Path(L"links\\to-target.lnk"), folder_.Path(L"target.txt"));
  Imp link = ItemAt(folder_.Utf8(L"links\\to-target.lnk"));
  EXPECT_TRUE(link->IsAlias());
  Imp plain = ItemAt(folder_.Utf8(L"target.txt"));
  EXPECT_FALSE(plain->IsAlias());
  // Both pointers are owned, so ResolveAlias must return a separate object even when there is
  // nothing to resolve; a shared one would be deleted twice.
  Imp samePlain(plain->ResolveAlias(0));
  EXPECT_NE(samePlain.get(), plain.get()) << "a new implementation";
  EXPECT_EQ(Text(samePlain->AbsolutePath()), folder_.Utf8(L"target.txt"));

  Imp resolved(link->ResolveAlias(0));
  // Compared without regard to case, as the path that comes back from the shortcut may be spelled
  // with other capitals.
  EXPECT_TRUE(_stricmp(Text(resolved->AbsolutePath()).c_str(), folder_.Utf8(L"target.txt").c_str()) == 0)
      << Text(resolved->AbsolutePath());
  Imp links = ItemAt(folder_.Utf8(L"links"));
  // The folder holds nothing but the shortcut, so index 0 is the link. The flag decides whether
  // the link or its target comes back, and the last lines show the same for Child.
  Imp followed(links->Item(0, kResolveAliases));
  EXPECT_EQ(Text(followed->Name()), "target.txt");
  Imp kept(links->Item(0, 0));
  EXPECT_EQ(Text(kept->Name()), "to-target.lnk");
  Imp child(links->Child(U8("to-target.lnk"), kResolveAliases));
  EXPECT_EQ(Text(child->Name()), "target.txt");
}

}  // namespace
