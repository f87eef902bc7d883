#include "files/objects/FolderItemTestSupport.h"

#include <algorithm>
#include <cstdlib>

#include "files/items/FolderItemFactories.h"
#include "files/objects/FolderItemExports.h"
#include "files/places/PlaceExports.h"
#include "files/places/TrashFolderItemImp.h"

namespace {

using Imp = std::unique_ptr<FolderItemImp>;

// The Recycle Bin of the Wine session: the XDG trash under the build folder.
class RecycleBin : public FolderItemTest {
 protected:
  void SetUp() override {
    FolderItemTest::SetUp();
    if (!std::getenv("QV_TEST_SESSION_TRASH")) GTEST_SKIP() << "runs under the session trash's lock";
    wchar_t data[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"XDG_DATA_HOME", data, MAX_PATH))
      GTEST_SKIP() << "the Wine session keeps its trash under XDG_DATA_HOME; run under tools/wine-session";
    trash_ = L"Z:" + std::wstring(data) + L"\\Trash";
    std::replace(trash_.begin(), trash_.end(), L'/', L'\\');
    bin_.reset(TrashFolderItemImp::Make());
  }
  void TearDown() override {
    for (const std::wstring& name : trashed_) {
      RemoveTree(trash_ + L"\\files\\" + name);
      RemoveTree(trash_ + L"\\info\\" + name + L".trashinfo");
    }
  }
  // A new file of the test moved into the bin.
  void Trash(const std::wstring& name) {
    folder_.Write(name, "binned");
    Imp file(FolderItemImpFromPath(Utf8Text(folder_.Utf8(name))));
    ASSERT_TRUE(file->MoveToTrash());
    trashed_.push_back(name);
  }
  static std::wstring Unique(const std::wstring& stem) {
    return stem + L"-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
  }

  std::wstring trash_;
  std::vector<std::wstring> trashed_;
  Imp bin_;
};

TEST_F(RecycleBin, IsAFolderUnderTheDesktopThatRefusesChanges) {
  EXPECT_TRUE(bin_->Exists());
  EXPECT_TRUE(bin_->IsDirectory());
  EXPECT_TRUE(bin_->IsTrash());
  EXPECT_EQ(BytesOf(bin_->Name()), "Recycle Bin");
  Imp desktop(NewSpecialFolderImp(1009));
  Imp parent(bin_->Parent());
  EXPECT_EQ(BytesOf(parent->AbsolutePath()), BytesOf(desktop->AbsolutePath()));
  EXPECT_EQ(BytesOf(bin_->AbsolutePath()), BytesOf(desktop->AbsolutePath()) + "Recycle Bin\\");

  folder_.Write(L"other.txt", "x");
  Imp other(FolderItemImpFromPath(Utf8Text(folder_.Utf8(L"other.txt"))));
  EXPECT_FALSE(bin_->Rename(Utf8Text("Bin")));
  EXPECT_FALSE(bin_->Delete());
  EXPECT_FALSE(bin_->CopyTo(other.get()));
  EXPECT_FALSE(bin_->MoveTo(other.get()));
  EXPECT_FALSE(bin_->CreateAsFolder());
  EXPECT_EQ(bin_->OpenForRead(1), nullptr);
  EXPECT_EQ(bin_->Clone(), nullptr);
  EXPECT_EQ(BytesOf(desktop->Name()), BytesOf(parent->Name()));

  ObjectRef item(GlobalTrashFolder());
  fileNameSetter(item.get(), 0, Utf8Text("Bin").Record());
  EXPECT_EQ(TextOf(fileNameGetter(item.get())), "Recycle Bin");
  EXPECT_EQ(folder_.Read(L"other.txt"), "x");
}

TEST_F(RecycleBin, EntriesAreFoundByNameAsTheShellSpellsThem) {
  std::wstring name = Unique(L"CaseName");
  Trash(name);
  std::wstring asked = name;
  std::transform(asked.begin(), asked.end(), asked.begin(), towlower);
  Imp entry(bin_->Child(Utf8Text(Utf8Of(asked)), 0));
  ASSERT_TRUE(entry);
  EXPECT_EQ(BytesOf(entry->Name()), Utf8Of(name)) << "the shell's letter case";
  EXPECT_EQ(BytesOf(entry->AbsolutePath()), BytesOf(bin_->AbsolutePath()) + Utf8Of(name));
  EXPECT_EQ(entry->Count(), 0);
  EXPECT_EQ(entry->Item(0, 0), nullptr);

  std::wstring accented = Unique(L"Caf\u00e9");
  Trash(accented);
  Imp found(bin_->Child(Utf8Text(Utf8Of(accented)), 0));
  ASSERT_TRUE(found) << "names in any script";
  EXPECT_EQ(BytesOf(found->Name()), Utf8Of(accented));
  EXPECT_EQ(bin_->Child(Utf8Text("never-trashed.txt"), 0), nullptr);
}

TEST_F(RecycleBin, CountedAndListedByPosition) {
  Trash(Unique(L"first"));
  Trash(Unique(L"second"));
  int32_t count = bin_->Count();
  EXPECT_GE(count, 2);
  std::vector<std::string> listed;
  SimpleVector<FolderItemImp*> items;
  bin_->AllItems(&items, 0);
  // An earlier run may have left a record whose file is gone: it is counted
  // but has no item.
  int32_t without = 0;
  for (uint32_t i = 0; i < items.Count(); ++i) {
    if (!items[i]) {
      ++without;
      continue;
    }
    listed.push_back(BytesOf(items[i]->Name()));
    delete items[i];
  }
  EXPECT_EQ(int32_t(listed.size()) + without, count);
  for (const std::wstring& name : trashed_)
    EXPECT_NE(std::find(listed.begin(), listed.end(), Utf8Of(name)), listed.end()) << Utf8Of(name);
  EXPECT_EQ(bin_->Item(-1, 0), nullptr);
}

}  // namespace
