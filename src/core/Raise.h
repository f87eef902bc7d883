#pragma once
#include <cstdint>

// The one way library code raises the framework's exceptions. A raise does not
// jump: the caller returns its neutral value afterwards.
void RaiseNilObjectException();
void RaiseIllegalCastException();
void RaiseOutOfBoundsException();
// For the other exception classes, named as compiled code knows them
// ("TypeMismatchException", "KeyNotFoundException", ...). The message may be
// nil or empty for none.
void RaiseExceptionNamed(const char* className, int32_t errorNumber, const char* message);

// The most recent raise, until exception objects carry it to compiled code.
struct RaisedException {
  uint32_t count;  // raises since the last clear
  char className[64];
  int32_t errorNumber;
  char message[512];
};
const RaisedException& LastRaisedException();
void ClearLastRaisedException();
