#pragma once
// The connection's dispatcher acts on the running program through this header.
#include "debugger/protocol/DebuggerTarget.h"

// The program's memory, values and threads, and the link's own state.
DebuggerTarget& TheRuntimeTarget();
