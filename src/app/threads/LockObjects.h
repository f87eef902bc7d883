#pragma once
// The native data of the Semaphore, CriticalSection and Mutex classes, their
// descriptor operations and their exports.
#include <cstdint>

#include "app/threads/LockWaiters.h"
#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

class FolderItemImp;
class StreamMechanism;

struct SemaphoreData {
  int32_t limit = 1;  // the initial count
  int32_t available = 1;
  LockWaiters waiters;
};

struct CriticalSectionData {
  int32_t count = 0;  // entries of the owner
  ThreadRecord* owner = nullptr;
  LockWaiters waiters;
};

// While the count is positive the owner holds the lock file open without
// sharing, which keeps other processes out.
struct MutexData {
  int32_t count = 0;
  ThreadRecord* owner = nullptr;
  LockWaiters waiters;
  FolderItemImp* lockFile = nullptr;    // owned
  StreamMechanism* openLock = nullptr;  // owned
};

extern const GlueOperations kSemaphoreOperations;
extern const GlueOperations kCriticalSectionOperations;
extern const GlueOperations kMutexOperations;

QV_EXPORT void SemaphoreInitializer(RuntimeObject* semaphore);
QV_EXPORT void Semaphore_Constructor(RuntimeObject* semaphore, int32_t count);
QV_EXPORT void Semaphore_Signal(RuntimeObject* semaphore);
QV_EXPORT bool Semaphore_TrySignal(RuntimeObject* semaphore);
QV_EXPORT void semaphore_release(RuntimeObject* semaphore);
QV_EXPORT void SemaphoreFinalizer(RuntimeObject* semaphore);

QV_EXPORT void CriticalSectionInitializer(RuntimeObject* section);
QV_EXPORT void criticalsection_enter(RuntimeObject* section);
QV_EXPORT bool CriticalSection_TryEnter(RuntimeObject* section);
QV_EXPORT void criticalsection_leave(RuntimeObject* section);
QV_EXPORT void CriticalSectionFinalizer(RuntimeObject* section);

QV_EXPORT void MutexInitializer(RuntimeObject* mutex);
QV_EXPORT void MutexContructor(RuntimeObject* mutex, StringRecord* name);
QV_EXPORT void MutexLock(RuntimeObject* mutex);
QV_EXPORT bool MutexTryLock(RuntimeObject* mutex);
QV_EXPORT void MutexUnlock(RuntimeObject* mutex);
QV_EXPORT void MutexFinalizer(RuntimeObject* mutex);
