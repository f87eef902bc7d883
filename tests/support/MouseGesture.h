#pragma once
// Real mouse input for the tests that run alone: a mouse event at a screen
// point, and the press-move-release of a drag sent from another thread while
// the test's thread runs the drag loop.
#include <windows.h>

inline INPUT MouseInput(DWORD flags, POINT at = {}) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags;
  return input;
}

// The button goes down where the pointer is, the pointer moves from `from`
// to `to` in ten steps, then the button comes up there, or Escape is
// pressed first. Run is a thread procedure taking the gesture.
struct DragGesture {
  POINT from, to;
  bool escape;
  static DWORD WINAPI Run(void* context) {
    const DragGesture* self = static_cast<DragGesture*>(context);
    INPUT down = MouseInput(MOUSEEVENTF_LEFTDOWN);
    SendInput(1, &down, sizeof down);
    Sleep(400);
    for (int step = 1; step <= 10; ++step) {
      POINT at = {self->from.x + (self->to.x - self->from.x) * step / 10,
                  self->from.y + (self->to.y - self->from.y) * step / 10};
      INPUT move = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, at);
      SendInput(1, &move, sizeof move);
      Sleep(60);
    }
    Sleep(200);
    if (self->escape) {
      INPUT keys[2] = {};
      keys[0].type = keys[1].type = INPUT_KEYBOARD;
      keys[0].ki.wVk = keys[1].ki.wVk = VK_ESCAPE;
      keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
      SendInput(2, keys, sizeof(INPUT));
      Sleep(300);
    }
    INPUT up = MouseInput(MOUSEEVENTF_LEFTUP);
    SendInput(1, &up, sizeof up);
    return 0;
  }
};
