#include "app/loop/Focus.h"
#include "app/keyboard/KeyTranslation.h"
#include "app/cursors/PaneCursor.h"
#include "app/messages/ModifierState.h"
#include "app/windows/WindowList.h"
#include "app/messages/WindowMessages.h"
#include "app/windows/WindowPane.h"
#include "app/messages/WindowProcedures.h"

namespace {

constexpr int32_t kWheelNotch = WHEEL_DELTA;

// Lines per notch for the vertical wheel, characters for the horizontal one.
uint32_t WheelAmountPerNotch(bool vertical) {
  UINT amount = 0;
  SystemParametersInfoA(vertical ? SPI_GETWHEELSCROLLLINES : SPI_GETWHEELSCROLLCHARS, 0, &amount, 0);
  return amount;
}

}  // namespace

int32_t TakeWheelAmount(UINT message, WPARAM wParam) {
  bool vertical = message == WM_MOUSEWHEEL;
  uint32_t perNotch = WheelAmountPerNotch(vertical);
  if (!perNotch) return 0;
  WindowMessageState& state = MessageState();
  int32_t& remainder = vertical ? state.verticalWheelRemainder : state.horizontalWheelRemainder;
  remainder -= static_cast<int16_t>(HIWORD(wParam));
  int32_t notches = remainder / kWheelNotch;
  remainder -= notches * kWheelNotch;
  return notches * static_cast<int32_t>(perNotch);
}

bool OnKeyUp(const WindowMessage& m) {
  bool shifted = (ModifierState() & kModifierShift) != 0;
  int32_t key = VirtualKeyToKeyCode(static_cast<uint32_t>(m.wParam), shifted);
  if (key && m.pane) m.pane->KeyUp(key, static_cast<int32_t>(m.wParam), ModifierState());
  return false;
}

// Backspace and return keep their default handling.
bool OnChar(const WindowMessage& m) {
  uint32_t character = static_cast<uint32_t>(m.wParam);
  if (character == VK_BACK || character == VK_RETURN) return false;
  SubPane* focused = FocusedPane();
  bool handled = focused && focused != m.pane && OfferCharacter(focused, character);
  if (!handled) handled = m.pane && OfferCharacter(m.pane, character);
  if (handled) *m.result = 0;
  return handled;
}

bool OnImeChar(const WindowMessage& m) {
  SubPane* target = FocusedPane() ? FocusedPane() : m.pane;
  if (target) target->KeyDownUnicode(static_cast<uint32_t>(m.wParam), static_cast<int32_t>(m.lParam), 0);
  return false;
}

// Asks for WM_MOUSELEAVE once per entry of the mouse, not once per move:
// a request stays armed until the leave arrives.
bool OnMouseMove(const WindowMessage& m) {
  WindowMessageState& state = MessageState();
  if (state.leaveTracked == m.window) return false;
  TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, m.window, 0};
  if (TrackMouseEvent(&track)) state.leaveTracked = m.window;
  return false;
}

bool OnMouseLeave(const WindowMessage& m) {
  WindowMessageState& state = MessageState();
  if (state.leaveTracked == m.window) state.leaveTracked = nullptr;
  return false;
}

bool OnButtonDown(const WindowMessage& m) {
  if (!m.pane) return false;
  UpdateModifierState();
  Mouse().nativeContextual = false;
  int32_t y = m.Y() - m.pane->BandHeight();
  if (m.message == WM_LBUTTONDOWN)
    m.pane->MouseDown(m.X(), y, ModifierState());
  else
    m.pane->DispatchMouseDown(m.X(), y, ModifierState());
  *m.result = 0;
  return false;
}

bool OnButtonUp(const WindowMessage& m) {
  SubPane* capture = CapturePane();
  if (!capture) return false;
  ReleaseMouseCapture();
  if (WindowPane* root = RootWindowPane(capture)) capture->MouseUp(m.X(), m.Y() - root->BandHeight());
  return false;
}

// Turns wheel deltas into whole notches; what is left carries over to the
// next message.
bool OnWheel(const WindowMessage& m) {
  if (Mouse().nativeWheel == m.message || !m.pane) return false;
  bool vertical = m.message == WM_MOUSEWHEEL;
  int32_t amount = TakeWheelAmount(m.message, m.wParam);
  if (!amount) return false;
  POINT point = {m.screen.x, m.screen.y - m.pane->BandHeight()};
  ScreenToClient(m.pane->Window(), &point);
  if (point.x < 0 || point.y < 0 || point.x > m.pane->Width() || point.y > m.pane->Height())
    return false;
  bool handled = vertical ? m.pane->MouseWheel(point.x, point.y, 0, amount)
                          : m.pane->MouseWheel(point.x, point.y, amount, 0);
  if (handled) *m.result = 0;
  return handled;
}

// The menu key and Shift+F10 open the menu at the focused window's corner.
bool OnContextMenu(const WindowMessage& m) {
  if (!m.pane) return false;
  UpdateModifierState();
  Mouse().nativeContextual = false;
  POINT point = {m.X(), m.Y()};
  if (point.x == -1 && point.y == -1) {
    RECT focus;
    if (HWND focused = GetFocus(); focused && GetWindowRect(focused, &focus)) point = {focus.left, focus.top};
  }
  ScreenToClient(m.window, &point);
  m.pane->ShowContextualMenu(point.x, point.y - m.pane->BandHeight());
  return false;
}

bool OnSetCursor(const WindowMessage& m) {
  if (LOWORD(m.lParam) != HTCLIENT || !m.pane) return false;
  if (!SetCursorForPane(m.pane, IDC_ARROW, m.screen.y, m.screen.x))
    return false;
  *m.result = 1;
  return true;
}

bool OnMouseActivate(const WindowMessage& m) {
  if (!IsBlockedByModal(m.window)) return false;
  *m.result = MA_NOACTIVATEANDEAT;
  MessageBeep(0);
  return true;
}
