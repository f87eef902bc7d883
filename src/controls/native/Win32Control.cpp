#include "controls/native/Win32Control.h"

namespace {
constexpr char kInstanceProperty[] = "QVInstance";
}  // namespace

Win32Control::Win32Control(SubPane* parent, bool listInWindow, int32_t panelIndex,
                           const MORVstring& title, const char* windowClass, uint32_t style,
                           uint32_t exStyle, PackedPoint topLeft, PackedPoint bottomRight)
    : SubPane(parent, listInWindow, panelIndex, title, windowClass, style, exStyle, true, topLeft,
              bottomRight) {
  if (Window()) SetPropA(Window(), kInstanceProperty, this);
}

Win32Control::~Win32Control() {
  if (Window()) RemovePropA(Window(), kInstanceProperty);
}

Win32Control* ControlOfWindow(HWND window) {
  return window ? static_cast<Win32Control*>(GetPropA(window, kInstanceProperty)) : nullptr;
}
