#include "core/plugins/PluginResolver.h"

#include <cstdio>
#include <cstdlib>

#include "core/AsciiCase.h"
#include "core/plugins/EntryPointTables.h"

namespace {

// Decided once per process, on the first lookup that could log.
bool LoggingCompatibility() {
  static bool decided = false, on = false;
  if (!decided) {
    const char* setting = std::getenv("QV_LOG_PLUGIN_COMPAT");
    on = setting && std::atoi(setting) != 0;
    decided = true;
  }
  return on;
}

}  // namespace

bool FindEntryPoint(const EntryPointRecord* table, const char* name, const void** function) {
  if (!name) return false;
  for (const EntryPointRecord* row = table; row->name; ++row) {
    if (!AsciiEqualIgnoringCase(name, row->name)) continue;
    *function = row->function;
    return true;
  }
  return false;
}

const void* ResolvePluginEntryPoint(const char* name) {
  const void* function = nullptr;
  if (FindEntryPoint(PluginServiceTable, name, &function)) return function;
  if (FindEntryPoint(CompatibilityServiceTable, name, &function)) {
    if (LoggingCompatibility()) std::printf("Plugin requested compatibility entrypoint: %s\n", name);
    return function;
  }
  if (LoggingCompatibility()) std::printf("Plugin requested unavailable entrypoint: %s\n", name ? name : "(null)");
  return nullptr;
}

QV_EXPORT const void* PluginResolver(const char* name) { return ResolvePluginEntryPoint(name); }

QV_EXPORT const void* GetQVScriptResolver(const char* name) {
  const void* function = nullptr;
  FindEntryPoint(ScriptServiceTable, name, &function);
  return function;
}

// Movies need no set-up on this platform; the plugin interface's answer for that.
QV_EXPORT int32_t MORVenterMovies() { return -2020; }
QV_EXPORT uint8_t MORVinRuntime() { return 1; }
