// A folder walked by index: an entry added, removed or renamed between two
// calls, by this process or by a second one, is seen at the next call while
// the walk reads one kept listing; a listing made within a clock step of the
// folder's last change is not kept, so a change in that step is seen too.
#include <algorithm>
#include <functional>
#include <vector>

#include "files/items/ItemTestSupport.h"
#include "support/CaseName.h"

namespace {

uint64_t FileTimeNow() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return uint64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime;
}

constexpr uint64_t kDay = 864000000000;  // in 100 ns units
uint64_t ADayLater() { return FileTimeNow() + kDay; }

// A file system whose folder times stood still at the clock's present.
uint64_t gFixedTime = 0;
uint64_t FixedNow() { return gFixedTime + 1; }
bool FixedTimes(uint64_t* written, uint64_t* changed) {
  *written = *changed = gFixedTime;
  return true;
}

// The folder's last write a day back, so that any change of its entries
// moves it however coarse the file system's clock.
void WrittenADayBack(const std::wstring& folder) {
  HANDLE handle = CreateFileW(folder.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  uint64_t back = FileTimeNow() - kDay;
  FILETIME written = {static_cast<DWORD>(back), static_cast<DWORD>(back >> 32)};
  EXPECT_TRUE(SetFileTime(handle, nullptr, nullptr, &written));
  CloseHandle(handle);
}

// Runs a command line through the system's command interpreter in a second
// process, in the folder given, and waits for it to end.
void InSecondProcess(const std::wstring& folder, const std::wstring& command) {
  std::wstring line = L"cmd.exe /c " + command;
  STARTUPINFOW startup = {sizeof startup};
  PROCESS_INFORMATION process = {};
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                             folder.c_str(), &startup, &process));
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

class FolderListing : public testing::Test {
 protected:
  void SetUp() override {
    ForgetFolderListings();
    for (const wchar_t* name : {L"a", L"b", L"c"}) folder_.Write(name, "x");
    WrittenADayBack(folder_.Path());
    walked_ = ItemAt(folder_.Utf8());
  }
  void TearDown() override {
    SetFolderListingClock(nullptr);
    ForgetFolderListings();
  }
  // Count, then every Item by index: the names, sorted.
  std::vector<std::string> Walk() {
    std::vector<std::string> names;
    int32_t count = walked_->Count();
    for (int32_t i = 0; i < count; ++i) {
      Imp item(walked_->Item(i, 0));
      names.push_back(item ? Text(item->Name()) : "(none)");
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  TestFolder folder_;
  Imp walked_;
};

struct ChangeCase {
  const char* name;
  std::function<void(const TestFolder& folder)> change;
  std::vector<std::string> after;
};

class FolderChanges : public FolderListing, public testing::WithParamInterface<ChangeCase> {};

// The clock runs a day ahead, so each listing is kept from its first call:
// only the folder's own times tell of the change, its last write a day old.
TEST_P(FolderChanges, AreSeenAtTheNextCallOfAWalkByIndex) {
  FolderListingClock ahead{ADayLater, nullptr};
  SetFolderListingClock(&ahead);
  ASSERT_EQ(walked_->Count(), 3);
  Imp first(walked_->Item(0, 0));
  ASSERT_NE(first, nullptr);
  GetParam().change(folder_);
  EXPECT_EQ(walked_->Count(), static_cast<int32_t>(GetParam().after.size()));
  EXPECT_EQ(Walk(), GetParam().after);
  EXPECT_EQ(walked_->Item(static_cast<int32_t>(GetParam().after.size()), 0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FolderChanges,
    testing::Values(
        ChangeCase{"added here", [](const TestFolder& f) { f.Write(L"d", "x"); }, {"a", "b", "c", "d"}},
        ChangeCase{"removed here", [](const TestFolder& f) { DeleteFileW(f.Path(L"b").c_str()); }, {"a", "c"}},
        ChangeCase{"renamed here",
                   [](const TestFolder& f) { MoveFileW(f.Path(L"b").c_str(), f.Path(L"e").c_str()); },
                   {"a", "c", "e"}},
        ChangeCase{"added by another process", [](const TestFolder& f) { InSecondProcess(f.Path(), L"mkdir d"); },
                   {"a", "b", "c", "d"}},
        ChangeCase{"removed by another process", [](const TestFolder& f) { InSecondProcess(f.Path(), L"del b"); },
                   {"a", "c"}},
        ChangeCase{"renamed by another process", [](const TestFolder& f) { InSecondProcess(f.Path(), L"ren b e"); },
                   {"a", "c", "e"}}),
    CaseName());

// Times that never move: a listing made a clock step after them is kept
// however the folder changes, one made within the step is not, nor one of
// times on whole seconds, whose clock may step further.
TEST_F(FolderListing, AListingWithinAClockStepOfTheFoldersTimesIsNotKept) {
  constexpr uint64_t kSecond = 10000000;
  gFixedTime = FileTimeNow() / kSecond * kSecond + 1234567;
  FolderListingClock sameStep{FixedNow, FixedTimes};
  SetFolderListingClock(&sameStep);
  EXPECT_EQ(walked_->Count(), 3);
  folder_.Write(L"d", "x");
  EXPECT_EQ(walked_->Count(), 4) << "a change in the same step of the clock";

  FolderListingClock later{ADayLater, FixedTimes};
  SetFolderListingClock(&later);
  EXPECT_EQ(walked_->Count(), 4);
  folder_.Write(L"e", "x");
  EXPECT_EQ(walked_->Count(), 4) << "kept: the walk reads one listing while the times stay";
  ForgetFolderListings();
  EXPECT_EQ(walked_->Count(), 5);

  gFixedTime -= 1234567;
  EXPECT_EQ(walked_->Count(), 5);
  folder_.Write(L"f", "x");
  EXPECT_EQ(walked_->Count(), 6) << "times on whole seconds";
}

// The walked folder itself can go: this process's own deletion drops the
// listing that holds it open.
TEST_F(FolderListing, AWalkedFolderCanBeDeletedAndMadeAgain) {
  folder_.MakeFolder(L"inner");
  folder_.Write(L"inner\\x", "x");
  Imp inner = ItemAt(folder_.Utf8(L"inner"));
  EXPECT_EQ(inner->Count(), 1);
  Imp file(inner->Item(0, 0));
  ASSERT_TRUE(file->Delete());
  EXPECT_EQ(inner->Count(), 0);
  EXPECT_TRUE(inner->Delete());
  EXPECT_FALSE(folder_.Exists(L"inner"));
  EXPECT_TRUE(inner->CreateAsFolder());
  EXPECT_EQ(inner->Count(), 0);
}

}  // namespace
