#include "app/windows/WindowSeams.h"

// No drop targets exist yet.
IDropTarget* NewWindowDropTarget(WindowPane*) { return nullptr; }
