#include "app/windows/ApplyAllPendingBounds.h"

// No window panes exist yet.
void ApplyAllPendingBounds() {}
