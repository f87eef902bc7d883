#pragma once
// Real mouse input for the tests that run alone: a mouse event at a screen
// point, and the press-move-release of a drag sent from another thread while
// the test's thread runs the drag loop, each step sent once that thread took
// the one before from its input.
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "support/Delivery.h"

inline INPUT MouseInput(DWORD flags, POINT at = {}) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags;
  return input;
}

// The input message a gesture waits for the drag loop's thread to take, and
// whether it did, noted by that thread's mouse and keyboard hooks. A key is
// noted as WM_KEYDOWN or WM_KEYUP with its key code for x. `loop` is a
// window of that thread: once a message sent to it returns, the thread has
// handled what it took and is back to take more; once a second one returns,
// a loop that follows the pointer between messages (the main loop's) has
// seen where it is.
struct AwaitedInput {
  HWND loop = nullptr;
  std::atomic<UINT> message{0}, alsoMessage{0};
  std::atomic<LONG> x{0}, y{0};
  std::atomic<bool> mouse{true}, taken{false};
  // Moves sent again because the pointer was put back before the loop took them.
  std::atomic<int> resent{0};
  // Every input message the thread took during the gesture, in turn, so a
  // failure tells input that went astray from a fault of the loop.
  std::string trace;

  static AwaitedInput& Now() {
    static AwaitedInput awaited;
    return awaited;
  }
  void Note(bool isMouse, UINT got, LONG atX, LONG atY) {
    Trace(isMouse, got, atX, atY);
    bool same = isMouse == mouse && (got == message || got == alsoMessage);
    // Absolute input lands within a pixel of the point asked for.
    if (same && std::abs(atX - x) <= 1 && (!isMouse || std::abs(atY - y) <= 1)) taken = true;
  }
  void Trace(bool isMouse, UINT got, LONG atX, LONG atY) {
    if (trace.size() > 4000) return;
    const char* name = !isMouse                     ? (got == WM_KEYDOWN ? "key down" : "key up")
                       : got == WM_MOUSEMOVE        ? "move"
                       : got == WM_LBUTTONDOWN      ? "down"
                       : got == WM_LBUTTONUP        ? "up"
                       : got == WM_LBUTTONDBLCLK    ? "double"
                                                    : nullptr;
    trace += (name ? std::string(name) : "message " + std::to_string(got)) + " " + std::to_string(atX) +
             (isMouse ? "," + std::to_string(atY) : "") + "; ";
  }
  static LRESULT CALLBACK MouseTaken(int code, WPARAM message, LPARAM data) {
    auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(data);
    if (code == HC_ACTION) Now().Note(true, static_cast<UINT>(message), mouse->pt.x, mouse->pt.y);
    return CallNextHookEx(nullptr, code, message, data);
  }
  static LRESULT CALLBACK KeyTaken(int code, WPARAM key, LPARAM flags) {
    if (code == HC_ACTION) Now().Note(false, (flags & 0x80000000) ? WM_KEYUP : WM_KEYDOWN, static_cast<LONG>(key), 0);
    return CallNextHookEx(nullptr, code, key, flags);
  }
};

// The button goes down where the pointer is, the pointer moves from `from`
// to `to` in ten steps, then the button comes up there, or Escape is
// pressed first.
//
// Wine moves the X pointer for every move sent, and the X server reports each
// such move back to the thread whose window is under it, which takes it as
// the pointer moving there. On a loaded machine that report can come after
// the next move was sent: the pointer goes back a step. So a move is sent
// again until the loop took it where it was sent, and the release carries
// the end point itself.
struct DragGesture {
  POINT from, to;
  bool escape;
  // After Perform: the input messages the loop's thread took, for a failure's
  // message.
  std::string taken = {};

  // Puts the pointer on `from` and runs the gesture from another thread while
  // this one delivers its messages through `deliver` (as DeliverUntil's),
  // until the gesture is over and `over` holds; then delivers what is left.
  template <typename Over, typename Deliver = bool (*)()>
  bool Perform(Over over, Deliver deliver = DeliverOne) {
    SetCursorPos(from.x, from.y);
    DeliverQueued();
    AwaitedInput::Now().trace.clear();
    AwaitedInput::Now().loop = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    HHOOK mouse = SetWindowsHookExW(WH_MOUSE, AwaitedInput::MouseTaken, nullptr, GetCurrentThreadId());
    HHOOK keys = SetWindowsHookExW(WH_KEYBOARD, AwaitedInput::KeyTaken, nullptr, GetCurrentThreadId());
    HANDLE thread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    bool ended = DeliverUntil([&] { return over() && WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; },
                              2 * kDeliveryLimit, deliver);
    WaitForSingleObject(thread, 2 * kDeliveryLimit);
    CloseHandle(thread);
    UnhookWindowsHookEx(keys);
    UnhookWindowsHookEx(mouse);
    DestroyWindow(AwaitedInput::Now().loop);
    DeliverQueued();
    taken = AwaitedInput::Now().trace;
    if (int resent = AwaitedInput::Now().resent.exchange(0))
      taken += "(" + std::to_string(resent) + " moves sent again: the pointer had been put back)";
    return ended;
  }
  bool Perform() {
    return Perform([] { return true; });
  }

 private:
  // Sends the input and waits until the drag loop's thread took its message
  // (or the wait's limit passed, when the loop takes input some other way)
  // and handled it. A move to where the pointer is makes no message; one
  // that the pointer was put back from before the loop took it is sent again.
  static void SendAndAwait(INPUT input, UINT message, POINT at, UINT alsoMessage = 0) {
    AwaitedInput& awaited = AwaitedInput::Now();
    awaited.taken = false;
    awaited.mouse = input.type == INPUT_MOUSE;
    awaited.message = message;
    awaited.alsoMessage = alsoMessage;
    awaited.x = at.x;
    awaited.y = at.y;
    bool move = message == WM_MOUSEMOVE;
    if (move && Near(Pointer(), at)) return;
    DWORD start = GetTickCount();
    for (;;) {
      SendInput(1, &input, sizeof input);
      // Wine lets a thread reuse the key state it last read for a moment, unless
      // another thread saw a key change: this one looks, so the loop that
      // follows the real button sees the new state at once.
      GetAsyncKeyState(input.type == INPUT_MOUSE ? VK_LBUTTON : input.ki.wVk);
      bool putBack = false;
      DeliverUntil([&] { return awaited.taken.load() || (putBack = move && !Near(Pointer(), at)); });
      if (!putBack || GetTickCount() - start >= kDeliveryLimit) break;
      ++awaited.resent;
    }
    for (int round = 0; round < 2; ++round) {
      DWORD_PTR answer = 0;
      SendMessageTimeoutW(awaited.loop, WM_NULL, 0, 0, SMTO_NORMAL, kDeliveryLimit, &answer);
    }
  }
  static POINT Pointer() {
    POINT at = {};
    GetCursorPos(&at);
    return at;
  }
  // Absolute input lands within a pixel of the point asked for.
  static bool Near(POINT a, POINT b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }
  static DWORD WINAPI Run(void* context) {
    const DragGesture* self = static_cast<DragGesture*>(context);
    SendAndAwait(MouseInput(MOUSEEVENTF_LEFTDOWN), WM_LBUTTONDOWN, Pointer(), WM_LBUTTONDBLCLK);
    for (int step = 1; step <= 10; ++step) {
      POINT at = {self->from.x + (self->to.x - self->from.x) * step / 10,
                  self->from.y + (self->to.y - self->from.y) * step / 10};
      SendAndAwait(MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, at), WM_MOUSEMOVE, at);
    }
    if (self->escape) {
      INPUT key = {};
      key.type = INPUT_KEYBOARD;
      key.ki.wVk = VK_ESCAPE;
      SendAndAwait(key, WM_KEYDOWN, {VK_ESCAPE, 0});
      key.ki.dwFlags = KEYEVENTF_KEYUP;
      SendAndAwait(key, WM_KEYUP, {VK_ESCAPE, 0});
    }
    // Released at the end point, wherever a late report has put the pointer.
    SendAndAwait(MouseInput(MOUSEEVENTF_LEFTUP | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, self->to), WM_LBUTTONUP,
                 self->to);
    return 0;
  }
};
