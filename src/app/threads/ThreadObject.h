#pragma once
// The Thread class's native data, its descriptor operations and its exports.
#include <cstddef>
#include <cstdint>

#include "app/threads/ThreadRecord.h"
#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

struct ThreadData {
  ThreadRecord* record;  // while the thread runs
  int32_t stackSize;     // bytes; 0 or less means the default
  int32_t priority;      // run-queue entries
  StringRecord* debugIdentifier;
};
static_assert(offsetof(ThreadData, record) == 0);
static_assert(offsetof(ThreadData, stackSize) == 4);
static_assert(offsetof(ThreadData, priority) == 8);
static_assert(offsetof(ThreadData, debugIdentifier) == 12);
static_assert(sizeof(ThreadData) == 16);

extern const GlueOperations kThreadOperations;

constexpr int32_t kDefaultThreadStackSize = 0x100000;
constexpr int32_t kDefaultThreadPriority = 5;

// The native data of a Thread object; null after the "obj" report for nil
// or an object of another class.
ThreadData* ThreadDataOf(RuntimeObject* thread);
// The size a thread's stack gets.
inline uint32_t EffectiveStackSize(int32_t size) {
  return static_cast<uint32_t>(size > 0 ? size : kDefaultThreadStackSize);
}
// Fires the thread's Run event when the program handles it.
void FireThreadRun(RuntimeObject* thread);

QV_EXPORT void ThreadInitializer(RuntimeObject* thread);
QV_EXPORT void threadRun(RuntimeObject* thread);
QV_EXPORT int32_t ThreadGetPriority(RuntimeObject* thread);
QV_EXPORT void ThreadSetPriority(RuntimeObject* thread, int32_t ignored, int32_t priority);
QV_EXPORT void ThreadSleep(RuntimeObject* thread, int32_t milliseconds, bool wakeEarly);
QV_EXPORT void ThreadSuspend(RuntimeObject* thread);
QV_EXPORT void ThreadResume(RuntimeObject* thread);
QV_EXPORT void ThreadKill(RuntimeObject* thread);
QV_EXPORT int32_t ThreadGetState(RuntimeObject* thread);
QV_EXPORT int32_t ThreadGetID(RuntimeObject* thread);
QV_EXPORT int32_t ThreadGetStackSize(RuntimeObject* thread);
QV_EXPORT void ThreadSetStackSize(RuntimeObject* thread, int32_t ignored, int32_t size);
QV_EXPORT StringRecord* ThreadGetDebugIdentifier(RuntimeObject* thread);
QV_EXPORT void ThreadSetDebugIdentifier(RuntimeObject* thread, StringRecord* identifier);
QV_EXPORT void RuntimeStackCheck();
QV_EXPORT RuntimeObject* MORVGetCurrentThread();
QV_EXPORT void YieldToNextThread();
