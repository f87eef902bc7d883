#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "pluginservices/PluginPropertiesTypes.h"
#include "strings/classic/StringRecord.h"

// Properties of any object found by name for plugins. What a class has under
// a name is remembered per (class record, name), misses included, for the
// life of the process.

// False for a nil object or name, an unknown or hidden property, or when a
// getter or setter is asked for and the property has none. The type is the
// declared type's name ("Int32", "String", a class name ...).
bool FindPluginProperty(RuntimeObject* object, const char* name, MORVstring* outType,
                        void** outGetter, void** outSetter, uint32_t* outParameter);

// A property's declared type with its getter or its setter, and the plain
// kind that reading (for a getter) or writing (for a setter) knows it by.
struct PluginPropertyAccessor {
  const MORVstring* type = nullptr;  // the cache's, kept for the process
  void* function = nullptr;
  uint32_t parameter = 0;
  PropertyKind kind = PropertyKind::kNone;
};
bool FindPropertyGetter(RuntimeObject* object, const char* name, PluginPropertyAccessor* out);
bool FindPropertySetter(RuntimeObject* object, const char* name, PluginPropertyAccessor* out);

// The first method found for the name followed directly by one of the
// texts ("() as Integer", "(assigns foo as Int32)" ...), tried in order; the
// list ends with null.
void* FindComputedProperty(RuntimeObject* object, const char* name, const char* const* texts);

// Reading by name: true when the value was stored. Values handed out belong
// to the caller.
QV_EXPORT bool MORVGetPropValueInt(RuntimeObject* o, const char* name, int32_t* out);
QV_EXPORT bool MORVGetPropValueInt64(RuntimeObject* o, const char* name, int64_t* out);
QV_EXPORT bool MORVGetPropValueUInt64(RuntimeObject* o, const char* name, uint64_t* out);
QV_EXPORT bool MORVGetPropValueUInt32(RuntimeObject* o, const char* name, uint32_t* out);
QV_EXPORT bool MORVGetPropValueUInt16(RuntimeObject* o, const char* name, uint16_t* out);
QV_EXPORT bool MORVGetPropValueInt16(RuntimeObject* o, const char* name, int16_t* out);
QV_EXPORT bool MORVGetPropValueUInt8(RuntimeObject* o, const char* name, uint8_t* out);
QV_EXPORT bool MORVGetPropValueInt8(RuntimeObject* o, const char* name, int8_t* out);
QV_EXPORT bool MORVGetPropValueDouble(RuntimeObject* o, const char* name, double* out);
QV_EXPORT bool MORVGetPropValueSingle(RuntimeObject* o, const char* name, float* out);
QV_EXPORT bool MORVGetPropValueString(RuntimeObject* o, const char* name, StringRecord** out);
QV_EXPORT bool MORVGetPropValuePtr(RuntimeObject* o, const char* name, uint32_t* out);
QV_EXPORT bool MORVGetPropValueCString(RuntimeObject* o, const char* name, const char** out);
QV_EXPORT bool MORVGetPropValueWString(RuntimeObject* o, const char* name, const uint16_t** out);
QV_EXPORT bool MORVGetPropValuePString(RuntimeObject* o, const char* name, const uint8_t** out);
QV_EXPORT bool MORVGetPropValueCFStringRef(RuntimeObject* o, const char* name, uint32_t* out);
QV_EXPORT bool MORVGetPropValueObject(RuntimeObject* o, const char* name, RuntimeObject** out);

// Writing by name: true when a setter or setter method was called.
QV_EXPORT bool MORVSetPropValueInt(RuntimeObject* o, const char* name, int32_t value);
QV_EXPORT bool MORVSetPropValueUInt32(RuntimeObject* o, const char* name, uint32_t value);
QV_EXPORT bool MORVSetPropValueUInt64(RuntimeObject* o, const char* name, uint64_t value);
QV_EXPORT bool MORVSetPropValueInt64(RuntimeObject* o, const char* name, int64_t value);
QV_EXPORT bool MORVSetPropValueUInt16(RuntimeObject* o, const char* name, uint16_t value);
QV_EXPORT bool MORVSetPropValueInt16(RuntimeObject* o, const char* name, int16_t value);
QV_EXPORT bool MORVSetPropValueBoolean(RuntimeObject* o, const char* name, uint8_t value);
QV_EXPORT bool MORVSetPropValueInt8(RuntimeObject* o, const char* name, int8_t value);
QV_EXPORT bool MORVSetPropValueSingle(RuntimeObject* o, const char* name, float value);
QV_EXPORT bool MORVSetPropValueDouble(RuntimeObject* o, const char* name, double value);
QV_EXPORT bool MORVSetPropValueString(RuntimeObject* o, const char* name, StringRecord* value);
QV_EXPORT bool MORVSetPropValuePtr(RuntimeObject* o, const char* name, uint32_t value);
QV_EXPORT bool MORVSetPropValueCString(RuntimeObject* o, const char* name, const char* value);
QV_EXPORT bool MORVSetPropValueWString(RuntimeObject* o, const char* name, const uint16_t* value);
QV_EXPORT bool MORVSetPropValuePString(RuntimeObject* o, const char* name, const uint8_t* value);
QV_EXPORT bool MORVSetPropValueCFStringRef(RuntimeObject* o, const char* name, uint32_t value);
QV_EXPORT bool MORVSetPropValueObject(RuntimeObject* o, const char* name, RuntimeObject* value);

// The source name that assertion reports of the plugin services carry.
constexpr char kPluginSource[] = "Common\\plugin";
// The lines those reports name, which plugin authors know them by.
enum PluginReportLine : int32_t {
  kNoTypeOutputLine = 917,
  kNoValueClassLine = 2401,
  kNoInterfaceLine = 2422,
  kEventNotFoundLine = 5833,
};
