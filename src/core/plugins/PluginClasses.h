#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// Runtime classes found for plugin class definitions, and the services that
// make instances of plugin-visible classes.

// The first class record of that name (ignoring ASCII case), remembered per
// name, misses included; takes over the reference to the name.
QV_EXPORT RuntimeClass* PluginFindClassByName(StringRecord* name);
QV_EXPORT RuntimeObject* PluginNewInstance(const char* className);
QV_EXPORT RuntimeClass* pluginObjectType(const char* className);
QV_EXPORT RuntimeObject* PluginNewInstanceOfClass(const void* classDefinition);
QV_EXPORT RuntimeObject* PluginNewOfSameClass(RuntimeObject* object);
QV_EXPORT void* GetEventInstance(RuntimeObject* object, int32_t eventNumber);

// Remembers the runtime class that a class definition was linked to.
void LinkPluginClassDefinition(const void* classDefinition, RuntimeClass* cls);
