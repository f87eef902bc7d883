#pragma once
// The application and the panes read a MouseCursor's native cursor through this header.
#include <windows.h>

#include "core/objects/RuntimeObject.h"

class CursorHandle;

// The cursor object's native part, or null.
CursorHandle* MouseCursorNative(RuntimeObject* cursor);
// The cursor object's native cursor, or null.
HCURSOR MouseCursorHandle(RuntimeObject* cursor);
// The cursor set for the whole application over every pane, or null.
HCURSOR GlobalOverrideCursor();
