#pragma once
#include <cstdint>
#include <string>

#include "core/plugins/PluginEntryTable.h"
#include "database/engine/Database.h"

// The plugin's member found by its key, as compiled code finds it.
template <typename Fn>
Fn PluginMember(const char* key) {
  uint32_t function = 0;
  FindPluginEntry(MORVstring(key, kEncodingUTF8), &function);
  return reinterpret_cast<Fn>(function);
}

// The SQLite plugin started once, as the plugin loader starts it, with the
// program's statement class declared; false when it cannot be loaded.
bool StartSQLitePluginOnce();
// A database opened through the plugin's data source on that UTF-8 path.
Database* OpenSQLiteDatabase(const std::string& path);
