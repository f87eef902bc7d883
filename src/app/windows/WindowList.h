#pragma once
// The rest of the library asks which window is which, and which is in front, through this header.
#include <windows.h>

#include <cstdint>

class SubPane;
class WindowPane;

// Every window pane, newest first, linked through the panes themselves.
WindowPane* WindowPaneListHead();
void WindowPaneListPush(WindowPane* pane);
void WindowPaneListUnlink(WindowPane* pane);

// Windows of modal kind, newest first; a visible one blocks the others.
void ModalListPush(HWND window);
// Drops the record of a window that is going away, so that a later window
// given the same handle is not taken for a modal one.
void ModalListForget(HWND window);

// The listed pane whose native window is `window`; nil for nil.
WindowPane* WindowPaneForHandle(HWND window);
// The pane of the window or of its nearest listed ancestor.
WindowPane* WindowPaneForWindow(HWND window);
// The pane at the top of the parent chain when it is a window pane.
WindowPane* RootWindowPane(SubPane* pane);
// A visible modal-kind window anywhere in the Z order, else the foreground
// window or the first visible document window below it.
WindowPane* FrontWindowPane();
WindowPane* ForegroundWindowPane();
// The front window, or a floating window.
bool IsShortcutWindowActive(WindowPane* pane);
// The active window or, in MDI mode, the active document window.
bool IsWindowInFront(WindowPane* window);
// The window that should own a new dialog, or nil.
HWND DialogOwnerWindow();
bool IsBlockedByModal(HWND window);
void HideFloatingWindows();
// The 216-colour cube, made once.
HPALETTE ColorCubePalette();

// The listed framework windows in Z order, topmost first, until the callback
// answers false; true when every window was visited.
bool VisitWindowPanes(bool (*callback)(WindowPane* pane, void* data), void* data = nullptr);
