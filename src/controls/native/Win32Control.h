#pragma once
// The window procedures reflect parent notifications to native controls through this header.
#include <windows.h>

#include <cstdint>

#include "controls/panes/SubPane.h"

// A pane whose window is a native Windows control. The window's "QVInstance"
// property leads back to it, so the notifications that Windows sends to the
// parent window can be handed to the control that caused them.
class Win32Control : public SubPane {
 public:
  Win32Control(SubPane* parent, bool listInWindow, int32_t panelIndex, const MORVstring& title,
               const char* windowClass, uint32_t style, uint32_t exStyle, PackedPoint topLeft,
               PackedPoint bottomRight);
  ~Win32Control() override;

  // True when handled.
  virtual bool OnCommand(uint16_t notifyCode, uint16_t id, LPARAM lParam) { return false; }
  virtual bool OnNotify(NMHDR* header, LRESULT* result) { return false; }
  virtual void OnHScroll(uint16_t code) {}
  virtual void OnVScroll(uint16_t code) {}
  virtual void OnDrawItem(DRAWITEMSTRUCT* item) {}
};

// The control of a native window, through its "QVInstance" property; nil
// for other windows.
Win32Control* ControlOfWindow(HWND window);
