#include "app/menus/WindowMenuBar.h"

#include "app/AppState.h"
#include "app/application/ApplicationMenuBar.h"
#include "app/mdi/MdiFrame.h"
#include "app/menus/Win32MenuItemImp.h"
#include "app/windows/WindowPane.h"

namespace {

bool IsMdiChild(WindowPane* pane) { return MdiActive() && GetParent(pane->Window()) == MDIClientWindow(); }

// The content keeps its height: the window grows by the bar.
void GrowByMenuBar(WindowPane* pane) {
  Rect16 content = pane->GetContentBounds();
  pane->ResizeContent(content.Width(), content.Height() + GetSystemMetrics(SM_CYMENU), true);
  pane->ApplyPendingBounds();
}

}  // namespace

void InstallWindowMenuBar(WindowPane* pane, RuntimeObject* menuBar, bool fullScreen) {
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
  if (!hadMenu && !fullScreen) GrowByMenuBar(pane);
}
