#include "app/windows/WindowSeams.h"

// No menus or drop targets exist yet.
RuntimeObject* MenuItemForCommand(WindowPane*, uint16_t) { return nullptr; }
bool RunEnabledMenuItem(RuntimeObject*) { return false; }
bool DrawOwnerDrawnMenuItem(ULONG_PTR, DRAWITEMSTRUCT*) { return false; }
bool MeasureOwnerDrawnMenuItem(ULONG_PTR, MEASUREITEMSTRUCT*) { return false; }
RuntimeObject* NewContextualMenuBase() { return nullptr; }
void UpdateMenuEnabling(bool, RuntimeObject*) {}
IDropTarget* NewWindowDropTarget(WindowPane*) { return nullptr; }
