#include "app/menus/MenuItemClass.h"
#include "app/menus/MenuItemExports.h"
#include "app/menus/MenuPopUp.h"
#include "app/menus/Win32MenuItemImp.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "app/windows/WindowSeams.h"
#include "core/exceptions/Assert.h"

namespace {

// The window under the point in the foreground framework window, or a hidden
// stand-in when the point lies elsewhere (destroyed by the caller).
HWND PopUpOwner(int32_t x, int32_t y, bool* madeOwner) {
  *madeOwner = false;
  HWND front = GetForegroundWindow();
  if (WindowPaneForHandle(front)) {
    POINT point = {x, y};
    RECT client;
    ScreenToClient(front, &point);
    GetClientRect(front, &client);
    if (PtInRect(&client, point)) {
      HWND child = ChildWindowFromPointEx(front, point, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
      return child ? child : front;
    }
  }
  *madeOwner = true;
  return CreateWindowExA(0, "QVWindow", "", 0, 0, 0, 1, 1, nullptr, nullptr, WindowInstance(), nullptr);
}

}  // namespace

RuntimeObject* TrackMenuChoice(RuntimeObject* menu, int32_t x, int32_t y) {
  Win32MenuItemImp* imp = NativeImpOf(menu);
  if (!imp) return nullptr;
  bool madeOwner = false;
  HWND owner = PopUpOwner(x, y, &madeOwner);
  SetForegroundWindow(owner);
  int32_t command = static_cast<int32_t>(TrackPopupMenu(imp->Menu(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                                        x, y, 0, owner, nullptr));
  if (madeOwner) DestroyWindow(owner);
  return command ? imp->ItemByCommandId(command) : nullptr;
}

QV_EXPORT RuntimeObject* RuntimeMenuItemPopUp(RuntimeObject* menu, int32_t x, int32_t y) {
  if (!QV_CHECK_TEXT(menu && MenuImpOf(menu), "mnuItem")) return nullptr;
  UpdateMenuEnabling(false, menu);
  RuntimeObject* chosen = TrackMenuChoice(menu, x, y);
  if (!chosen) return nullptr;
  if (DispatchMenuItemAction(chosen, WindowPaneForHandle(NativeImpOf(menu)->OwnerWindow()))) {
    RuntimeUnlockObject(chosen);
    return nullptr;
  }
  return chosen;
}

QV_EXPORT RuntimeObject* RuntimeMenuItemPopUpByCursor(RuntimeObject* menu) {
  POINT cursor = {};
  GetCursorPos(&cursor);
  return RuntimeMenuItemPopUp(menu, cursor.x, cursor.y);
}
