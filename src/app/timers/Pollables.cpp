#include "app/timers/Pollables.h"

#include <new>

#include "net/PollSockets.h"
#include "net/WinSock.h"

namespace {

class PollTimerTask : public PeriodicTask {
 public:
  PollTimerTask() : PeriodicTask(kPollTimerPeriod) {}
  void Fire() override {
    if (SocketsReady()) PollSockets();
  }
};

PollTimerTask* gPollTimer = nullptr;
int32_t gPollTimerUsers = 0;

}  // namespace

// Made on first use and kept: without users its timer is stopped.
void PollTimerAddUser() {
  if (++gPollTimerUsers != 1) return;
  if (!gPollTimer)
    gPollTimer = new (std::nothrow) PollTimerTask;
  else
    gPollTimer->Start();
}

void PollTimerRemoveUser() {
  if (--gPollTimerUsers < 1 && gPollTimer) gPollTimer->Stop();
}

PeriodicTask* PollTimer() { return gPollTimer; }
