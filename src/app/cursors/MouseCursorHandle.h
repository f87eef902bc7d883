#pragma once
// The application and the panes read a MouseCursor's native cursor through this header.
#include <windows.h>

#include "core/objects/RuntimeObject.h"

// The cursor object's native cursor, or null.
HCURSOR MouseCursorHandle(RuntimeObject* cursor);
// The cursor set for the whole application over every pane, or null.
HCURSOR GlobalOverrideCursor();
