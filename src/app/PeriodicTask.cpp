#include "app/PeriodicTask.h"

#include <windows.h>

#include "core/containers/SimpleVector.h"

namespace {

SimpleVector<PeriodicTask*>& Tasks() {
  static SimpleVector<PeriodicTask*> tasks;
  return tasks;
}

const DWORD gMainThread = GetCurrentThreadId();

void CALLBACK TimerFired(HWND, UINT, UINT_PTR id, DWORD) {
  SimpleVector<PeriodicTask*>& tasks = Tasks();
  for (uint32_t i = 0; i < tasks.Count(); ++i)
    if (tasks[i]->TimerId() == id) {
      tasks[i]->FireNow();
      return;
    }
}

}  // namespace

PeriodicTask::PeriodicTask(uint32_t periodMilliseconds) : periodMilliseconds_(periodMilliseconds) {
  lastFiring_ = CurrentTick();
  Stop();
  Start();
  Tasks().Append(this);
}

PeriodicTask::~PeriodicTask() {
  Stop();
  SimpleVector<PeriodicTask*>& tasks = Tasks();
  for (uint32_t i = 0; i < tasks.Count(); ++i)
    if (tasks[i] == this) {
      tasks.RemoveAt(i);
      return;
    }
}

void PeriodicTask::Start() {
  if (!timerId_) timerId_ = SetTimer(nullptr, 0, periodMilliseconds_, TimerFired);
}

void PeriodicTask::Stop() {
  if (timerId_) KillTimer(nullptr, timerId_);
  timerId_ = 0;
}

void PeriodicTask::FireIfDue(uint32_t now) {
  uint32_t periodTicks = static_cast<uint32_t>(uint64_t{periodMilliseconds_} * 60 / 1000);
  if (now - lastFiring_ >= periodTicks) FireNow();
}

void PeriodicTask::FireNow() {
  lastFiring_ = CurrentTick();
  Fire();
}

uint32_t CurrentTick() { return static_cast<uint32_t>(GetTickCount64() * 60 / 1000); }

void FireDuePeriodicTasks(bool onlyUntimed) {
  SimpleVector<PeriodicTask*>& tasks = Tasks();
  uint32_t now = CurrentTick();
  // A task may remove itself while firing; the index then points past it.
  for (uint32_t i = tasks.Count(); i-- > 0;) {
    if (i >= tasks.Count()) continue;
    if (onlyUntimed && tasks[i]->HasTimer()) continue;
    tasks[i]->FireIfDue(now);
  }
}

bool OnMainThread() { return GetCurrentThreadId() == gMainThread; }
