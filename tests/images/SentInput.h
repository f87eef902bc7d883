// Real input that a packed test program sends itself. The programs build
// without the Windows headers, so the record SendInput takes is laid out here
// once, checked against its sizes and offsets: a copy per program is how a
// key event's flags once landed in the wrong word of several programs.
// Each program's manifest lists the user32 functions it ends up calling.
#pragma once

#include <stddef.h>
#include <stdint.h>

extern "C" {
uint32_t __stdcall SendInput(uint32_t count, void* inputs, int32_t size);
int32_t __stdcall SetCursorPos(int32_t x, int32_t y);
int32_t __stdcall SetForegroundWindow(void* window);
int32_t __stdcall GetSystemMetrics(int32_t index);
int32_t __stdcall ClientToScreen(void* window, int32_t* point);
intptr_t __stdcall SendMessageTimeoutW(void* window, uint32_t message, uintptr_t wParam, intptr_t lParam,
                                       uint32_t flags, uint32_t timeout, uintptr_t* result);
}

namespace sent {

struct MouseEvent {
  int32_t dx;
  int32_t dy;
  uint32_t data;
  uint32_t flags;
  uint32_t time;
  uint32_t extraInfo;
};

struct KeyEvent {
  uint16_t virtualKey;
  uint16_t scan;
  uint32_t flags;
  uint32_t time;
  uint32_t extraInfo;
};

// The type, then the event; the union is as wide as the mouse event.
struct Input {
  uint32_t type;
  union {
    MouseEvent mouse;
    KeyEvent keyboard;
  };
};

static_assert(sizeof(MouseEvent) == 24 && sizeof(KeyEvent) == 16 && sizeof(Input) == 28);
static_assert(offsetof(Input, mouse.dx) == 4 && offsetof(Input, mouse.dy) == 8 && offsetof(Input, mouse.data) == 12 &&
              offsetof(Input, mouse.flags) == 16 && offsetof(Input, mouse.time) == 20 &&
              offsetof(Input, mouse.extraInfo) == 24);
static_assert(offsetof(Input, keyboard.virtualKey) == 4 && offsetof(Input, keyboard.scan) == 6 &&
              offsetof(Input, keyboard.flags) == 8 && offsetof(Input, keyboard.time) == 12 &&
              offsetof(Input, keyboard.extraInfo) == 16);

constexpr uint32_t kTypeMouse = 0, kTypeKeyboard = 1;
constexpr uint32_t kMouseMove = 0x1, kLeftDown = 0x2, kLeftUp = 0x4, kWheel = 0x800, kHorizontalWheel = 0x1000,
                   kAbsolute = 0x8000;
constexpr int32_t kWheelNotch = 120;
constexpr uint32_t kExtendedKey = 0x1, kKeyUp = 0x2;
constexpr uint16_t kVkTab = 0x09, kVkReturn = 0x0D, kVkAlt = 0x12, kVkEscape = 0x1B, kVkUp = 0x26, kVkDown = 0x28,
                   kVkLeftShift = 0xA0;
constexpr uint16_t kScanLeftShift = 0x2A;
constexpr int32_t kScreenWidth = 0, kScreenHeight = 1;  // GetSystemMetrics

struct Point {
  int32_t x;
  int32_t y;
};

inline Point ToScreen(void* window, int32_t x, int32_t y) {
  int32_t point[2] = {x, y};
  ClientToScreen(window, point);
  return {point[0], point[1]};
}

inline Input Mouse(uint32_t flags, int32_t dx = 0, int32_t dy = 0) {
  Input input = {};
  input.type = kTypeMouse;
  input.mouse.dx = dx;
  input.mouse.dy = dy;
  input.mouse.flags = flags;
  return input;
}

// A move to a point of the screen with the given button flags. The +1 makes
// the system's mapping back to pixels land on the point itself, not one before.
inline Input MouseAt(Point screen, uint32_t flags) {
  return Mouse(flags | kMouseMove | kAbsolute, screen.x * 65536 / GetSystemMetrics(kScreenWidth) + 1,
               screen.y * 65536 / GetSystemMetrics(kScreenHeight) + 1);
}

inline Input Key(uint16_t virtualKey, uint32_t flags = 0, uint16_t scan = 0) {
  Input input = {};
  input.type = kTypeKeyboard;
  input.keyboard.virtualKey = virtualKey;
  input.keyboard.scan = scan;
  input.keyboard.flags = flags;
  return input;
}

inline uint32_t Send(Input* inputs, uint32_t count) { return SendInput(count, inputs, sizeof(Input)); }
inline uint32_t Send(Input input) { return Send(&input, 1); }
template <size_t N>
uint32_t Send(Input (&inputs)[N]) {
  return Send(inputs, static_cast<uint32_t>(N));
}

// One click, or two in one send so that they make a double click, where the
// pointer is.
inline void Click(uint32_t clicks = 1) {
  Input inputs[4] = {Mouse(kLeftDown), Mouse(kLeftUp), Mouse(kLeftDown), Mouse(kLeftUp)};
  Send(inputs, clicks > 1 ? 4 : 2);
}

inline void PointAt(Point screen) { SetCursorPos(screen.x, screen.y); }

// Returns once the thread of the window, which another thread of the program
// drives, handled what came before: it answers a sent message when it looks
// at its queue, and a second one once it looked again.
inline void AwaitHandled(void* window) {
  for (int round = 0; round < 2; ++round) {
    uintptr_t answer = 0;
    SendMessageTimeoutW(window, 0 /* WM_NULL */, 0, 0, 0 /* SMTO_NORMAL */, 10000, &answer);
  }
}

inline void ClickAt(Point screen) {
  PointAt(screen);
  Click();
}

// A click whose events carry the point themselves.
inline void ClickAbsolute(Point screen) {
  Input inputs[2] = {MouseAt(screen, kLeftDown), MouseAt(screen, kLeftUp)};
  Send(inputs);
}

// Notches of the wheel where the pointer is: positive turns it away from the
// user (or, horizontally, to the right).
inline void TurnWheel(int32_t notches, bool horizontal = false) {
  Input input = Mouse(horizontal ? kHorizontalWheel : kWheel);
  input.mouse.data = static_cast<uint32_t>(notches * kWheelNotch);
  Send(input);
}

inline void TypeKey(uint16_t virtualKey, uint32_t flags = 0) {
  Input inputs[2] = {Key(virtualKey, flags), Key(virtualKey, flags | kKeyUp)};
  Send(inputs);
}

// Digits, capital letters and \r (Return) are their own key codes.
inline void TypeKeys(const char* keys) {
  for (const char* key = keys; *key; ++key) TypeKey(static_cast<uint8_t>(*key));
}

// A key with a modifier held, such as Alt+G, in one send.
inline void TypeWith(uint16_t modifier, uint16_t virtualKey) {
  Input inputs[4] = {Key(modifier), Key(virtualKey), Key(virtualKey, kKeyUp), Key(modifier, kKeyUp)};
  Send(inputs);
}

}  // namespace sent
