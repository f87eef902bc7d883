#pragma once
// Sockets and serial ports count themselves in and out of the shared poll timer through this header.
#include <cstdint>

#include "app/PeriodicTask.h"

// The one 15 ms task that polls sockets and serial ports. Each user counts
// itself in and out; the task's timer runs while it has users.
constexpr int32_t kPollTimerPeriod = 15;
void PollTimerAddUser();
void PollTimerRemoveUser();
// Null until first used.
PeriodicTask* PollTimer();
