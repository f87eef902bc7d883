#pragma once
#include <windows.h>

#include "core/timers/WinTimer.h"
#include "support/Delivery.h"

// The hidden timer window that MainExport makes, made once for the tests.
inline HWND TestTimerWindow() { return CreateTimerWindow(GetModuleHandleW(nullptr)); }
