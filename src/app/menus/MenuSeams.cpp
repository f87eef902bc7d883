#include "app/AppState.h"
#include "app/application/ApplicationFields.h"
#include "app/menus/MenuItemClass.h"
#include "app/menus/MenuOwnerDraw.h"
#include "app/menus/Win32MenuItemImp.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowFields.h"
#include "app/windows/WindowSeams.h"

RuntimeObject* MenuItemForCommand(WindowPane* front, uint16_t commandId) {
  RuntimeObject* bar = nullptr;
  if (front && front->HasWindowObject())
    if (RuntimeObject* window = static_cast<RunViewWindowPane*>(front)->WindowObject())
      bar = WindowFieldsOf(window)->menuBar;
  if (!bar && ApplicationObject()) bar = AsApplication(ApplicationObject())->menuBar;
  MenuItemImp* imp = MenuImpOf(bar);
  return imp ? imp->ItemByCommandId(commandId) : nullptr;
}

bool RunEnabledMenuItem(RuntimeObject* item) {
  MenuItemImp* imp = MenuImpOf(item);
  return imp && imp->Enabled() && DispatchMenuItemAction(item, nullptr);
}

bool DrawOwnerDrawnMenuItem(ULONG_PTR, DRAWITEMSTRUCT* item) { return DrawMenuItem(item); }
bool MeasureOwnerDrawnMenuItem(ULONG_PTR, MEASUREITEMSTRUCT* item) { return MeasureMenuItem(item); }

RuntimeObject* NewContextualMenuBase() { return ClassRefNewObject(MenuItemClassRef()); }
