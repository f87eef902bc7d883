#include "app/loop/MouseTracking.h"

#include <windows.h>

#include "app/loop/Focus.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "graphics/port/ActivePort.h"

namespace {

HWND gWindowUnderMouse = nullptr;
POINT gLastCursor = {-1, -1};

bool ButtonDown(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }
bool ButtonTakenDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// The buttons are up, and the release went to another loop or window than
// the capture's. Wine lets a thread reuse the button state it last read for
// a moment, so right after a press its state can still read up; while the
// capture's window holds the capture the release comes to this thread, and
// the buttons this thread took down say whether it came.
bool ReleasedElsewhere(SubPane* capture) {
  if (ButtonDown(VK_LBUTTON) || ButtonDown(VK_RBUTTON)) return false;
  WindowPane* root = RootWindowPane(capture);
  bool holdsCapture = root && GetCapture() == root->Window();
  return !holdsCapture || (!ButtonTakenDown(VK_LBUTTON) && !ButtonTakenDown(VK_RBUTTON));
}

POINT CursorPoint() {
  POINT point = {};
  GetCursorPos(&point);
  return point;
}

// The screen point in the content coordinates of the pane's window.
POINT ContentPoint(SubPane* pane, POINT screen) {
  int32_t y = screen.y, x = screen.x;
  ScreenToWindowContentPoint(pane, &y, &x);
  return POINT{x, y};
}

void TrackCapture(SubPane* capture, POINT screen) {
  POINT content = ContentPoint(capture, screen);
  if (CapturePane() == capture && ReleasedElsewhere(capture)) {
    ReleaseMouseCapture();
    POINT up = ContentPoint(capture, CursorPoint());
    capture->MouseUp(up.x, up.y);
    return;
  }
  capture->MouseDrag(content.x, content.y);
}

void ForgetWindowUnderMouse() {
  HWND window = gWindowUnderMouse;
  gWindowUnderMouse = nullptr;
  if (WindowPane* pane = WindowPaneForHandle(window)) pane->MouseExited();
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

bool InsideContent(WindowPane* pane, POINT content) {
  return content.x >= 0 && content.x < pane->Width() && content.y >= 0 && content.y < pane->Height();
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
  WindowPane* pane = WindowPaneForHandle(window);
  if (!pane) return;
  SetCurrentPane(pane);
  POINT content = ContentPoint(pane, screen);
  if (!InsideContent(pane, content)) return;
  if (window != gWindowUnderMouse) {
    gWindowUnderMouse = window;
    pane->MouseEntered();
  }
  pane->MouseMove(content.x, content.y);
}
