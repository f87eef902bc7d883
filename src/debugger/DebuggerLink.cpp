/*
 * Holds the flag that says whether the debugger link is active, and forwards break queries and
 * polling to the break state and the connection.
 */
#include "debugger/DebuggerLink.h"

#include "debugger/breaks/DebuggerBreaks.h"
#include "debugger/transport/DebuggerConnection.h"
#include "debugger/transport/DebuggerSupport.h"

namespace {
bool gLinkActive = false;
}  // namespace

bool DebuggerLinkActive() { return gLinkActive; }
void DebuggerSetLinkActive(bool active) { gLinkActive = active; }
bool DebuggerBreakPending() { return BreakIsPending(); }

void DebuggerPollConnection() {
  if (DebuggerConnection* connection = DebugClientConnection()) connection->Poll();
}
