#include "controls/panels/NativeChildColor.h"

#include "controls/native/Win32Control.h"

bool AnswerNativeChildColor(Win32Control* parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message != WM_CTLCOLORBTN && message != WM_CTLCOLORSTATIC) return false;
  Win32Control* child = ControlOfWindow(reinterpret_cast<HWND>(lParam));
  HBRUSH brush = child && child != parent ? child->GetControlBrush(reinterpret_cast<HDC>(wParam)) : nullptr;
  if (!brush) return false;
  *result = reinterpret_cast<LRESULT>(brush);
  return true;
}
