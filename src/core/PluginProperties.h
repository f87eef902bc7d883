#pragma once
#include <cstdint>

#include "core/RuntimeObject.h"
#include "strings/StringRecord.h"

// Properties of any object found by name for plugins. What a class has under
// a name is remembered per (class record, name), misses included, for the
// life of the process.

// False for a nil object or name, an unknown or hidden property, or when a
// getter or setter is asked for and the property has none. The type is the
// declared type's name ("Int32", "String", a class name ...).
bool FindPluginProperty(RuntimeObject* object, const char* name, MORVstring* outType,
                        void** outGetter, void** outSetter, uint32_t* outParameter);

// The first method found for the name followed directly by one of the
// texts ("() as Integer", "(assigns foo as Int32)" ...), tried in order; the
// list ends with null.
void* FindComputedProperty(RuntimeObject* object, const char* name, const char* const* texts);

// The source name that assertion reports of the plugin services carry.
constexpr char kPluginSource[] = "Common\\plugin";
