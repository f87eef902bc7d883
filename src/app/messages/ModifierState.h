#pragma once
// Key and mouse handlers share the modifier state and the last button-down message through this header.
#include <windows.h>

#include <cstdint>

// The modifier bits that key and mouse events carry.
enum ModifierBits : uint16_t {
  kModifierWindows = 0x100,
  kModifierShift = 0x200,
  kModifierAlt = 0x800,
  kModifierControl = 0x1000,
};

// The modifier word as last recomputed.
uint16_t ModifierState();
void SetModifierState(uint16_t modifiers);
// Recomputes the word from the keyboard.
void UpdateModifierState();
// The same bits, without storing them.
uint16_t CurrentModifierKeys();

// The last button-down message delivered to a pane or native control, with
// its time and screen position.
struct MouseDownMessage {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  LONG time;
  int32_t x;
  int32_t y;
};
const MouseDownMessage& LastMouseDown();
void RecordMouseDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Process-wide mouse marks: a button-down is being delivered from a pane
// window; a native control saw a contextual click; the wheel message a
// native control is processing in its own procedure (0 for none).
struct MouseMarks {
  bool inMouseDown = false;
  bool nativeContextual = false;
  UINT nativeWheel = 0;
};
MouseMarks& Mouse();

// The screen position of the message being handled, each half sign-extended.
POINT MessageScreenPoint();
// A wheel message's screen point: its lParam, except for the horizontal
// wheel, whose lParam Wine gives in the focused window's coordinates; the
// message's position is the same point on every system.
POINT WheelScreenPoint(UINT message, LPARAM lParam);
