#pragma once
// The rest of the library sees plugin registrations through this header.
#include <cstdint>

#include "core/Export.h"
#include "core/plugins/PluginRecords.h"
#include "strings/classic/StringRecord.h"

// The plugin whose entry function is running; registrations apply to it.
PluginRecord* CurrentPluginRecord();
void SetCurrentPluginRecord(PluginRecord* record);
// The newest started plugin; each record links to the one started before it.
PluginRecord* PluginListHead();
void SetPluginListHead(PluginRecord* record);

// The node the plugin-control object code finds a control's callbacks by.
struct PluginControlRegistration {
  PluginControlRegistration* next;
  const PluginControlDefinition* definition;
  const void* behaviour;
  PluginRecord* plugin;
};
static_assert(sizeof(PluginControlRegistration) == 16);

// The registration of a control name, or null.
const PluginControlRegistration* FindPluginControl(const MORVstring& name);

using DataSourceOpen = uint32_t (*)(const void* data, uint32_t length);

QV_EXPORT void RegisterPluginVersion(int32_t version);
QV_EXPORT void RegisterPluginExports(const PluginExportEntry* table);
QV_EXPORT void PluginRegisterClass(PluginClassDefinition* definition);
QV_EXPORT void PluginRegisterClassExtension(PluginClassDefinition* definition);
QV_EXPORT void PluginRegisterControl(void* definition);
QV_EXPORT void PluginRegisterModule(const PluginModuleDefinition* definition);
QV_EXPORT void PluginRegisterMethod(const void* record);
QV_EXPORT void RegisterDataSource(const char* name, DataSourceOpen open);
// The newest data source of that engine name opens the data; 0 when none.
// Takes over the reference to the name.
uint32_t OpenDataSourceFromResource(const void* data, uint32_t length, StringRecord* name);
