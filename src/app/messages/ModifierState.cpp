#include "app/messages/ModifierState.h"

namespace {
uint16_t gModifierState = 0;
MouseDownMessage gMouseDown = {};
MouseMarks gMouseMarks;

bool KeyIsDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }
}  // namespace

uint16_t ModifierState() { return gModifierState; }
void SetModifierState(uint16_t modifiers) { gModifierState = modifiers; }
void UpdateModifierState() { gModifierState = CurrentModifierKeys(); }

uint16_t CurrentModifierKeys() {
  uint16_t modifiers = 0;
  if (KeyIsDown(VK_CONTROL)) modifiers |= kModifierControl;
  if (KeyIsDown(VK_SHIFT)) modifiers |= kModifierShift;
  if (KeyIsDown(VK_MENU)) modifiers |= kModifierAlt;
  if (KeyIsDown(VK_LWIN) || KeyIsDown(VK_RWIN)) modifiers |= kModifierWindows;
  return modifiers;
}

const MouseDownMessage& LastMouseDown() { return gMouseDown; }

void RecordMouseDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  POINT at = MessageScreenPoint();
  gMouseDown = {window, message, wParam, lParam, GetMessageTime(), at.x, at.y};
}

MouseMarks& Mouse() { return gMouseMarks; }

POINT MessageScreenPoint() {
  DWORD position = GetMessagePos();
  return POINT{static_cast<int16_t>(LOWORD(position)), static_cast<int16_t>(HIWORD(position))};
}

POINT WheelScreenPoint(UINT message, LPARAM lParam) {
  if (message == WM_MOUSEHWHEEL) return MessageScreenPoint();
  return POINT{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
}
