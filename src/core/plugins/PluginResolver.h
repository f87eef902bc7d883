#pragma once
#include <cstdint>

#include "core/Export.h"

// How plugins find the library's services by name.

// The plugin services first, then the compatibility names (logged when
// QV_LOG_PLUGIN_COMPAT asks for it); null when no table names the service.
const void* ResolvePluginEntryPoint(const char* name);
// The resolver handed to each plugin's entry function.
QV_EXPORT const void* PluginResolver(const char* name);
// The services of compiled script code, by name.
QV_EXPORT const void* GetQVScriptResolver(const char* name);

QV_EXPORT int32_t MORVenterMovies();
QV_EXPORT uint8_t MORVinRuntime();
