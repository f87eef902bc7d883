/*
 * Runs periodic tasks from two sides: a Windows timer's callback finds its task by the timer
 * record, and the main loop fires tasks whose period has passed. Both walk the shared list
 * backwards and check the index again, since Fire may remove tasks.
 */
#include "core/timers/PeriodicTask.h"

#include <windows.h>

#include "core/containers/SimpleVector.h"
#include "core/loader/StartupRegistration.h"
#include "core/timers/WinTimer.h"

namespace {

SimpleVector<PeriodicTask*> gTasks QV_STARTUP(PollableAndPeriodicLists){16};

void PeriodicTaskTimerCallback(WinTimerRecord* record, void*) {
  for (uint32_t i = gTasks.Count(); i-- > 0;)
    if (i < gTasks.Count() && gTasks[i]->Timer() == record) gTasks[i]->Fire();
}

bool IsDue(const PeriodicTask* task, int32_t now) {
  // The 64-bit sum keeps a huge period from wrapping: 100 + 0x7FFFFFFF would be negative in 32
  // bits.
  return int64_t{now} >= int64_t{task->LastFired()} + task->Period();
}

}  // namespace

PeriodicTask::PeriodicTask(int32_t period) : period_(period) {
  Start();
  gTasks.Append(this);
}

PeriodicTask::~PeriodicTask() {
  if (timer_) WinTimerCancel(timer_);
  for (uint32_t i = gTasks.Count(); i-- > 0;)
    if (gTasks[i] == this) {
      gTasks.RemoveAt(i);
      return;
    }
}

void PeriodicTask::Start() {
  Stop();
  // When no timer can be made this stays null, and the main loop fires the task instead.
  timer_ = WinTimerCreate(PeriodicTaskTimerCallback, static_cast<uint32_t>(period_), nullptr);
}

void PeriodicTask::Stop() {
  if (!timer_) return;
  WinTimerCancel(timer_);
  timer_ = nullptr;
}

// 1000 ms give 60 ticks.
int32_t CurrentTick() { return static_cast<int32_t>(static_cast<double>(GetTickCount()) * 0.06); }

void FireDuePeriodicTasks(bool onlyUntimed) {
  if (gTasks.Count() == 0 || (onlyUntimed && !AnyUntimedPeriodicTask())) return;
  int32_t now = CurrentTick();
  for (uint32_t i = gTasks.Count(); i-- > 0;) {
    if (i >= gTasks.Count()) continue;
    PeriodicTask* task = gTasks[i];
    if ((onlyUntimed && task->HasTimer()) || !IsDue(task, now)) continue;
    // Set before Fire, because the task may delete itself there.
    task->SetLastFired(CurrentTick());
    task->Fire();
  }
}

bool AnyUntimedPeriodicTask() {
  for (uint32_t i = gTasks.Count(); i-- > 0;)
    if (!gTasks[i]->HasTimer()) return true;
  return false;
}

uint32_t PeriodicTaskCount() { return gTasks.Count(); }
