#include "app/windows/PaneCalls.h"

// No panes exist until the window layer lands: nothing is found, and no call
// can reach a pane.
SubPane* RootWindowPane(SubPane*) { return nullptr; }
SubPane* WindowPaneOfWindow(HWND) { return nullptr; }
POINT ScreenToWindowContentPoint(SubPane*, POINT screen) { return screen; }
void WindowPaneContentSize(SubPane*, int32_t* width, int32_t* height) { *width = *height = 0; }

void PaneMouseDrag(SubPane*, int32_t, int32_t) {}
void PaneMouseUp(SubPane*, int32_t, int32_t) {}
void PaneMouseMove(SubPane*, int32_t, int32_t) {}
void PaneMouseEntered(SubPane*) {}
void PaneMouseExited(SubPane*) {}

SubPane* PaneFocusOwner(SubPane* pane) { return pane; }
HWND PaneNativeWindow(SubPane*) { return nullptr; }
void PaneLostFocus(SubPane*) {}
void PaneGotFocus(SubPane*) {}
void PaneFocusIdle(SubPane*) {}
bool PaneAdjustCursor(SubPane*, int32_t, int32_t) { return false; }
