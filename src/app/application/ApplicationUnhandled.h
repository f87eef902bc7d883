#pragma once
#include "core/objects/RuntimeObject.h"

// The exception's class or one of its bases has that name (ASCII case ignored).
bool IsExceptionOfClass(RuntimeObject* exception, const char* className);
inline bool IsEndException(RuntimeObject* exception) {
  return IsExceptionOfClass(exception, "EndException");
}
inline bool IsThreadEndException(RuntimeObject* exception) {
  return IsExceptionOfClass(exception, "ThreadEndException");
}

// Offers an exception that nobody caught to the application's
// UnhandledException event: true when handled. A ThreadEndException counts as
// handled; an EndException is not offered.
bool TryApplicationUnhandledException(RuntimeObject* exception);
// True while the application's UnhandledException handler runs.
bool InsideUnhandledException();
