#pragma once
// Menus, windows and the main loop end the application through this header.
#include <cstdint>

#include "core/Export.h"

// Asks the application's CancelClose and then every window; when none
// refuses, closes the windows and removes the tray icons. True when the
// application may quit.
bool QuitSequence();
// Runs the quit sequence and, when it agrees, ends the other threads, raises
// EndException (unless the application's UnhandledException handler is
// running) and sets the quit flag.
void QuitApplication();
// What follows an agreeing quit sequence in QuitApplication.
void EndApplication();

QV_EXPORT void QV_ApplicationQuit(int32_t status);
