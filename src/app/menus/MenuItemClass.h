#pragma once
// Menus, the enabling pass and the window procedures reach MenuItem objects and their route through this header.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

class WindowPane;

// "MenuItem" with its Action and EnableMenu events bound.
ClassRef* MenuItemClassRef();
// The item's Action handler (item) -> Boolean, or nil.
void* MenuItemActionHandler(RuntimeObject* item);
// Fires the item's EnableMenu event.
void FireEnableMenu(RuntimeObject* item);

// Offers a chosen item to the focused control, the focus pane, the front
// window's windows, the application and the item's own Action; true when a
// handler was found, whatever it answered.
bool DispatchMenuItemAction(RuntimeObject* item, WindowPane* pane);

// A menu handler (receiver, item index) -> Boolean, kept by item name.
using MenuHandler = uint8_t (*)(RuntimeObject* receiver, int32_t index);

QV_EXPORT void MenuItemInitializer(RuntimeObject* item);
QV_EXPORT void MenuBarInitializer(RuntimeObject* bar);
QV_EXPORT void MenuItemFinalizer(RuntimeObject* item);
QV_EXPORT void MenuItemConstructor(RuntimeObject* self, StringRecord* text, RuntimeObject* tag);
