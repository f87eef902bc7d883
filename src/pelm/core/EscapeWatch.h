#pragma once
#include "core/exceptions/Raise.h"
#include "core/unwind/ExceptionDispatch.h"

// Tells a library function that called compiled code directly whether an
// exception escaped that call: raised inside it and handed to a frame outside
// the function (or to none at all). The function then gives up at once, and
// the chain of calls returns into the handler. Made in the function itself.
class EscapeWatch {
 public:
  __attribute__((always_inline)) EscapeWatch()
      : serial_(RaiseSerial()), frame_(__builtin_frame_address(0)) {}
  bool Escaped() const {
    if (RaiseSerial() == serial_) return false;
    const void* handler = LastHandOverFrame();
    return !handler || handler >= frame_;
  }

 private:
  uint32_t serial_;
  const void* frame_;
};
