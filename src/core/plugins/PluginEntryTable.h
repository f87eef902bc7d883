#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/plugins/PluginRecords.h"
#include "strings/classic/StringRecord.h"

// The map from plugin member keys ("Class.Method(...)", "Class.Prop.Get",
// "Class.Events.Name", "Class.__init", global declarations) to the plugin's
// functions, which compiled code reads through RuntimeLookupPluginEntrypoint.

// A plugin text as a string, read up to its NUL but no further than
// kMaxPluginText bytes; null gives the empty string.
MORVstring PluginText(const char* text);

void EnterPluginEntry(const MORVstring& key, uint32_t function);
bool FindPluginEntry(const MORVstring& key, uint32_t* function);

void EnterEventEntries(const PluginRecordArray& events, const MORVstring& name);
void EnterPropertyEntries(const PluginRecordArray& properties, const MORVstring& name, int32_t version);
void EnterMethodEntries(const PluginRecordArray& methods, const MORVstring& name, int32_t version);
void EnterGlobalMethodEntry(const PluginMethodRecord* method);
void RegisterPluginClassEntries(const PluginClassDefinition* definition, const MORVstring& name);
void EnterControlEntries(const PluginControlDefinition* definition, const MORVstring& name);
void EnterClassExtensionEntries(const PluginClassDefinition* definition);

QV_EXPORT uint32_t RuntimeLookupPluginEntrypoint(StringRecord* name);
QV_EXPORT void** RuntimeAllocatePluginEntrypointsTable(uint32_t count);
