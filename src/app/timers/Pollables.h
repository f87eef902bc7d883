#pragma once
// The application's pollable objects and the debugger link are polled through this header.
#include <cstdint>

#include "core/timers/PollTimer.h"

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
