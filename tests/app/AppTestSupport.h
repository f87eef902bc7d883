#pragma once
#include <windows.h>

#include "core/timers/WinTimer.h"

// The hidden timer window that MainExport makes, made once for the tests.
inline HWND TestTimerWindow() { return CreateTimerWindow(GetModuleHandleW(nullptr)); }

// Dispatches this thread's messages until `done` holds or `limit`
// milliseconds have passed; gives `done` once more at the end.
template <typename Done>
bool PumpUntil(Done done, DWORD limit = 5000) {
  DWORD start = GetTickCount();
  while (!done() && GetTickCount() - start < limit) {
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
  }
  return done();
}

// Dispatches what is queued now, for `milliseconds`.
inline void PumpFor(DWORD milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}
