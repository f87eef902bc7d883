#pragma once
#include <cstdint>

// Work that runs at a period: from its own timer when it has one, and from the
// runs of due tasks that the main loop and plugins' yields make. Every task is
// on one process-wide list from construction to destruction.
class PeriodicTask {
 public:
  PeriodicTask(const PeriodicTask&) = delete;
  PeriodicTask& operator=(const PeriodicTask&) = delete;
  virtual ~PeriodicTask();
  virtual void Start();
  virtual void Stop();
  virtual void Fire() = 0;

  bool HasTimer() const { return timerId_ != 0; }
  uintptr_t TimerId() const { return timerId_; }
  // Fires when the period has passed since the last firing (1/60-s ticks).
  void FireIfDue(uint32_t now);
  void FireNow();

 protected:
  // Joins the list with a running timer of that period in milliseconds.
  explicit PeriodicTask(uint32_t periodMilliseconds);

 private:
  uintptr_t timerId_ = 0;
  uint32_t lastFiring_ = 0;
  uint32_t periodMilliseconds_;
};

// Ticks of 1/60 s since the system started.
uint32_t CurrentTick();
// Last to first; with onlyUntimed, tasks that have a timer of their own are
// left to it.
void FireDuePeriodicTasks(bool onlyUntimed);
// The thread that loaded the library runs the main loop.
bool OnMainThread();
