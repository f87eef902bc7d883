#pragma once
// The main loop's back-edge service asks the debugger link through this header.

// A debug build's link to the debugger; inactive in every other run.
bool DebuggerLinkActive();
// For the link's start once it connects (and for tests).
void DebuggerSetLinkActive(bool active);
// A break was asked for and is taken at the next chance.
bool DebuggerBreakPending();
void DebuggerPollConnection();
// Stops until the debugger says to run or to step.
void RuntimeDebuggerBreak();
// Asks for a break at the next statement.
void DebugBreakASAP();
