#pragma once
#include <cstddef>
#include <cstdint>

// One row of the library's constant tables of services: a name or a BASIC
// declaration, and the function (null for a service that is not provided or
// not built yet).
struct EntryPointRecord {
  const char* name;
  const void* function;
};
static_assert(offsetof(EntryPointRecord, name) == 0);
static_assert(offsetof(EntryPointRecord, function) == 4);
static_assert(sizeof(EntryPointRecord) == 8);

constexpr uint32_t kDebuggerHelperRows = 72;
constexpr uint32_t kGlobalMethodRows = 232;
constexpr uint32_t kPluginServiceRows = 218;
constexpr uint32_t kScriptServiceRows = 337;
constexpr uint32_t kCompatibilityServiceRows = 90;

// The last three end with a row of two nulls.
extern const EntryPointRecord DebuggerHelperTable[kDebuggerHelperRows];
extern const EntryPointRecord GlobalMethodTable[kGlobalMethodRows];
extern const EntryPointRecord PluginServiceTable[kPluginServiceRows + 1];
extern const EntryPointRecord ScriptServiceTable[kScriptServiceRows + 1];
extern const EntryPointRecord CompatibilityServiceTable[kCompatibilityServiceRows + 1];

// The function of the first row named so (ignoring ASCII case) before the
// null row, which may itself be null; false when no row has the name.
bool FindEntryPoint(const EntryPointRecord* table, const char* name, const void** function);
