// The popup and combo box's mouse: presses, on the pane and on the children
// of an extended combo box, the wheel over the pane and its inner edit, and
// the cursor over an editable one.
#include "controls/lists/PopupComboPane.h"

#include <windowsx.h>

#include "app/cursors/PaneCursor.h"
#include "app/messages/ModifierState.h"
#include "app/messages/WindowMessages.h"
#include "app/panes/PaneHandlers.h"
#include "app/panes/PaneHold.h"
#include "app/windows/ViewDelegate.h"
#include "app/windows/WindowList.h"

namespace {

bool IsWheel(UINT message) { return message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL; }

bool IsEditField(HWND window) {
  wchar_t name[8] = {};
  return GetClassNameW(window, name, 8) && lstrcmpiW(name, L"Edit") == 0;
}

}  // namespace

bool PopupComboPane::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  return TakePress(x, y) || Win32Control::MouseDown(x, y, modifiers);
}

bool PopupComboPane::TakePress(int32_t x, int32_t y) {
  return IsEnabled() && AskMouseDownLocked(this, PopupHandler(PopupEvent::MouseDown), control_, x - Left(), y - Top());
}

void PopupComboPane::MouseUp(int32_t x, int32_t y) {
  CallMouseLocked(this, PopupHandler(PopupEvent::MouseUp), control_, x - Left(), y - Top());
}

LRESULT PopupComboPane::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PARENTNOTIFY: return OnParentNotify(wParam, lParam);
    case WM_SETCURSOR: return OnSetCursor(wParam, lParam);
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: {
      if (NativeWheelScope::Running(message)) return CallNative(message, wParam, lParam);
      if (PopupMouseWheel(message, wParam, lParam)) return 0;
      NativeWheelScope native(message);
      return CallNative(message, wParam, lParam);
    }
    default: return Win32Control::HandleMessage(message, wParam, lParam);
  }
}

// The child takes its press itself whatever the handler answers: only a
// press that the handler takes is kept from the pane's own handling.
LRESULT PopupComboPane::OnParentNotify(WPARAM wParam, LPARAM lParam) {
  UINT event = LOWORD(wParam);
  if ((event == WM_LBUTTONDOWN || event == WM_RBUTTONDOWN) &&
      TakePress(GET_X_LPARAM(lParam) + Left(), GET_Y_LPARAM(lParam) + Top()))
    return 0;
  return Win32Control::HandleMessage(WM_PARENTNOTIFY, wParam, lParam);
}

// The I-beam over the edit field, the arrow over the rest.
LRESULT PopupComboPane::OnSetCursor(WPARAM wParam, LPARAM lParam) {
  if (!editable_ || !IsWindowInFront(RootWindowPane(this)))
    return Win32Control::HandleMessage(WM_SETCURSOR, wParam, lParam);
  bool inEdit = LOWORD(lParam) == HTCLIENT && IsEditField(reinterpret_cast<HWND>(wParam));
  POINT point = MessageScreenPoint();
  return SetCursorForPane(this, inEdit ? IDC_IBEAM : IDC_ARROW, point.y, point.x);
}

// A handler that closes the window takes the message.
bool PopupComboPane::PopupMouseWheel(UINT message, WPARAM wParam, LPARAM lParam) {
  int32_t amount = TakeWheelAmount(message, wParam);
  if (!amount || !Delegate()) return false;
  POINT screen = WheelScreenPoint(message, lParam);
  int32_t y = screen.y, x = screen.x;
  ScreenToWindowContentPoint(this, &y, &x);
  x -= Left();
  y -= Top();
  bool vertical = message == WM_MOUSEWHEEL, handled = false;
  bool closed = ClosedAround(this, [&] {
    handled = vertical ? Delegate()->MouseWheel(x, y, 0, amount) : Delegate()->MouseWheel(x, y, amount, 0);
  });
  return closed || handled;
}

LRESULT PopupComboPane::EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsWheel(message)) return CallWindowProcW(editProcedure_, window, message, wParam, lParam);
  if (!NativeWheelScope::Running(message) && PopupMouseWheel(message, wParam, lParam)) return 0;
  NativeWheelScope native(message);
  return CallWindowProcW(editProcedure_, window, message, wParam, lParam);
}
