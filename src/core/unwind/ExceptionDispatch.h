#pragma once
// The rest of the library reaches the unwinder only through this header.
#include "core/objects/RuntimeObject.h"

// Looks for a handler of the exception in compiled code and arranges for the
// current chain of calls to return into it; false when none is found.
bool DispatchException(RuntimeObject* exception);
