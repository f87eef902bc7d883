#pragma once
// Window objects put their menu bars on their native windows through this header.
#include "core/objects/RuntimeObject.h"

class WindowPane;

// Binds the bar to the pane's window and shows it there (nil removes the
// window's menu); in MDI mode a child's bar goes on the frame instead. A
// window that gains its first bar grows by it, its new bounds applied at once
// when applyBounds is set.
void InstallWindowMenuBar(WindowPane* pane, RuntimeObject* menuBar, bool fullScreen, bool applyBounds);
