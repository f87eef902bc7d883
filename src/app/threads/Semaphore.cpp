/*
 * Keeps a count of free units for each Semaphore object, between zero and a limit. Signal takes a
 * unit or queues the calling thread, and release hands a unit to the first waiter or puts it back.
 * The exports reach the data through a HeldSemaphore and do nothing further when it comes back
 * empty. Plain arithmetic is enough for the counts, because only the thread holding the baton runs
 * framework code.
 */
#include "app/threads/HeldLock.h"
#include "app/threads/LockObjects.h"
#include "core/objects/StaticDescriptors.h"

namespace {

constexpr char kIllegalCount[] = "Illegal initialCount for the Semaphore.";
constexpr char kTooManyReleases[] = "Called Semaphore.Release too many times.";

GlueDecl* SemaphoreDecl() {
  static GlueDecl* decl = FindGlueDeclNamed("Semaphore");
  return decl;
}

using HeldSemaphore = HeldLock<SemaphoreData>;

// A unit back; the first waiter, when there is one, takes it at once. False
// when that would pass the initial count (the count stays at it).
bool Release(SemaphoreData* data) {
  // With a limit of 2 and 2 available, a release fails; with 1 available it brings the count back
  // to 2.
  if (data->available >= data->limit) return false;
  if (data->waiters.Any())
    data->waiters.WakeFirst();
  else
    ++data->available;
  return true;
}

void Finalize(SemaphoreData* data) { data->waiters.Clear(); }

}  // namespace

const GlueOperations kSemaphoreOperations = LockDataOperations<SemaphoreData, Finalize>::kOperations;

QV_EXPORT void SemaphoreInitializer(RuntimeObject* semaphore) {
  HeldSemaphore data(semaphore, SemaphoreDecl());
  if (!data) return;
  // One unit until the constructor replaces both numbers: a count of 3 then gives limit 3 and
  // available 3.
  data->limit = data->available = 1;
  data->waiters.Clear();
}

QV_EXPORT void Semaphore_Constructor(RuntimeObject* semaphore, int32_t count) {
  HeldSemaphore data(semaphore, SemaphoreDecl());
  if (!data) return;
  // A rejected count leaves the limit and the free units as they were.
  if (count <= 0) {
    RaiseIllegalLocking(1, kIllegalCount);
    return;
  }
  data->limit = data->available = count;
}

QV_EXPORT void Semaphore_Signal(RuntimeObject* semaphore) {
  HeldSemaphore data(semaphore, SemaphoreDecl());
  if (!data) return;
  // Nothing is subtracted on the waiting path, because a hand-over never raises the count. With
  // limit 1, A holds the unit and B waits at 0; when A releases, the count stays 0 and B owns the
  // unit.
  if (data->available >= 1) {
    --data->available;
    return;
  }
  // The releaser hands its unit over; a killed waiter gives it back.
  if (data->waiters.Wait() && CurrentThreadKilled()) Release(data.get());
}

QV_EXPORT bool Semaphore_TrySignal(RuntimeObject* semaphore) {
  HeldSemaphore data(semaphore, SemaphoreDecl());
  // Never waits, so false covers both missing data and no free unit.
  if (!data || data->available < 1) return false;
  --data->available;
  return true;
}

QV_EXPORT void semaphore_release(RuntimeObject* semaphore) {
  HeldSemaphore data(semaphore, SemaphoreDecl());
  if (data && !Release(data.get())) RaiseIllegalLocking(0, kTooManyReleases);
}

QV_EXPORT void SemaphoreFinalizer(RuntimeObject* semaphore) {
  HeldSemaphore data(semaphore, SemaphoreDecl());
  if (data) Finalize(data.get());
}

namespace {

const StaticDescriptorRow kSemaphoreRows[] = {
    {22, "Semaphore", nullptr, sizeof(SemaphoreData), &kSemaphoreOperations},
};
QV_STATIC_DESCRIPTORS(gSemaphoreDescriptors, kSemaphoreRows);

}  // namespace
