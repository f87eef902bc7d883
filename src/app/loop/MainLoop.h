#pragma once
// Nested loops, modal windows and dialogs run the main loop through this header.
#include <windows.h>

#include <cstdint>

#include "core/Export.h"

// One iteration: at most one message taken and dispatched, then every polling
// duty of the library (hook, focus idle, pollables, serial ports, sockets,
// untimed periodic tasks, other threads) and the auto-quit check.
void MainLoopIteration();
// One round of a nested loop: on the main thread an iteration, which may
// block in GetMessageW only when `mayBlock`; on another thread the baton is
// handed on.
void NestedLoopRound(bool mayBlock);
// Waits at most 5 or 20 ms for input, then takes one message if there is one.
bool WaitForMessages(MSG* message);
// Until the quit flag is set, then closes the open windows.
void RunMainLoop();

// One hook called after every iteration's message, with the iteration's
// message record (meaningful only when a message was taken); the last one
// installed wins and nil removes it.
using MainLoopHook = void (*)(MSG* message);
MainLoopHook AddMainLoopHook(MainLoopHook hook);

// While cleared, an iteration never blocks in GetMessageW.
void SetBlockingAllowed(bool allowed);
// True while a contextual (secondary) mouse click is being handled.
bool ContextualClick();
void SetContextualClick(bool contextual);

QV_EXPORT void RuntimeDoEvents(int32_t ignored, int32_t milliseconds);
