#pragma once
// The rest of the library raises through this header; Assert.h reports broken invariants.
#include <cstdint>

#include "core/Export.h"
#include "strings/classic/StringRecord.h"

// The one way library code raises the framework's exceptions. A raise does not
// jump: the caller returns its neutral value afterwards.
QV_EXPORT void RaiseNilObjectException();
QV_EXPORT void RaiseIllegalCastException();
QV_EXPORT void RaiseOutOfBoundsException();
// For the other exception classes, by the name of their native-data descriptor
// ("TypeMismatchException", "KeyNotFoundException", ...; ASCII case is
// ignored). The message (UTF-8) may be nil or empty for none.
void RaiseExceptionNamed(const char* className, int32_t errorNumber, const char* message);

// The most recent raise as tests see it: class name, number and message of
// the last exception object that RuntimeRaiseException was given.
struct RaisedException {
  uint32_t count;  // raises since the last clear
  char className[64];
  int32_t errorNumber;
  char message[512];
};
const RaisedException& LastRaisedException();
void ClearLastRaisedException();
// Raises since the process started; a caller of compiled code compares it
// before and after the call to tell whether the call raised.
uint32_t RaiseSerial();
// Called by the raise routine with every exception it raises.
void RecordLastRaised(const char* className, int32_t errorNumber, const MORVstring& message);
