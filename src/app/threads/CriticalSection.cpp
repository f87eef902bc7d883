/*
 * Implements a re-entrant lock for threads that take turns under the scheduler; that turn-taking,
 * not atomics, protects count and owner. A free or already owned section is entered at once,
 * otherwise the thread queues. Leaving passes ownership straight to the first waiter, so a thread
 * that a release woke already owns the section and must not count itself again.
 */
#include "app/threads/HeldLock.h"
#include "app/threads/LockObjects.h"
#include "app/threads/Scheduler.h"
#include "core/exceptions/Assert.h"
#include "core/objects/StaticDescriptors.h"

namespace {

constexpr char kNotOwner[] =
    "The thread which Entered the CriticalSection must be the thread to Leave the CriticalSection";

GlueDecl* CriticalSectionDecl() {
  static GlueDecl* decl = FindGlueDeclNamed("CriticalSection");
  return decl;
}

using HeldSection = HeldLock<CriticalSectionData>;

bool FreeOrOwned(const CriticalSectionData* data) {
  return data->count <= 0 || data->owner == CurrentThreadRecord();
}

void Enter(CriticalSectionData* data) {
  data->owner = CurrentThreadRecord();
  ++data->count;
}

// The owner's last leave hands the section to the first waiter.
void Leave(CriticalSectionData* data) {
  if (!QV_CHECK_TEXT(--data->count >= 0, "count >= 0")) data->count = 0;
  if (data->count > 0) return;
  // Owner and count are set for the waiter before it is woken, because WakeFirst may switch to it
  // at once. If A has entered twice and B is queued, A's first leave gives count 1 and returns;
  // the second gives 0, and B then owns the section with count 1.
  data->owner = data->waiters.First();
  if (!data->owner) return;
  data->count = 1;
  data->waiters.WakeFirst();
}

// Runs from the finalizer and again when the native data is destroyed, so it must stay repeatable.
// The count is left alone; the initializer zeroes it itself.
void Finalize(CriticalSectionData* data) {
  data->owner = nullptr;
  data->waiters.Clear();
}

}  // namespace

const GlueOperations kCriticalSectionOperations =
    LockDataOperations<CriticalSectionData, Finalize>::kOperations;

QV_EXPORT void CriticalSectionInitializer(RuntimeObject* section) {
  HeldSection data(section, CriticalSectionDecl());
  if (!data) return;
  data->count = 0;
  Finalize(data.get());
}

QV_EXPORT void criticalsection_enter(RuntimeObject* section) {
  HeldSection data(section, CriticalSectionDecl());
  if (!data) return;
  if (FreeOrOwned(data.get())) {
    Enter(data.get());
    return;
  }
  // The leaver makes the woken thread the owner; a killed one leaves again.
  if (data->waiters.Wait() && CurrentThreadKilled()) Leave(data.get());
}

QV_EXPORT bool CriticalSection_TryEnter(RuntimeObject* section) {
  HeldSection data(section, CriticalSectionDecl());
  if (!data || !FreeOrOwned(data.get())) return false;
  Enter(data.get());
  return true;
}

QV_EXPORT void criticalsection_leave(RuntimeObject* section) {
  HeldSection data(section, CriticalSectionDecl());
  if (!data) return;
  // A free section has a null owner, so leaving one that nobody holds is refused here too.
  if (data->owner != CurrentThreadRecord()) {
    RaiseIllegalLocking(2, kNotOwner);
    return;
  }
  Leave(data.get());
}

QV_EXPORT void CriticalSectionFinalizer(RuntimeObject* section) {
  HeldSection data(section, CriticalSectionDecl());
  if (data) Finalize(data.get());
}

namespace {

const StaticDescriptorRow kCriticalSectionRows[] = {
    {24, "CriticalSection", nullptr, sizeof(CriticalSectionData), &kCriticalSectionOperations},
};
QV_STATIC_DESCRIPTORS(gCriticalSectionDescriptors, kCriticalSectionRows);

}  // namespace
