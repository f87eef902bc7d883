#pragma once
// Sockets, serial ports, the debugger link and the application's pollable
// objects are served through this header.
#include <cstdint>

#include "app/PeriodicTask.h"

struct RuntimeObject;

// A compiled object polled through the first method of its "_Pollable"
// interface; it holds one reference to the object.
class PollableWrapper {
 public:
  explicit PollableWrapper(RuntimeObject* object);
  virtual ~PollableWrapper();
  virtual void Poll();
  PollableWrapper(const PollableWrapper&) = delete;
  PollableWrapper& operator=(const PollableWrapper&) = delete;

  RuntimeObject* Object() const { return object_; }

 protected:
  // The library's own pollables, which override Poll.
  PollableWrapper() = default;

 private:
  RuntimeObject* object_ = nullptr;
  void (*method_)(RuntimeObject*) = nullptr;
};

void RegisterPollable(PollableWrapper* wrapper);
void UnregisterPollable(PollableWrapper* wrapper);
uint32_t PollableCount();
// Last to first; a wrapper removed while another polls is skipped.
void PollAllPollables();

// The one 15 ms task that polls pollables, sockets and serial ports. Each
// user counts itself in and out; the task is made on first use and kept.
constexpr int32_t kPollTimerPeriod = 15;
constexpr int32_t kNeverDue = 0x7FFFFFFF;
void PollTimerAddUser();
void PollTimerRemoveUser();
PeriodicTask* PollTimer();
