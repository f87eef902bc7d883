/*
 * Checks Mutex objects against the lock files they keep in the temporary folder, looking at those
 * files through plain Win32 calls. The tests build a mutex with NamedMutex, lock and unlock it
 * through the free functions, and then ask FileExists and OthersCanOpen what another process would
 * see. A second thread comes from TestThread and gets its turns when the main thread yields. The
 * fixture resets the main thread's priority before each test.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "app/threads/LockObjects.h"
#include "app/threads/Scheduler.h"
#include "app/threads/ThreadObject.h"
#include "app/threads/ThreadTestSupport.h"
#include "files/items/TemporaryItems.h"
#include "files/paths/WidePath.h"
#include "strings/classic/StringDerivations.h"

namespace {

// Tests append a file name straight to the result, so it has to end in a path separator.
std::string TemporaryFolderPath() {
  std::unique_ptr<FolderItemImp> folder(TemporaryFolderImp());
  MORVstring path = StringToUtf8(folder->AbsolutePath());
  return std::string(reinterpret_cast<const char*>(path.DataPtr()), path.ByteLength());
}

// A name of this test process, so that runs side by side never meet.
std::string UniqueName(const char* stem) { return stem + std::to_string(GetCurrentProcessId()); }

// A Mutex object made with the name (nil for none).
class NamedMutex : public TestLock {
 public:
  explicit NamedMutex(const std::string& name) : TestLock("Mutex") {
    MORVstring text(name.c_str(), kEncodingUTF8);
    MutexContructor(Get(), name.empty() ? nullptr : text.Record());
  }
};

// Asks for attributes instead of opening the file, so a lock held without sharing does not hide
// it.
bool FileExists(const std::string& path) {
  return GetFileAttributesW(WidePath(MORVstring(path.c_str(), kEncodingUTF8)).get()) != INVALID_FILE_ATTRIBUTES;
}

// Whether another opener that shares everything gets the file: not while a
// Mutex holds it.
bool OthersCanOpen(const std::string& path) {
  // OPEN_EXISTING creates nothing, so false means either held or missing.
  HANDLE file = CreateFileW(WidePath(MORVstring(path.c_str(), kEncodingUTF8)).get(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

class Mutexes : public testing::Test {
 protected:
  void SetUp() override {
    BindThreadClasses();
    SetThreadPriority(MainThreadRecord(), 5);
  }
};

TEST_F(Mutexes, NamesThatCouldLeaveTheTemporaryFolderAreRefused) {
  std::string folder = TemporaryFolderPath();
  // Folder and name together may take 260 bytes: with a folder of 40, a name of 220 is accepted
  // and one of 221 refused.
  size_t room = 260 - folder.size();
  struct Case {
    std::string name;
    bool valid;
  } cases[] = {
      {"a:b", false},  {"..", false},     {".", false},       {"a\\b", false}, {"a/b", false},
      {"q\"", false},  {"~x", false},     {"<x", false},      {"x>", false},   {"`x", false},
      {std::string(room + 1, 'n'), false}, {std::string(room, 'n'), true}, {UniqueName("plain-"), true},
  };
  for (const Case& c : cases) {
    // Taken before the constructor runs, so that a raise in this pass counts and one from an
    // earlier case does not.
    RaiseMark mark;
    NamedMutex mutex(c.name);
    if (c.valid) {
      EXPECT_FALSE(mark.Raised()) << c.name.size() << " " << c.name;
      EXPECT_TRUE(FileExists(folder + c.name)) << c.name;
      EXPECT_TRUE(MutexTryLock(mutex.Get())) << c.name;
      MutexUnlock(mutex.Get());
    } else {
      EXPECT_EQ(mark.ClassName(), "UnsupportedFormatException") << c.name;
      EXPECT_EQ(mark.ErrorNumber(), 0);
      EXPECT_EQ(mark.Message(),
                "Invalid Mutex name (contains path separators or exceeds maximum allowed length)");
      EXPECT_FALSE(MutexTryLock(mutex.Get())) << "no lock file: " << c.name;
    }
  }
}

TEST_F(Mutexes, TheLockFileIsHeldWithoutSharingExactlyWhileLocked) {
  std::string path = TemporaryFolderPath() + UniqueName("held-");
  {
    NamedMutex mutex(UniqueName("held-"));
    ASSERT_TRUE(FileExists(path));
    EXPECT_TRUE(OthersCanOpen(path));
    MutexLock(mutex.Get());
    EXPECT_FALSE(OthersCanOpen(path));
    // Lock and TryLock by the owner add up to two holds, so the file stays closed to others after
    // the first unlock and opens at the second.
    EXPECT_TRUE(MutexTryLock(mutex.Get())) << "the owner locks again";
    MutexUnlock(mutex.Get());
    EXPECT_FALSE(OthersCanOpen(path)) << "one unlock of two";
    MutexUnlock(mutex.Get());
    EXPECT_TRUE(OthersCanOpen(path));
  }
  EXPECT_FALSE(FileExists(path)) << "finalizing deletes the lock file";
}

// Two Mutex objects of one name hold the same lock file as two processes do.
TEST_F(Mutexes, SameNamedMutexesExcludeEachOtherThroughTheFile) {
  std::string name = UniqueName("shared-");
  NamedMutex first(name);
  MutexLock(first.Get());
  NamedMutex second(name);  // its file cannot be made while the first holds it
  EXPECT_FALSE(MutexTryLock(second.Get()));
  bool locked = false;
  TestThread waiter([&](RuntimeObject*) {
    MutexLock(second.Get());
    locked = true;
    MutexUnlock(second.Get());
  });
  threadRun(waiter.Get());
  YieldTurns(20);
  EXPECT_FALSE(locked) << "Lock waits while the other holds the file";
  MutexUnlock(first.Get());
  EXPECT_TRUE(YieldUntil([&] { return locked; }));
  // The waiter sets locked before it unlocks, so its end has to be awaited before TryLock can
  // count on a free mutex.
  EXPECT_TRUE(YieldUntil([&] { return ThreadGetState(waiter.Get()) == 4; }));
  EXPECT_TRUE(MutexTryLock(second.Get())) << "a mutex made while the other held the file locks";
  MutexUnlock(second.Get());
}

TEST_F(Mutexes, AMutexStillLocksAfterAnotherOfItsNameDeletedTheFile) {
  std::string name = UniqueName("deleted-");
  // kept is not locked here, so gone can use the same file and delete it when its block ends.
  NamedMutex kept(name);
  { NamedMutex gone(name); }
  EXPECT_FALSE(FileExists(TemporaryFolderPath() + name));
  MutexLock(kept.Get());
  EXPECT_FALSE(OthersCanOpen(TemporaryFolderPath() + name)) << "made again, held";
  MutexUnlock(kept.Get());
  EXPECT_TRUE(MutexTryLock(kept.Get()));
  MutexUnlock(kept.Get());
}

TEST_F(Mutexes, AnUnnamedMutexKeepsATemporaryFileOfItsOwn) {
  // One thread locks both, and a hold on one object gives no claim on the other, so a shared file
  // would make the second TryLock fail.
  NamedMutex a(""), b("");
  EXPECT_TRUE(MutexTryLock(a.Get()));
  EXPECT_TRUE(MutexTryLock(b.Get())) << "files of their own";
  MutexUnlock(a.Get());
  MutexUnlock(b.Get());
}

}  // namespace
