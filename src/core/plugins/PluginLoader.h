#pragma once
#include "core/plugins/PluginRecords.h"

class FolderItemImp;

// Loads every plugin that the application's resources name ('QVPx' full
// paths, 'QVnx' paths relative to the application's folder), in resource
// order; the last step of binding the built-in classes at start-up.
void LoadAllPlugins();
// Loads one plugin library and runs its entry function; null when the library
// or its entry function is missing (reported on the debugging output).
PluginRecord* LoadPluginLibrary(FolderItemImp* item);
