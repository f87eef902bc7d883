#include "app/menus/MenuBarHiding.h"

#include <windows.h>

#include "app/AppState.h"
#include "app/mdi/MdiFrame.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowFields.h"
#include "app/windows/WindowList.h"
#include "core/loader/ShutdownHook.h"

namespace {

// Restores the menu bar and the taskbar when destroyed, at the latest when
// the application ends.
class MenuRestoringHook : public ShutdownHook {
 public:
  ~MenuRestoringHook() override;
};

struct HidingState {
  bool hidden = false;
  MenuRestoringHook* hook = nullptr;
  HMENU savedMenu = nullptr;  // once saved, kept with its window
  HWND savedWindow = nullptr;
} gHiding;

HWND Taskbar() { return FindWindowW(L"SHELL_TRAYWND", nullptr); }

WindowFields* WindowObjectFieldsOf(HWND window) {
  WindowPane* pane = WindowPaneForHandle(window);
  RuntimeObject* object = pane && pane->HasWindowObject() ? static_cast<RunViewWindowPane*>(pane)->WindowObject() : nullptr;
  return object ? WindowFieldsOf(object) : nullptr;
}

HWND ActiveMdiChild() { return reinterpret_cast<HWND>(SendMessageW(MDIClientWindow(), WM_MDIGETACTIVE, 0, 0)); }

void MoveTo(HWND window, const RECT& rect) {
  MoveWindow(window, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

// A window that is not full screen loses the bar's height, so that its
// client area does not move.
void FixWindowAfterHiding(HWND target, bool hadMenu) {
  int32_t menuHeight = hadMenu ? GetSystemMetrics(SM_CYMENU) : 0;
  HWND fix = target;
  RECT rect;
  if (MdiActive()) {
    fix = ActiveMdiChild();
    GetWindowRect(fix, &rect);
    MapWindowPoints(nullptr, target, reinterpret_cast<POINT*>(&rect), 2);
    rect.bottom += menuHeight;
  } else {
    GetWindowRect(fix, &rect);
  }
  if (WindowFields* fields = WindowObjectFieldsOf(fix))
    menuHeight = fields->fullScreen || !hadMenu ? 0 : GetSystemMetrics(SM_CYMENU);
  rect.bottom -= menuHeight;
  MoveTo(fix, rect);
}

void RestoreMdiFrame() {
  SetMenu(MDIFrameWindow(), gHiding.savedMenu);
  HWND child = ActiveMdiChild();
  WindowFields* fields = WindowObjectFieldsOf(child);
  if (!fields || !fields->fullScreen) return;
  RECT rect;
  GetWindowRect(child, &rect);
  MoveWindow(child, rect.left, 0, rect.right - rect.left, rect.bottom - (rect.top + GetSystemMetrics(SM_CYMENU)),
             TRUE);
}

// Only the saved window gets its menu back, and only while it shows menus.
void RestoreSavedWindow(HWND active) {
  WindowFields* fields = WindowObjectFieldsOf(active);
  if (active != gHiding.savedWindow || !gHiding.savedMenu || !fields || !fields->menusVisible) return;
  SetMenu(active, gHiding.savedMenu);
  RECT rect;
  GetWindowRect(active, &rect);
  if (!fields->fullScreen) rect.bottom += GetSystemMetrics(SM_CYMENU);
  MoveTo(active, rect);
}

MenuRestoringHook::~MenuRestoringHook() {
  gHiding.hook = nullptr;
  HWND active = GetActiveWindow();
  if (MdiActive())
    RestoreMdiFrame();
  else
    RestoreSavedWindow(active);
  if (HWND taskbar = Taskbar()) ShowWindow(taskbar, SW_SHOWNOACTIVATE);
}

}  // namespace

// The target is looked for first: without one nothing is hidden, so the
// taskbar cannot stay hidden until the application ends.
void HideMenuBar() {
  if (gHiding.hidden) return;
  HWND target = MdiActive() ? MDIFrameWindow() : GetActiveWindow();
  if (!target) return;
  gHiding.hidden = true;
  if (!gHiding.hook) gHiding.hook = new MenuRestoringHook;
  if (HWND taskbar = Taskbar()) ShowWindow(taskbar, SW_HIDE);
  if (!gHiding.savedMenu) {
    gHiding.savedMenu = GetMenu(target);
    gHiding.savedWindow = target;
  } else if (gHiding.savedWindow != target) {
    return;
  }
  bool hadMenu = GetMenu(target) != nullptr;
  SetMenu(target, nullptr);
  FixWindowAfterHiding(target, hadMenu);
}

void ShowMenuBar() {
  if (!gHiding.hidden) return;
  gHiding.hidden = false;
  delete gHiding.hook;
}
