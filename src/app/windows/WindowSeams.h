#pragma once
// The window layer reaches menus, the tray and drag and drop through this header.
#include <windows.h>

#include <cstdint>

#include "core/Export.h"

struct IDropTarget;
struct RuntimeObject;
class WindowPane;

// The menu item of the command id in the menu bar that the front window
// uses, with a reference; nil for none.
RuntimeObject* MenuItemForCommand(WindowPane* front, uint16_t commandId);
// Runs the item's action when it is enabled; true when a handler took it.
bool RunEnabledMenuItem(RuntimeObject* item);
// Draw and measure an owner-drawn menu entry; true when done.
bool DrawOwnerDrawnMenuItem(ULONG_PTR itemData, DRAWITEMSTRUCT* item);
bool MeasureOwnerDrawnMenuItem(ULONG_PTR itemData, MEASUREITEMSTRUCT* item);

// A new empty menu item for a contextual menu to be built in, or nil.
RuntimeObject* NewContextualMenuBase();

// The menu enabling pass over the front window's menu bar, or the given one.
void UpdateMenuEnabling(bool skipHandlers, RuntimeObject* menuBar);
// The global method EnableMenuItems() that plugins reach by its declaration:
// the whole pass over the front window's bar (or the application's).
QV_EXPORT void RunMenuEnablingPass();

// Adds every tray icon again after the taskbar came back.
void ReaddAllTrayItems();
// Fires the Action of the tray icon with that id (100 click, 101 right
// click, 102 double click).
void FireTrayItemAction(int32_t iconId, int32_t action);

// The drop target of a new window, or nil.
IDropTarget* NewWindowDropTarget(WindowPane* pane);
