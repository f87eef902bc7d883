#include "debugger/DebuggerLink.h"

// No debugger link is built yet: it is never active.
bool DebuggerLinkActive() { return false; }
bool DebuggerBreakPending() { return false; }
void DebuggerPollConnection() {}
void RuntimeDebuggerBreak() {}
void DebugBreakASAP() {}
