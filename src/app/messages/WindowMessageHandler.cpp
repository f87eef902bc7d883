#include "app/messages/WindowMessageHandler.h"

#include "app/messages/ModifierState.h"
#include "app/messages/WindowMessages.h"
#include "app/windows/WindowPane.h"
#include "app/messages/WindowProcedures.h"
#include "app/windows/WindowSeams.h"
#include "core/loader/StartupRegistration.h"

namespace {

WindowMessageState gState;

// Messages that any process on the desktop may send.
constexpr UINT kTrayCallbackMessage = 1139;
constexpr UINT kDestroyRequestMessage = 2146;

UINT gTaskbarCreated = 0;
StartupRegistration gTaskbarCreatedRegistration QV_STARTUP(TaskbarCreatedMessage)(
    [] { gTaskbarCreated = RegisterWindowMessageW(L"TaskbarCreated"); });

bool Dispatch(const WindowMessage& m) {
  switch (m.message) {
    case WM_DESTROY: return OnDestroy(m);
    case WM_MOVE: return OnMove(m);
    case WM_SIZE: return OnSize(m);
    case WM_ACTIVATE: return OnActivate(m);
    case WM_MDIACTIVATE: return OnMdiActivate(m);
    case WM_PAINT: return OnPaint(m);
    case WM_CLOSE: return OnClose(m);
    case WM_QUERYENDSESSION: return OnQueryEndSession(m);
    case WM_ERASEBKGND: return OnEraseBackground(m);
    case WM_SHOWWINDOW: return OnShowWindow(m);
    case WM_SETTINGCHANGE: return OnSettingChange(m);
    case WM_ACTIVATEAPP: return OnActivateApp(m);
    case WM_SETCURSOR: return OnSetCursor(m);
    case WM_MOUSEACTIVATE: return OnMouseActivate(m);
    case WM_CONTEXTMENU: return OnContextMenu(m);
    case WM_DISPLAYCHANGE: return OnDisplayChange(m);
    case WM_NCMOUSEMOVE:
      if (m.pane) m.pane->MouseMove(-1, -1);
      return false;
    case WM_KEYUP: return OnKeyUp(m);
    case WM_CHAR: return OnChar(m);
    case WM_INITMENU: return OnMenuInit(m);
    case WM_UPDATEUISTATE: return OnUIStateUpdate(m);
    case WM_CTLCOLOREDIT: return OnEditColor(m);
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC: return OnControlColor(m);
    case WM_MOUSEMOVE: return OnMouseMove(m);
    case WM_MOUSELEAVE: return OnMouseLeave(m);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: return OnButtonDown(m);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: return OnButtonUp(m);
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: return OnWheel(m);
    case WM_SIZING: return OnSizing(m);
    case WM_ENTERSIZEMOVE: return OnEnterSizeMove(m);
    case WM_EXITSIZEMOVE: return OnExitSizeMove(m);
    case WM_IME_CHAR: return OnImeChar(m);
    case WM_QUERYNEWPALETTE: return OnQueryNewPalette(m);
    case WM_THEMECHANGED: return OnThemeChanged(m);
    case kTrayCallbackMessage: return OnTrayCallback(m);
    case kDestroyRequestMessage: return OnDestroyRequest(m);
    default: return false;
  }
}

}  // namespace

WindowMessageState& MessageState() { return gState; }

void SetSizeGate(bool open) { gState.sizeGate = open; }
bool SizeGateOpen() { return gState.sizeGate; }

UINT TaskbarCreatedMessage() { return gTaskbarCreated; }

bool HandleWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT* result) {
  WindowMessage m = {window, message, wParam, lParam, result, WindowPaneOfWindow(window),
                     MessageScreenPoint()};
  if (ReflectMessageToControl(window, message, wParam, lParam, result)) return true;
  if (gTaskbarCreated && message == gTaskbarCreated) {
    ReaddAllTrayItems();
    return true;
  }
  return Dispatch(m);
}
