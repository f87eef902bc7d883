#include "app/mdi/MdiFrame.h"

#include "app/AppState.h"
#include "app/application/ApplicationClass.h"
#include "app/application/ApplicationFields.h"
#include "app/application/QuitSequence.h"
#include "app/mdi/MdiWindowFields.h"
#include "app/mdi/MdiWindowObject.h"
#include "app/menus/Win32MenuItemImp.h"
#include "app/messages/WindowMessageHandler.h"
#include "app/messages/WindowMessages.h"
#include "app/messages/WindowProcedures.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "app/windows/WindowSeams.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr UINT kFirstChildId = 10000;
constexpr int16_t kNoLimit = 32767;

HWND gFrame = nullptr;
HWND gClient = nullptr;

void RegisterMdiClass(const wchar_t* name, WNDPROC procedure, int extraBytes) {
  WNDCLASSW mdiClass = {};
  mdiClass.style = CS_CLASSDC | CS_PARENTDC;
  mdiClass.lpfnWndProc = procedure;
  mdiClass.cbWndExtra = extraBytes;
  mdiClass.hInstance = WindowInstance();
  mdiClass.hIcon = LoadIconA(WindowInstance(), MAKEINTRESOURCEA(kApplicationIcon));
  mdiClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  mdiClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  mdiClass.lpszClassName = name;
  RegisterClassW(&mdiClass);
}

RuntimeObject* MdiWindowObject() {
  RuntimeObject* app = ApplicationObject();
  return app ? AsApplication(app)->mdiWindow : nullptr;
}

HMENU ApplicationMenu() {
  RuntimeObject* app = ApplicationObject();
  Win32MenuItemImp* bar = app ? NativeImpOf(AsApplication(app)->menuBar) : nullptr;
  return bar ? bar->Menu() : nullptr;
}

void CreateClient(HWND frame) {
  CLIENTCREATESTRUCT client = {nullptr, kFirstChildId};
  gClient = CreateWindowExW(0, L"MDICLIENT", nullptr, 0x52300001, 0, 0, 0, 0, frame, nullptr, WindowInstance(),
                            &client);
}

// The system menu's commands fire their events before they happen.
void FireSystemCommand(WPARAM command) {
  RuntimeObject* mdi = MdiWindowObject();
  if (!mdi || !MdiWindowFieldsOf(mdi)->frame) return;
  switch (command & 0xFFF0) {
    case SC_MAXIMIZE: FireMdiWindowEvent(mdi, MdiWindowEvent::Maximize); break;
    case SC_RESTORE: FireMdiWindowEvent(mdi, MdiWindowEvent::Restore); break;
    case SC_MINIMIZE: FireMdiWindowEvent(mdi, MdiWindowEvent::Minimize); break;
    default: break;
  }
}

// A limit of 0 limits nothing, as a window's 0 does.
void ClampFrameSizingRect(RuntimeObject* mdi, WPARAM edge, RECT* drag) {
  const MdiWindowFields& f = *MdiWindowFieldsOf(mdi);
  RECT client;
  GetClientRect(gFrame, &client);
  MapWindowPoints(gFrame, nullptr, reinterpret_cast<POINT*>(&client), 2);
  DragFrame frame = {GetSystemMetrics(SM_CXSIZEFRAME), GetSystemMetrics(SM_CYSIZEFRAME), GetSystemMetrics(SM_CYCAPTION),
                     GetMenu(gFrame) ? GetSystemMetrics(SM_CYMENU) : 0};
  DragLimits limits = {f.minWidth, f.maxWidth ? f.maxWidth : kNoLimit, f.minHeight,
                       f.maxHeight ? f.maxHeight : kNoLimit};
  ClampDragRect(edge, drag, client, frame, limits);
}

// Answers true with *result when the message ends here.
bool HandleFrameMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  RuntimeObject* mdi = MdiWindowObject();
  // Handlers that need no pane answer for the frame as for a top-level window.
  WindowMessage m = {gFrame, message, wParam, lParam, result, nullptr, {}};
  switch (message) {
    case WM_MOVE:
      if (mdi) MDIFrameMoved(mdi);
      return false;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) HideFloatingWindows();
      if (mdi) MDIFrameResized(mdi);
      return false;
    case WM_CLOSE:
      if (!QuitSequence()) return *result = 0, true;
      SetQuitRequested(true);
      return false;
    case WM_QUERYENDSESSION: return OnQueryEndSession(m);
    case WM_SETTINGCHANGE: return OnSettingChange(m);
    case WM_DISPLAYCHANGE: return OnDisplayChange(m);
    case WM_ACTIVATEAPP:
      SetSizeGate(true);
      if (wParam)
        FireAppActivate();
      else
        FireAppDeactivate();
      return false;
    case WM_MOUSEACTIVATE: return OnMouseActivate(m);
    case WM_COMMAND:
      return MenuCommand(LOWORD(wParam)) && (*result = 0, true);
    case WM_SYSCOMMAND:
      FireSystemCommand(wParam);
      return false;
    case WM_INITMENU: return OnMenuInit(m);
    case WM_SIZING:
      if (mdi) ClampFrameSizingRect(mdi, wParam, reinterpret_cast<RECT*>(lParam));
      return false;
    default:
      return false;
  }
}

// The pane that asked for the child takes its window, which the client then activates.
void AdoptChild(HWND window, CREATESTRUCTW* creation) {
  auto* create = reinterpret_cast<MDICREATESTRUCTW*>(creation->lpCreateParams);
  auto* pane = reinterpret_cast<WindowPane*>(create->lParam);
  pane->AdoptMdiChildWindow(window);
  SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(static_cast<SubPane*>(pane)));
  PostMessageW(gClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
}

}  // namespace

HWND MDIFrameWindow() { return gFrame; }
HWND MDIClientWindow() { return gClient; }

void CreateMDIFrameWindow(int32_t width, int32_t height, const MORVstring& caption) {
  SetMdiActive(true);
  RegisterMdiClass(L"QV_MDIFRAME", MDIFrameProcedure, 0);
  RegisterMdiClass(L"QV_MDICHILD", MDIChildProcedure, 4);
  gFrame = CreateWindowExW(0, L"QV_MDIFRAME", WideOf(caption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                           CW_USEDEFAULT, CW_USEDEFAULT, width, height, nullptr, ApplicationMenu(), WindowInstance(),
                           nullptr);
}

LRESULT CALLBACK MDIFrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) CreateClient(window);
  LRESULT result = 0;
  if (window == gFrame && HandleFrameMessage(message, wParam, lParam, &result)) return result;
  return DefFrameProcW(window, gClient, message, wParam, lParam);
}

LRESULT CALLBACK MDIChildProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) AdoptChild(window, reinterpret_cast<CREATESTRUCTW*>(lParam));
  LRESULT result = message;
  if (HandleWindowMessage(window, message, wParam, lParam, &result)) return result;
  return DefMDIChildProcW(window, message, wParam, lParam);
}

HWND CreateMDIChildWindow(DWORD style, int32_t width, int32_t height, const MORVstring& title, WindowPane* pane) {
  return CreateMDIWindowW(L"QV_MDICHILD", WideOf(title).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT, width, height,
                          gClient, WindowInstance(), reinterpret_cast<LPARAM>(pane));
}

bool TranslateMDIAccelerators(MSG* message) { return MdiActive() && TranslateMDISysAccel(gClient, message); }

void ShowMDIFrameIfWanted(RuntimeObject* mdiWindow) {
  MdiWindowFields* fields = MdiWindowFieldsOf(mdiWindow);
  if (gFrame && fields && fields->visible && !IsWindowVisible(gFrame)) ShowWindow(gFrame, SW_SHOW);
}

void InstallMDIMenuBar(RuntimeObject* menuBar) {
  Win32MenuItemImp* imp = NativeImpOf(menuBar);
  if (imp) imp->SetWindow(gFrame);
  SetMenu(gFrame, imp ? imp->Menu() : nullptr);
  DrawMenuBar(gFrame);
}
