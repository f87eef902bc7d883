#include "core/ExceptionDispatch.h"

// No compiled frames are searched yet, so every raise reaches the unhandled
// hook; the unwinder for compiled code takes this place.
bool DispatchException(RuntimeObject*) { return false; }
