#pragma once
// Menus and windows give the application its menu bar and menu handlers through this header.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

QV_EXPORT RuntimeObject* AppMenuBarGetter(RuntimeObject* app);
// In MDI mode the bar also goes on the frame.
QV_EXPORT void AppMenuBarSetter(RuntimeObject* app, int32_t unused, RuntimeObject* bar);
// Sets name -> handler in the application's menu-handler table.
QV_EXPORT void ApplicationAddMenuHandler(RuntimeObject* app, StringRecord* name, void* handler);
