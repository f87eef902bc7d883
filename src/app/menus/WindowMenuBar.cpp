#include "app/menus/WindowMenuBar.h"

#include "app/AppState.h"
#include "app/application/ApplicationMenuBar.h"
#include "app/mdi/MdiFrame.h"
#include "app/menus/Win32MenuItemImp.h"
#include "app/windows/WindowPane.h"

namespace {

bool IsMdiChild(WindowPane* pane) { return MdiActive() && GetParent(pane->Window()) == MDIClientWindow(); }

// The content keeps its height: the window grows by the bar, at once unless
// the window's bounds wait for the main loop as its Left and Top do.
void GrowByMenuBar(WindowPane* pane, bool applyBounds) {
  Rect16 content = pane->GetContentBounds();
  pane->ResizeContent(content.Width(), content.Height() + GetSystemMetrics(SM_CYMENU), true);
  if (applyBounds) pane->ApplyPendingBounds();
}

}  // namespace

void InstallWindowMenuBar(WindowPane* pane, RuntimeObject* menuBar, bool fullScreen, bool applyBounds) {
  HWND window = pane->Window();
  Win32MenuItemImp* imp = NativeImpOf(menuBar);
  if (!imp) {
    HWND holder = IsMdiChild(pane) ? MDIFrameWindow() : window;
    SetMenu(holder, nullptr);
    DrawMenuBar(holder);
    return;
  }
  imp->SetWindow(window);
  if (IsMdiChild(pane)) {
    if (RuntimeObject* app = ApplicationObject()) AppMenuBarSetter(app, 0, menuBar);
    return;
  }
  bool hadMenu = GetMenu(window) != nullptr;
  SetMenu(window, imp->Menu());
  if (!hadMenu && !fullScreen) GrowByMenuBar(pane, applyBounds);
}
