#include "debugger/DebuggerLink.h"

namespace {
bool gLinkActive = false;
}  // namespace

// No debugger link is built yet: nothing makes it active but its setter.
bool DebuggerLinkActive() { return gLinkActive; }
void DebuggerSetLinkActive(bool active) { gLinkActive = active; }
bool DebuggerBreakPending() { return false; }
void DebuggerPollConnection() {}
void RuntimeDebuggerBreak() {}
void DebugBreakASAP() {}
