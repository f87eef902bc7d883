#pragma once
// Windows hide and restore the menu bar and the taskbar through this header.

// Hides the menu bar of the active window (the MDI frame in MDI mode) and the
// taskbar; the content keeps its place. Nothing without such a window.
void HideMenuBar();
// Restores them; also done when the application ends while they are hidden.
void ShowMenuBar();
