#pragma once
// Sockets, serial ports and the application's pollable objects share one polling task through this header.
#include <cstdint>

#include "core/timers/PeriodicTask.h"

// The one 15 ms task that polls pollables, sockets and serial ports. Each
// user counts itself in and out; the task is made on first use and kept.
constexpr int32_t kPollTimerPeriod = 15;
constexpr int32_t kNeverDue = 0x7FFFFFFF;
void PollTimerAddUser();
void PollTimerRemoveUser();
PeriodicTask* PollTimer();
// What every run of the task does; the layer that knows every kind of
// pollable sets it once while the library loads.
void SetPollTimerWork(void (*work)());
