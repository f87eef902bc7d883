#pragma once
// The main loop, focus and capture reach panes through this header; the
// window layer forwards each call to the pane's operation of that name.
#include <windows.h>

#include <cstdint>

class SubPane;

// The window pane at the root of the pane's parent chain, or nil.
SubPane* RootWindowPane(SubPane* pane);
// The framework window pane whose native window this top-level window is, or nil.
SubPane* WindowPaneOfWindow(HWND window);
// A screen point in the content coordinates of the pane's window (client
// coordinates less the toolbar band).
POINT ScreenToWindowContentPoint(SubPane* pane, POINT screen);
// A window pane's content width and height.
void WindowPaneContentSize(SubPane* windowPane, int32_t* width, int32_t* height);

void PaneMouseDrag(SubPane* pane, int32_t x, int32_t y);
void PaneMouseUp(SubPane* pane, int32_t x, int32_t y);
void PaneMouseMove(SubPane* pane, int32_t x, int32_t y);
void PaneMouseEntered(SubPane* windowPane);
void PaneMouseExited(SubPane* windowPane);

// The pane that takes the focus for this one (GetOwner), or nil.
SubPane* PaneFocusOwner(SubPane* pane);
HWND PaneNativeWindow(SubPane* pane);
void PaneLostFocus(SubPane* pane);
void PaneGotFocus(SubPane* pane);
void PaneFocusIdle(SubPane* pane);
// True when the pane set the cursor for that point of its window's content.
bool PaneAdjustCursor(SubPane* pane, int32_t x, int32_t y);
