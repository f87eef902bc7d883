#include <deque>
#include <vector>

#include "app/AppState.h"
#include "app/application/ApplicationClass.h"
#include "app/application/ApplicationFields.h"
#include "app/loop/Focus.h"
#include "app/menus/MenuItemClass.h"
#include "app/menus/MenuItemExports.h"
#include "app/menus/MenuItemImp.h"
#include "app/views/EventCalls.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowSeams.h"
#include "controls/control/ControlFields.h"
#include "core/containers/StringMap.h"
#include "core/exceptions/Assert.h"

namespace {

RuntimeObject* AppMenuBar() {
  RuntimeObject* app = ApplicationObject();
  return app ? AsApplication(app)->menuBar : nullptr;
}

// Titles and submenus are enabled, leaves disabled until a handler claims them.
void DisablePass(RuntimeObject* item) {
  MenuItemImp* imp = MenuImpOf(item);
  if (!QV_CHECK_TEXT(item && imp, "item")) return;
  if (imp->Count() > 0)
    imp->Enable();
  else
    imp->Disable();
  for (int32_t i = 0; i < imp->Count(); ++i) DisablePass(imp->Child(i));
}

bool MapHas(StringMap* map, const MORVstring& name) {
  uint32_t handler = 0;
  return map && map->Lookup(name, &handler) && handler;
}

bool HasHandler(RuntimeObject* item, RuntimeObject* frontWindow) {
  const MORVstring& name = MenuImpOf(item)->Name();
  SubPane* focus = FocusedPane();
  RuntimeObject* control = focus ? focus->RunControl() : nullptr;
  if (control && IsControl(control) && MapHas(ControlFieldsOf(control)->menuHandlers, name)) return true;
  if (frontWindow && MapHas(WindowFieldsOf(frontWindow)->menuHandlers, name)) return true;
  RuntimeObject* app = ApplicationObject();
  if (app && MapHas(AsApplication(app)->menuHandlers, name)) return true;
  return MenuItemActionHandler(item) != nullptr;
}

void HandlerPass(RuntimeObject* bar, RuntimeObject* frontWindow) {
  std::deque<RuntimeObject*> queue{bar};
  while (!queue.empty()) {
    RuntimeObject* item = queue.front();
    queue.pop_front();
    MenuItemImp* imp = MenuImpOf(item);
    if (!imp) continue;
    if (imp->AutoEnable() && (imp->Count() > 0 || HasHandler(item, frontWindow))) imp->Enable();
    for (int32_t i = 0; i < imp->Count(); ++i) queue.push_back(imp->Child(i));
  }
}

void EnableMenuPass(RuntimeObject* item) {
  if (!QV_CHECK_TEXT(item, "item") || !QV_CHECK_TEXT(MenuImpOf(item), "item->mImp")) return;
  FireEnableMenu(item);
  MenuItemImp* imp = MenuImpOf(item);
  for (int32_t i = 0; imp && i < imp->Count(); ++i) EnableMenuPass(imp->Child(i));
}

void FullPass(RuntimeObject* bar, RuntimeObject* frontWindow) {
  DisablePass(bar);
  HandlerPass(bar, frontWindow);
  EnableMenuPass(bar);
}

}  // namespace

void UpdateMenuEnabling(bool skipHandlers, RuntimeObject* menuBar) {
  RuntimeObject* front = FrontWindowObject();
  if (MdiActive() && AppMenuBar()) FullPass(AppMenuBar(), front);
  RuntimeObject* bar = menuBar ? menuBar : front && WindowFieldsOf(front)->menuBar ? WindowFieldsOf(front)->menuBar
                                                                                  : AppMenuBar();
  if (bar) {
    RuntimeLockObject(bar);
    if (!menuBar) DisablePass(bar);
    if (!skipHandlers) {
      HandlerPass(bar, front);
      EnableMenuPass(bar);
    }
    RuntimeUnlockObject(bar);
  }
  if (SubPane* focus = FocusedPane()) focus->EnableMenuItems();
  if (front) {
    std::vector<RuntimeObject*> windows;
    CollectVisibleWindows(front, &windows);
    for (size_t i = windows.size(); i-- > 0;)
      if (WindowFieldsOf(windows[i])->windowLevel && WindowFieldsOf(windows[i])->visible)
        FireWindowEvent(windows[i], WindowEvent::EnableMenuItems);
  }
  if (!skipHandlers && ApplicationObject()) FireAppEvent(ApplicationObject(), AppEvent::EnableMenuItems);
}

QV_EXPORT void RunMenuEnablingPass() { UpdateMenuEnabling(false, nullptr); }

QV_EXPORT void enableMenuItems(RuntimeObject* menuBar) {
  if (!menuBar) return;
  DisablePass(menuBar);
  UpdateMenuEnabling(false, menuBar);
}

RuntimeObject* FrontMenuBar() {
  RuntimeObject* front = FrontWindowObject();
  if (!front) return nullptr;
  RuntimeObject* bar = WindowFieldsOf(front)->menuBar;
  return !bar && MdiActive() ? AppMenuBar() : bar;
}

QV_EXPORT RuntimeObject* RuntimeMenuReference(StringRecord* name) {
  RuntimeObject* bar = FrontMenuBar();
  return bar ? RuntimeMenuItemLookupArray(bar, name, kNoMenuIndex) : nullptr;
}
