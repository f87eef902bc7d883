#include <cstring>

#include "app/threads/HeldLock.h"
#include "app/threads/LockObjects.h"
#include "app/threads/Scheduler.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "core/objects/StaticDescriptors.h"
#include "files/items/TemporaryItems.h"
#include "strings/classic/StringDerivations.h"

namespace {

constexpr char kInvalidName[] =
    "Invalid Mutex name (contains path separators or exceeds maximum allowed length)";
constexpr char kNotOwner[] =
    "The thread which Signaled the Mutex must be the thread to Release the Mutex";
constexpr uint32_t kMaximumLockPath = 260;
// While another process holds the lock file, a waiting Lock tries again
// after this many milliseconds.
constexpr uint32_t kRetryMilliseconds = 10;

GlueDecl* MutexDecl() {
  static GlueDecl* decl = FindGlueDeclNamed("Mutex");
  return decl;
}

using HeldMutex = HeldLock<MutexData>;

// Names are checked before any path is made of them.
bool IsValidMutexName(FolderItemImp* folder, const MORVstring& utf8Name) {
  uint32_t length = utf8Name.ByteLength();
  if (length + StringToUtf8(folder->AbsolutePath()).ByteLength() > kMaximumLockPath) return false;
  if (utf8Name.EqualsCStringNoCase(".") || utf8Name.EqualsCStringNoCase("..")) return false;
  const uint8_t* bytes = utf8Name.DataPtr();
  for (uint32_t i = 0; i < length; ++i)
    if (bytes[i] && std::strchr("\\/\":~<>`", bytes[i])) return false;
  return true;
}

// Makes the file anew (or empties it). While another process holds it
// locked that fails; the item is kept all the same, and the open at lock
// time decides.
void CreateLockFile(FolderItemImp* item) {
  if (StreamMechanism* file = item->CreateAsFile(MORVstring("?", kEncodingASCII))) {
    file->Close();
    delete file;
  }
}

void CloseOpenLock(MutexData* data) {
  if (!data->openLock) return;
  data->openLock->Close();
  delete data->openLock;
  data->openLock = nullptr;
}

void Take(MutexData* data) {
  data->owner = CurrentThreadRecord();
  ++data->count;
}

// The lock file opened without sharing, and the mutex taken by this thread.
bool TakeLockFile(MutexData* data) {
  StreamMechanism* lock = data->lockFile ? OpenExclusiveCreating(data->lockFile) : nullptr;
  if (!lock) return false;
  data->openLock = lock;
  CurrentThreadRecord()->state &= ~ThreadRecord::kWaiting;
  Take(data);
  return true;
}

// Until another thread of this process unlocks (false when no unlock woke
// this thread) or, when none holds it, another process gives up the file.
bool WaitForUnlock(MutexData* data) {
  if (data->owner) {
    bool woken = data->waiters.Wait();
    // A woken waiter that was killed passes the wake on.
    if (woken && CurrentThreadKilled()) data->waiters.WakeFirst();
    return woken && !CurrentThreadKilled();
  }
  ThreadSleepCurrent(kRetryMilliseconds);
  return !CurrentThreadKilled();
}

void Finalize(MutexData* data) {
  if (data->lockFile) {
    CloseOpenLock(data);
    data->lockFile->Delete();
    delete data->lockFile;
    data->lockFile = nullptr;
  }
  data->waiters.Clear();
}

}  // namespace

const GlueOperations kMutexOperations = LockDataOperations<MutexData, Finalize>::kOperations;

QV_EXPORT void MutexInitializer(RuntimeObject* mutex) {
  HeldMutex data(mutex, MutexDecl());
  if (!data) return;
  data->count = 0;
  data->owner = nullptr;
  data->waiters.Clear();
}

QV_EXPORT void MutexContructor(RuntimeObject* mutex, StringRecord* name) {
  HeldMutex data(mutex, MutexDecl());
  if (!data) return;
  FolderItemImp* folder = TemporaryFolderImp();
  if (!QV_CHECK_TEXT(folder, "tempFolder")) return;
  MORVstring utf8 = StringToUtf8(MORVstring(name));
  bool valid = utf8.IsEmpty() || IsValidMutexName(folder, utf8);
  FolderItemImp* item = nullptr;
  if (valid) item = utf8.IsEmpty() ? NewTemporaryFileImp() : NewChildFolderItemImp(folder, utf8);
  delete folder;
  if (!valid) {
    RaiseExceptionNamed("UnsupportedFormatException", 0, kInvalidName);
    return;
  }
  if (!QV_CHECK_TEXT(item, "mutex.mLockFile")) return;
  CreateLockFile(item);
  delete data->lockFile;
  data->lockFile = item;
}

QV_EXPORT void MutexLock(RuntimeObject* mutex) {
  HeldMutex data(mutex, MutexDecl());
  if (!data) return;
  if (data->owner == CurrentThreadRecord()) {
    ++data->count;
    return;
  }
  // Without a lock file the mutex can never be locked; waiting would never end.
  if (!data->lockFile) return;
  while (!TakeLockFile(data.get()))
    if (!WaitForUnlock(data.get())) return;
}

QV_EXPORT bool MutexTryLock(RuntimeObject* mutex) {
  HeldMutex data(mutex, MutexDecl());
  if (!data) return false;
  if (data->owner == CurrentThreadRecord()) {
    Take(data.get());
    return true;
  }
  return !data->owner && TakeLockFile(data.get());
}

QV_EXPORT void MutexUnlock(RuntimeObject* mutex) {
  HeldMutex data(mutex, MutexDecl());
  if (!data) return;
  if (data->owner != CurrentThreadRecord()) {
    RaiseIllegalLocking(3, kNotOwner);
    return;
  }
  if (!QV_CHECK_TEXT(--data->count >= 0, "count >= 0")) data->count = 0;
  if (data->count > 0) return;
  CloseOpenLock(data.get());
  data->owner = nullptr;
  data->waiters.WakeFirst();
}

QV_EXPORT void MutexFinalizer(RuntimeObject* mutex) {
  HeldMutex data(mutex, MutexDecl());
  if (data) Finalize(data.get());
}

namespace {

const StaticDescriptorRow kMutexRows[] = {
    {23, "Mutex", nullptr, sizeof(MutexData), &kMutexOperations},
};
QV_STATIC_DESCRIPTORS(gMutexDescriptors, kMutexRows);

}  // namespace
