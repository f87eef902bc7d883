#include "app/cursors/MouseCursorHandle.h"

// MouseCursor objects do not carry native cursors yet.
HCURSOR MouseCursorHandle(RuntimeObject*) { return nullptr; }
HCURSOR GlobalOverrideCursor() { return nullptr; }
