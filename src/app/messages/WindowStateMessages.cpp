/*
 * Turns window messages into calls on the pane, the application object and the tray icon actions.
 * A handler gets one WindowMessage, whose pane may be null, and returns a bool; where the sender
 * waits for a value, it is put in *m.result before returning true. What must outlive one message
 * sits in MessageState(): the leave-tracked window, the size gate, the brush lent to a control and
 * the last tray icon. A single tray click passes through here twice: OnTrayCallback starts a
 * timer, TrayClickTimerProc posts the confirmed click, and OnTrayCallback then fires the action.
 */
#include "app/AppState.h"
#include "app/application/ApplicationClass.h"
#include "app/application/QuitSequence.h"
#include "app/mdi/MdiFrame.h"
#include "app/menus/Win32MenuItemImp.h"
#include "app/screens/Screens.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowFields.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/messages/WindowMessageHandler.h"
#include "app/messages/WindowMessages.h"
#include "app/windows/WindowPane.h"
#include "app/windows/WindowSeams.h"
#include "controls/native/Win32Control.h"
#include "app/messages/WindowProcedures.h"

namespace {

// Tray actions: a confirmed single click, a right click, a double click.
constexpr int32_t kTrayClick = 100;
constexpr int32_t kTrayRightClick = 101;
constexpr int32_t kTrayDoubleClick = 102;
// Travels in lParam beside real mouse messages, so it must differ from the button messages that
// OnTrayCallback switches on.
constexpr LPARAM kTrayConfirmedClick = 1140;
constexpr UINT kTrayCallbackMessage = 1139;
constexpr UINT_PTR kTrayClickTimer = 1;

// The native menu of the view window's own MenuBar, or nil.
HMENU ViewWindowMenu(WindowPane* pane) {
  // The downcast depends on HasWindowObject() having said yes.
  RuntimeObject* window = pane->HasWindowObject() ? static_cast<RunViewWindowPane*>(pane)->WindowObject() : nullptr;
  Win32MenuItemImp* bar = window ? NativeImpOf(WindowFieldsOf(window)->menuBar) : nullptr;
  return bar ? bar->Menu() : nullptr;
}

bool FrontWindowIsModal() {
  WindowPane* front = FrontWindowPane();
  return front && front->IsModalKind();
}

// The control's own surroundings give its background colour.
bool ControlBackground(Win32Control* control, uint32_t* colorRef) {
  SubPane* parent = control->GetParent();
  if (parent && parent->GetBackgroundColor(colorRef)) return true;
  WindowPane* root = RootWindowPane(control);
  return root && root->GetBackgroundColor(colorRef);
}

}  // namespace

bool OnDestroy(const WindowMessage& m) {
  // Windows may reuse a handle once its window is gone, so the tracked one is forgotten here.
  if (MessageState().leaveTracked == m.window) MessageState().leaveTracked = nullptr;
  // Covers a window destroyed without its pane having been asked, as OnDestroyRequest can do; a
  // pane already closing is not asked again.
  if (m.pane && !m.pane->Closing()) m.pane->CloseRequested();
  return false;
}

bool OnActivate(const WindowMessage& m) {
  MessageState().sizeGate = true;
  if (m.pane) {
    // The low word is the activation state and the high word is nonzero for a minimized window.
    // With wParam 0x00010001 the window is activated while minimized, and the pane is told
    // nothing.
    if (LOWORD(m.wParam) == WA_INACTIVE)
      m.pane->Deactivate();
    else if (HIWORD(m.wParam) == 0)
      m.pane->Activate();
  }
  *m.result = 0;
  if (!m.pane || !m.pane->Closing()) UpdateMenuEnabling(FrontWindowIsModal(), nullptr);
  return true;
}

bool OnMdiActivate(const WindowMessage& m) {
  if (!m.pane) return false;
  // The window losing activation and the one gaining it get the same two handles, so each compares
  // them with its own to learn its role.
  if (reinterpret_cast<HWND>(m.lParam) == m.window) {
    m.pane->Activate();
    // A view without a menu of its own leaves the frame's present menu in place, and an unchanged
    // menu is not drawn again.
    if (HMENU bar = ViewWindowMenu(m.pane); bar && GetMenu(MDIFrameWindow()) != bar) {
      SetMenu(MDIFrameWindow(), bar);
      DrawMenuBar(MDIFrameWindow());
    }
  } else if (reinterpret_cast<HWND>(m.wParam) == m.window) {
    m.pane->Deactivate();
  }
  return false;
}

bool OnActivateApp(const WindowMessage& m) {
  if (m.wParam)
    FireAppActivate();
  else if (m.pane && !m.pane->Closing())
    FireAppDeactivate();
  return false;
}

bool OnPaint(const WindowMessage& m) {
  if (m.pane) m.pane->HandlePaint(0, m.pane->BandHeight());
  *m.result = 0;
  return true;
}

// The window is never destroyed from here: the pane decides.
bool OnClose(const WindowMessage& m) {
  if (m.pane) m.pane->CloseRequested();
  *m.result = 0;
  return true;
}

bool OnQueryEndSession(const WindowMessage& m) {
  // Zero refuses the end of the session, one agrees to it.
  if (!QuitSequence()) {
    *m.result = 0;
    return true;
  }
  if (RuntimeObject* app = ApplicationObject()) {
    FireAppEvent(app, AppEvent::Close);
    // The object is taken out of its global place before the reference is given up, so no later
    // lookup there finds a released object. The Close event comes first, while the application can
    // still be looked up.
    SetApplicationObject(nullptr);
    RuntimeUnlockObject(app);
  }
  *m.result = 1;
  return true;
}

bool OnEraseBackground(const WindowMessage& m) {
  WindowPane* pane = WindowPaneForHandle(m.window);
  if (!pane) return false;
  uint32_t colorRef;
  if (!pane->GetBackgroundColor(&colorRef)) colorRef = GetSysColor(COLOR_BTNFACE);
  HDC dc = reinterpret_cast<HDC>(m.wParam);
  // The window's own device context may still carry a paint's origin.
  POINT origin;
  // FillRect works in logical coordinates: with an origin of (0, 20) left in place, the fill would
  // start 20 pixels down and miss the top strip.
  SetViewportOrgEx(dc, 0, 0, &origin);
  RECT client;
  GetClientRect(m.window, &client);
  HBRUSH brush = CreateSolidBrush(colorRef);
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  *m.result = 1;
  return true;
}

bool OnShowWindow(const WindowMessage& m) {
  SendMessageW(m.window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  return false;
}

bool OnSettingChange(const WindowMessage& m) {
  if (m.wParam == SPI_SETWORKAREA || m.wParam == SPI_GETWORKAREA) RemoveCachedScreenInfo();
  return false;
}

bool OnDisplayChange(const WindowMessage&) {
  RemoveCachedScreenInfo();
  return false;
}

bool OnEditColor(const WindowMessage& m) {
  return AnswerTextEntryColor(reinterpret_cast<HWND>(m.lParam), reinterpret_cast<HDC>(m.wParam), m.result);
}

bool OnControlColor(const WindowMessage& m) {
  HWND child = reinterpret_cast<HWND>(m.lParam);
  if (WindowClassIs(child, "STATIC")) return false;
  Win32Control* control = ControlOfWindow(child);
  uint32_t colorRef;
  // colorRef holds a value only once ControlBackground has succeeded, so that test comes last and
  // failure leaves before the brush is made.
  if (!control || control->IsInsideTabPanel() || !ControlBackground(control, &colorRef)) return false;
  WindowMessageState& state = MessageState();
  // Windows does not free a brush returned for a colour message, and the control still paints with
  // it after this returns. It is therefore kept until the next request replaces it.
  if (state.controlBrush) DeleteObject(state.controlBrush);
  state.controlBrush = CreateSolidBrush(colorRef);
  *m.result = reinterpret_cast<LRESULT>(state.controlBrush);
  return true;
}

bool OnQueryNewPalette(const WindowMessage& m) {
  HDC dc = GetDC(m.window);
  SelectPalette(dc, ColorCubePalette(), FALSE);
  RealizePalette(dc);
  ReleaseDC(m.window, dc);
  return true;
}

bool OnMenuInit(const WindowMessage&) {
  UpdateMenuEnabling(FrontWindowIsModal(), nullptr);
  return false;
}

bool OnUIStateUpdate(const WindowMessage& m) {
  if (m.pane) m.pane->SettingsChanged(m.wParam);
  return false;
}

bool OnThemeChanged(const WindowMessage& m) {
  if (m.pane) m.pane->ThemeChanged();
  return false;
}

// A single click waits out the double-click time before it counts.
bool OnTrayCallback(const WindowMessage& m) {
  int32_t iconId = static_cast<int32_t>(m.wParam);
  switch (m.lParam) {
    case WM_LBUTTONDOWN:
      // The timer procedure is given no icon id, so the icon is remembered here. A click on
      // another icon before the time is up replaces both the id and the timer, and only the later
      // click counts.
      MessageState().lastTrayIcon = m.wParam;
      SetTimer(m.window, kTrayClickTimer, GetDoubleClickTime(), TrayClickTimerProc);
      break;
    case WM_LBUTTONDBLCLK:
      // The first press of a double click has already started the timer; stopping it keeps the
      // single-click action from following.
      KillTimer(m.window, kTrayClickTimer);
      FireTrayItemAction(iconId, kTrayDoubleClick);
      break;
    case WM_RBUTTONDOWN: FireTrayItemAction(iconId, kTrayRightClick); break;
    case kTrayConfirmedClick: FireTrayItemAction(iconId, kTrayClick); break;
    default: break;
  }
  return false;
}

void CALLBACK TrayClickTimerProc(HWND window, UINT, UINT_PTR timerId, DWORD) {
  // A Windows timer repeats until killed, and one click may be confirmed only once.
  KillTimer(window, timerId);
  PostMessageW(window, kTrayCallbackMessage, MessageState().lastTrayIcon, kTrayConfirmedClick);
}

// Only the exact parameters destroy: any process may send this message.
bool OnDestroyRequest(const WindowMessage& m) {
  if (m.wParam != 1 || m.lParam != 2) return false;
  DestroyWindow(m.window);
  return true;
}
