#pragma once
// The rest of the library reaches the unwinder only through this header.
#include "core/objects/RuntimeObject.h"

// Looks for a handler of the exception in compiled code and arranges for the
// current chain of calls to return into it; false when none is found.
bool DispatchException(RuntimeObject* exception);
// The frame that the last dispatch handed its exception to (the frame of the
// function whose handler runs), or null when it found no handler.
const void* LastHandOverFrame();
