#include "app/loop/Focus.h"
#include "app/loop/MainLoop.h"
#include "app/keyboard/KeyTranslation.h"
#include "app/messages/ModifierState.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "app/messages/WindowProcedures.h"
#include "controls/native/Win32Control.h"

// What the pane window procedure does itself; each handler answers whether
// it took the message, with its result in *result.
namespace {

struct PaneMessage {
  SubPane* pane;
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT* result;

  int32_t X() const { return static_cast<int16_t>(LOWORD(lParam)); }
  int32_t Y() const { return static_cast<int16_t>(HIWORD(lParam)); }
};

bool IsShiftDown() { return (ModifierState() & kModifierShift) != 0; }

bool OnPaint(const PaneMessage& m) {
  if (!m.pane) return false;
  m.pane->HandlePaint(-m.pane->Left(), -m.pane->Top());
  *m.result = 0;
  return true;
}

bool OnEraseBackground(const PaneMessage& m) {
  if (!m.pane || m.pane->IsTransparent()) return false;
  *m.result = 1;
  return true;
}

bool OnKeyUp(const PaneMessage& m) {
  if (!m.pane) return false;
  int32_t key = VirtualKeyToKeyCode(static_cast<uint32_t>(m.wParam), IsShiftDown());
  if (!key || !m.pane->GetOwner()->KeyUp(key, static_cast<int32_t>(m.wParam), ModifierState()))
    return false;
  *m.result = 0;
  return true;
}

// Backspace and return go straight to the window's own key handling.
bool OnChar(const PaneMessage& m) {
  if (!m.pane) return false;
  uint32_t character = static_cast<uint32_t>(m.wParam);
  bool handled = character != VK_BACK && character != VK_RETURN && OfferCharacter(m.pane, character);
  if (!handled) {
    WindowPane* root = RootWindowPane(m.pane);
    handled = root && OfferCharacter(root, character);
  }
  if (handled) *m.result = 1;
  return handled;
}

bool IsRightButton(UINT message) {
  return message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK ||
         message == WM_NCRBUTTONDOWN || message == WM_NCRBUTTONDBLCLK;
}

bool IsNonClient(UINT message) { return message >= WM_NCLBUTTONDOWN && message <= WM_NCRBUTTONDBLCLK; }

bool OnButtonDown(const PaneMessage& m) {
  WindowPane* root = RootWindowPane(m.pane);
  if (!root) return false;
  uint16_t modifiers = MouseKeyModifiers(m.wParam);
  SetModifierState(modifiers);
  SetContextualClick(false);
  Mouse().inMouseDown = true;
  RecordMouseDown(m.window, m.message, m.wParam, m.lParam);
  Mouse().nativeContextual = false;
  int32_t x = m.X() + m.pane->Left(), y = m.Y() + m.pane->Top();
  if (IsNonClient(m.message)) {
    // A click on the pane's frame lands on the window content under it.
    POINT screen = MessageScreenPoint();
    y = screen.y;
    x = screen.x;
    ScreenToWindowContentPoint(root, &y, &x);
    modifiers = 0;
  }
  if (IsRightButton(m.message)) {
    if (!IsNonClient(m.message)) SetContextualClick(true);
    root->DispatchMouseDown(x, y, modifiers);
  } else {
    root->MouseDown(x, y, modifiers);
  }
  Mouse().inMouseDown = false;
  *m.result = 0;
  return true;
}

bool OnMouseMove(const PaneMessage& m) {
  if (WindowPane* root = RootWindowPane(m.pane)) root->MouseMove(m.X() + m.pane->Left(), m.Y() + m.pane->Top());
  *m.result = 0;
  return true;
}

bool OnButtonUp(const PaneMessage& m) {
  SubPane* capture = CapturePane();
  if (!capture) return false;
  ReleaseMouseCapture();
  capture->MouseUp(m.X() + capture->Left(), m.Y() + capture->Top());
  return false;
}

bool OnEditColor(const PaneMessage& m) {
  return AnswerTextEntryColor(reinterpret_cast<HWND>(m.lParam), reinterpret_cast<HDC>(m.wParam), m.result);
}

// The child control that asks chooses its brush from its surroundings.
bool OnControlColor(const PaneMessage& m) {
  Win32Control* control = ControlOfWindow(reinterpret_cast<HWND>(m.lParam));
  if (!m.pane || !control) return false;
  HBRUSH brush = control->GetControlBrush(reinterpret_cast<HDC>(m.wParam));
  if (!brush) return false;
  *m.result = reinterpret_cast<LRESULT>(brush);
  return true;
}

}  // namespace

bool HandlePaneMessage(SubPane* pane, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT* result) {
  PaneMessage m = {pane, window, message, wParam, lParam, result};
  switch (message) {
    case WM_PAINT: return OnPaint(m);
    case WM_ERASEBKGND: return OnEraseBackground(m);
    case WM_KEYUP: return OnKeyUp(m);
    case WM_CHAR: return OnChar(m);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK: return OnButtonDown(m);
    case WM_MOUSEMOVE: return OnMouseMove(m);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: return OnButtonUp(m);
    case WM_CTLCOLOREDIT: return OnEditColor(m);
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC: return OnControlColor(m);
    default: return false;
  }
}
