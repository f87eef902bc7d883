#pragma once
// The main loop's back-edge service and the System module ask the debugger link through this header.
#include "debugger/breaks/DebuggerBreaks.h"

// A debug build's link to the debugger: active from DebugRuntimeInit on,
// inactive in every other run.
bool DebuggerLinkActive();
// For DebugRuntimeInit (and tests).
void DebuggerSetLinkActive(bool active);
// A break was asked for and is taken at the next chance.
bool DebuggerBreakPending();
// One poll of the connection, when there is one.
void DebuggerPollConnection();
