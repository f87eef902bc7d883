#pragma once
#include <windows.h>

#include "core/plugins/PluginRegistrations.h"
#include "core/plugins/PluginResolver.h"
#include "database/engine/Database.h"
#include "support/DatabaseClasses.h"

// The SQLite plugin started once with the program's database classes; false
// when it cannot be loaded.
inline bool StartSQLitePlugin() {
  static bool started = [] {
    InstallDatabaseClasses();
    auto main = reinterpret_cast<void (*)(const void* (*)(const char*))>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"qvsqlite.dll"), "MORVPluginMain")));
    if (main) main(ResolvePluginEntryPoint);
    return main != nullptr;
  }();
  return started;
}

// A database of the plugin on that file (a path of `length` bytes).
inline Database* OpenSQLiteFile(const char* path, uint32_t length) {
  return reinterpret_cast<Database*>(
      OpenDataSourceFromResource(path, length, MORVstring("SQLite", kEncodingASCII).Detach()));
}
