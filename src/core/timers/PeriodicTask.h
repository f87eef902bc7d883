#pragma once
// Every periodic activity of the library derives from this header's class.
#include <cstdint>

struct WinTimerRecord;

// Work that runs at a period on the main thread: from its Windows timer while
// it has one (period in milliseconds), else from the main loop's runs of due
// tasks (period in ticks of 1/60 s). Every task is on one process-wide list,
// in creation order, from construction to destruction; a task may delete
// itself from inside Fire.
class PeriodicTask {
 public:
  PeriodicTask(const PeriodicTask&) = delete;
  PeriodicTask& operator=(const PeriodicTask&) = delete;
  virtual ~PeriodicTask();
  // Stops, then runs a Windows timer of the period.
  virtual void Start();
  // Cancels the Windows timer: the main loop fires the task from then on.
  virtual void Stop();
  virtual void Fire() {}

  bool HasTimer() const { return timer_ != nullptr; }
  WinTimerRecord* Timer() const { return timer_; }
  int32_t Period() const { return period_; }
  // Read by the next Start and by the main loop's runs; a running Windows
  // timer keeps the period it was started with.
  void SetPeriod(int32_t period) { period_ = period; }
  int32_t LastFired() const { return last_; }
  void SetLastFired(int32_t tick) { last_ = tick; }

 protected:
  // Starts at once and joins the list.
  explicit PeriodicTask(int32_t period);

 private:
  WinTimerRecord* timer_ = nullptr;
  int32_t last_ = 0;
  int32_t period_;
};

// Ticks of 1/60 s since the system started (the millisecond count read as
// unsigned).
int32_t CurrentTick();
// Fires every due task, last to first: with onlyUntimed, only those without a
// Windows timer.
void FireDuePeriodicTasks(bool onlyUntimed);
bool AnyUntimedPeriodicTask();
uint32_t PeriodicTaskCount();
