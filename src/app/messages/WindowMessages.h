#pragma once
// The handlers of HandleWindowMessage, one file per kind of message.
#include <windows.h>

#include <cstdint>

class WindowPane;

struct WindowMessage {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT* result;
  WindowPane* pane;  // window word 0, nil during creation
  POINT screen;      // the message's screen position

  int32_t X() const { return static_cast<int16_t>(LOWORD(lParam)); }
  int32_t Y() const { return static_cast<int16_t>(HIWORD(lParam)); }
};

// The process-wide state of the handler; the zoom and size flags are shared
// by every window.
struct WindowMessageState {
  bool sizeGate = true;
  bool zoomed = false;
  bool sizeStateChanged = false;
  bool inSizeMove = false;
  bool resizedInSizeMove = false;
  int32_t verticalWheelRemainder = 0;
  int32_t horizontalWheelRemainder = 0;
  HBRUSH controlBrush = nullptr;
  WPARAM lastTrayIcon = 0;
  HWND leaveTracked = nullptr;  // the window that will hear WM_MOUSELEAVE
};
WindowMessageState& MessageState();
// The wheel message's delta added to its direction's remainder: the lines
// (vertical) or characters (horizontal) of the whole notches it now holds,
// which leave the remainder; 0 when the user's setting is 0.
int32_t TakeWheelAmount(UINT message, WPARAM wParam);

// Sizing.
bool OnMove(const WindowMessage& m);
bool OnSize(const WindowMessage& m);
bool OnSizing(const WindowMessage& m);
bool OnEnterSizeMove(const WindowMessage& m);
bool OnExitSizeMove(const WindowMessage& m);
// Input.
bool OnKeyUp(const WindowMessage& m);
bool OnChar(const WindowMessage& m);
bool OnImeChar(const WindowMessage& m);
bool OnMouseMove(const WindowMessage& m);
bool OnMouseLeave(const WindowMessage& m);
bool OnButtonDown(const WindowMessage& m);
bool OnButtonUp(const WindowMessage& m);
bool OnWheel(const WindowMessage& m);
bool OnContextMenu(const WindowMessage& m);
bool OnSetCursor(const WindowMessage& m);
bool OnMouseActivate(const WindowMessage& m);
// Window state and appearance.
bool OnDestroy(const WindowMessage& m);
bool OnActivate(const WindowMessage& m);
// An MDI child is activated through its client; its window's bar goes on the frame.
bool OnMdiActivate(const WindowMessage& m);
bool OnActivateApp(const WindowMessage& m);
bool OnPaint(const WindowMessage& m);
bool OnClose(const WindowMessage& m);
bool OnQueryEndSession(const WindowMessage& m);
bool OnEraseBackground(const WindowMessage& m);
bool OnShowWindow(const WindowMessage& m);
bool OnSettingChange(const WindowMessage& m);
bool OnDisplayChange(const WindowMessage& m);
bool OnEditColor(const WindowMessage& m);
bool OnControlColor(const WindowMessage& m);
bool OnQueryNewPalette(const WindowMessage& m);
bool OnMenuInit(const WindowMessage& m);
bool OnUIStateUpdate(const WindowMessage& m);
bool OnThemeChanged(const WindowMessage& m);
bool OnTrayCallback(const WindowMessage& m);
bool OnDestroyRequest(const WindowMessage& m);
