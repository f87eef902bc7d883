#include "app/loop/MouseTracking.h"

#include <windows.h>

#include "app/loop/Focus.h"
#include "app/windows/PaneCalls.h"

namespace {

HWND gWindowUnderMouse = nullptr;
POINT gLastCursor = {-1, -1};

bool ButtonDown(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

POINT CursorPoint() {
  POINT point = {};
  GetCursorPos(&point);
  return point;
}

void TrackCapture(SubPane* capture, POINT screen) {
  SubPane* root = RootWindowPane(capture);
  POINT content = root ? ScreenToWindowContentPoint(root, screen) : screen;
  if (CapturePane() == capture && !ButtonDown(VK_LBUTTON) && !ButtonDown(VK_RBUTTON)) {
    ReleaseMouseCapture();
    POINT up = ScreenToWindowContentPoint(capture, CursorPoint());
    PaneMouseUp(capture, up.x, up.y);
    return;
  }
  PaneMouseDrag(capture, content.x, content.y);
}

void ForgetWindowUnderMouse() {
  HWND window = gWindowUnderMouse;
  gWindowUnderMouse = nullptr;
  if (SubPane* pane = WindowPaneOfWindow(window)) PaneMouseExited(pane);
}

HWND TopLevelWindowAt(POINT screen) {
  HWND window = WindowFromPoint(screen);
  while (window && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) {
    HWND parent = GetParent(window);
    if (!parent) break;
    window = parent;
  }
  return window;
}

bool InsideContent(SubPane* pane, POINT content) {
  int32_t width, height;
  WindowPaneContentSize(pane, &width, &height);
  return content.x >= 0 && content.x < width && content.y >= 0 && content.y < height;
}

}  // namespace

void TrackMouse(int32_t x, int32_t y) {
  POINT screen = {x, y};
  if (SubPane* capture = CapturePane()) {
    TrackCapture(capture, screen);
    return;
  }
  if (screen.x == gLastCursor.x && screen.y == gLastCursor.y) return;
  gLastCursor = screen;
  HWND window = TopLevelWindowAt(screen);
  if (!window || window != gWindowUnderMouse) {
    if (gWindowUnderMouse) ForgetWindowUnderMouse();
    if (!window) return;
  }
  SubPane* pane = WindowPaneOfWindow(window);
  if (!pane) return;
  SetCurrentPane(pane);
  POINT content = ScreenToWindowContentPoint(pane, screen);
  if (!InsideContent(pane, content)) return;
  if (window != gWindowUnderMouse) {
    gWindowUnderMouse = window;
    PaneMouseEntered(pane);
  }
  PaneMouseMove(pane, content.x, content.y);
}
