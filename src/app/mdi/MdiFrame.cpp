#include "app/mdi/MdiFrame.h"

#include "app/menus/Win32MenuItemImp.h"

// The MDI frame is not built yet: MDI mode never becomes active.
HWND MDIFrameWindow() { return nullptr; }
HWND MDIClientWindow() { return nullptr; }
void CreateMDIFrameWindow(int32_t, int32_t, const MORVstring&) {}
bool TranslateMDIAccelerators(MSG*) { return false; }
void ShowMDIFrameIfWanted(RuntimeObject*) {}

void InstallMDIMenuBar(RuntimeObject* menuBar) {
  HWND frame = MDIFrameWindow();
  Win32MenuItemImp* imp = NativeImpOf(menuBar);
  if (imp) imp->SetWindow(frame);
  SetMenu(frame, imp ? imp->Menu() : nullptr);
}
