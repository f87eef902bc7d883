#pragma once
// Long-running work off the main loop yields through this header.
#include "core/Export.h"

// At most once per tick: gives the other threads a turn and serves the
// debugger link.
QV_EXPORT void RuntimeBackgroundTask();
