#include "pluginservices/PluginPropertiesTypes.h"

namespace {

struct KindName {
  const char* name;
  PropertyKind kind;
};

constexpr KindName kSharedKinds[] = {
    {"Integer", PropertyKind::kInt32},   {"Int32", PropertyKind::kInt32},
    {"Color", PropertyKind::kInt32},     {"UInt32", PropertyKind::kUInt32},
    {"Int64", PropertyKind::kInt64},     {"UInt64", PropertyKind::kUInt64},
    {"Int16", PropertyKind::kInt16},     {"UInt16", PropertyKind::kUInt16},
    {"Int8", PropertyKind::kInt8},       {"UInt8", PropertyKind::kUInt8},
    {"Single", PropertyKind::kSingle},   {"Double", PropertyKind::kDouble},
    {"Currency", PropertyKind::kCurrency}, {"Boolean", PropertyKind::kBoolean},
};
constexpr KindName kReadingOnlyKinds[] = {{"Short", PropertyKind::kInt16}, {"Byte", PropertyKind::kUInt8}};
constexpr KindName kWritingOnlyKinds[] = {{"OSType", PropertyKind::kOSType}};

template <size_t N>
PropertyKind KindIn(const KindName (&names)[N], const MORVstring& type) {
  for (const KindName& entry : names)
    if (TypeIs(type, entry.name)) return entry.kind;
  return PropertyKind::kNone;
}

constexpr const char* kScalarNames[] = {
    "String", "Double",  "Single",  "Integer", "Color",   "Int32",       "UInt32",   "Int64",
    "UInt64", "Int16",   "UInt16",  "Int8",    "UInt8",   "Currency",    "Boolean",  "Ptr",
    "CString", "WString", "PString", "CFStringRef", "WindowPtr", "OSType"};

}  // namespace

bool TypeIs(const MORVstring& type, const char* name) { return type.EqualsCStringNoCase(name); }

PropertyKind ReadableKind(const MORVstring& type) {
  PropertyKind kind = KindIn(kSharedKinds, type);
  return kind != PropertyKind::kNone ? kind : KindIn(kReadingOnlyKinds, type);
}

PropertyKind WritableKind(const MORVstring& type) {
  PropertyKind kind = KindIn(kSharedKinds, type);
  return kind != PropertyKind::kNone ? kind : KindIn(kWritingOnlyKinds, type);
}

bool IsScalarTypeName(const MORVstring& type, bool forReading) {
  for (const char* name : kScalarNames)
    if (TypeIs(type, name)) return true;
  return forReading && (TypeIs(type, "Short") || TypeIs(type, "Byte"));
}
