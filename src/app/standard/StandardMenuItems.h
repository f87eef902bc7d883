#pragma once
// The standard Quit and Preferences menu items' classes and default actions.
#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"

// The class references of "QuitMenuItem" and "PrefsMenuItem", with their
// Action events bound.
ClassRef* QuitMenuItemClassRef();
ClassRef* PrefsMenuItemClassRef();

// The items' actions when chosen; both answer true (handled).
QV_EXPORT bool QuitMenuAction(RuntimeObject* item);
QV_EXPORT bool PrefsMenuAction(RuntimeObject* item);
