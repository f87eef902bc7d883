/*
 * Keeps one periodic task for all pollers and counts its users; the task calls the work function
 * once one is set.
 */
#include "core/timers/PollTimer.h"

#include <new>

#include "core/timers/PeriodicTask.h"

namespace {

void (*gPollWork)() = nullptr;

class PollTimerTask : public PeriodicTask {
 public:
  PollTimerTask() : PeriodicTask(kPollTimerPeriod) {}
  void Fire() override {
    if (gPollWork) gPollWork();
  }
};

PollTimerTask* gPollTimer = nullptr;
int32_t gPollTimerUsers = 0;

}  // namespace

void SetPollTimerWork(void (*work)()) { gPollWork = work; }

void PollTimerAddUser() {
  ++gPollTimerUsers;
  if (!gPollTimer)
    gPollTimer = new (std::nothrow) PollTimerTask;
  else if (gPollTimerUsers == 1)
    gPollTimer->SetPeriod(kPollTimerPeriod);
}

void PollTimerRemoveUser() {
  --gPollTimerUsers;
  if (gPollTimer && gPollTimerUsers <= 0) gPollTimer->SetPeriod(kNeverDue);
}

PeriodicTask* PollTimer() { return gPollTimer; }
