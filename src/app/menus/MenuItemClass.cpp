#include "app/menus/MenuItemClass.h"

#include <new>
#include <vector>

#include "app/AppState.h"
#include "app/application/ApplicationFields.h"
#include "app/loop/Focus.h"
#include "app/menus/MenuItemExports.h"
#include "app/menus/Win32MenuItemImp.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowSeams.h"
#include "controls/control/ControlFields.h"
#include "core/containers/StringMap.h"
#include "core/events/Events.h"
#include "core/exceptions/Assert.h"
#include "core/objects/FrameworkClasses.h"

namespace {

EventNameBinding gMenuItemEvents[] = {{"Action", 0}, {"EnableMenu", 0}};
ClassRef gMenuItemClass;

// The route's state: whether some handler was called, and whether one took it.
struct Route {
  RuntimeObject* item;
  const MORVstring& name;
  int32_t index;
  bool found = false;
  bool handled = false;
};

bool AskMap(StringMap* map, RuntimeObject* receiver, Route* route) {
  uint32_t handler = 0;
  if (!map || !map->Lookup(route->name, &handler) || !handler) return false;
  route->found = true;
  route->handled = reinterpret_cast<MenuHandler>(handler)(receiver, route->index) != 0;
  return true;
}

// The first window, from the last collected, whose map has the name.
void AskWindows(RuntimeObject* window, Route* route) {
  std::vector<RuntimeObject*> windows;
  CollectVisibleWindows(window, &windows);
  for (size_t i = windows.size(); i-- > 0;)
    if (AskMap(WindowFieldsOf(windows[i])->menuHandlers, windows[i], route)) return;
}

void AskFocus(SubPane* focus, Route* route) {
  RuntimeObject* control = focus->RunControl();
  if (control && IsEmbeddedWindowControl(control)) {
    RuntimeObject* inner = CanvasFieldsOf(control)->templateWindow;
    if (inner && !WindowFieldsOf(inner)->windowLevel) AskWindows(inner, route);
  } else if (control) {
    AskMap(ControlFieldsOf(control)->menuHandlers, control, route);
  }
  if (!route->handled && focus->MenuItemAction(route->item)) route->found = route->handled = true;
}

RuntimeObject* ViewWindowOf(WindowPane* pane) {
  uint32_t marked = 0;
  if (!pane || !pane->GetNamedValue(MORVstring("RuntimeViewWindow", kEncodingASCII), &marked)) return nullptr;
  return static_cast<RunViewWindowPane*>(pane)->WindowObject();
}

}  // namespace

ClassRef* MenuItemClassRef() { return BindFrameworkClassRef(&gMenuItemClass, "MenuItem", gMenuItemEvents); }

void* MenuItemActionHandler(RuntimeObject* item) {
  MenuItemClassRef();
  return item && gMenuItemEvents[0].hook > 0 ? EventHandlerForHook(item, gMenuItemEvents[0].hook) : nullptr;
}

void FireEnableMenu(RuntimeObject* item) {
  MenuItemClassRef();
  if (!item || gMenuItemEvents[1].hook <= 0) return;
  if (auto handler = reinterpret_cast<void (*)(RuntimeObject*)>(EventHandlerForHook(item, gMenuItemEvents[1].hook)))
    handler(item);
}

bool DispatchMenuItemAction(RuntimeObject* item, WindowPane* pane) {
  MenuItemImp* imp = MenuImpOf(item);
  if (!imp) return false;
  Route route{item, imp->Name(), imp->Index()};
  if (!pane) pane = ForegroundWindowPane();
  if (RuntimeObject* window = ViewWindowOf(pane)) {
    if (SubPane* focus = FocusedPane()) AskFocus(focus, &route);
    if (!route.handled) AskWindows(window, &route);
  }
  RuntimeObject* app = ApplicationObject();
  if (!route.handled && app) AskMap(AsApplication(app)->menuHandlers, app, &route);
  if (!route.handled) {
    if (auto action = reinterpret_cast<uint8_t (*)(RuntimeObject*)>(MenuItemActionHandler(item))) {
      route.found = true;
      route.handled = action(item) != 0;
    }
  }
  if (route.handled) UpdateMenuEnabling(false, nullptr);
  return route.found;
}

QV_EXPORT void MenuItemInitializer(RuntimeObject* item) {
  if (!QV_CHECK_TEXT(item, "obj")) return;
  MenuItemFieldsOf(item)->imp = new (std::nothrow) Win32MenuItemImp(item, false);
}

QV_EXPORT void MenuBarInitializer(RuntimeObject* bar) {
  if (!QV_CHECK_TEXT(bar, "obj")) return;
  MenuItemFields* fields = MenuItemFieldsOf(bar);
  delete fields->imp;
  fields->imp = new (std::nothrow) Win32MenuItemImp(bar, true);
}

QV_EXPORT void MenuItemFinalizer(RuntimeObject* item) {
  if (!item) return;
  MenuItemFields* fields = MenuItemFieldsOf(item);
  delete fields->imp;
  fields->imp = nullptr;
}

QV_EXPORT void MenuItemConstructor(RuntimeObject* self, StringRecord* text, RuntimeObject* tag) {
  if (!QV_CHECK_TEXT(self, "self")) return;
  RuntimeMenuItemTextSetter(self, 0, text);
  RuntimeMenuItemTagSetter(self, 0, tag);
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gMenuItemRow{"MenuItem", MenuItemClassRef};

}  // namespace
