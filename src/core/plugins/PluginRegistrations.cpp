#include "core/plugins/PluginRegistrations.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/AsciiCase.h"
#include "core/declarations/DeclarationParser.h"
#include "core/plugins/PluginClasses.h"
#include "core/plugins/PluginEntryTable.h"
#include "core/containers/StringMap.h"
#include "core/containers/GrowableBytes.h"

namespace {

constexpr AssertionSite kMissingModuleDefinition = {"Common\\plugin", 5451};

// Modules nest through plugin records; deeper nesting than this is taken as a
// cycle and not followed.
constexpr int kMaxModuleDepth = 64;
// The object header, where a class without a base keeps its plugin data.
constexpr uint32_t kObjectHeaderSize = 24;
constexpr uint32_t kControlDataOffset = 128;

PluginRecord* gCurrentPlugin = nullptr;
PluginRecord* gPluginList = nullptr;
PluginControlRegistration* gControlList = nullptr;
StringMap* gControls = nullptr;

struct DataSourceRegistration {
  DataSourceRegistration* next;
  PluginRecord* plugin;
  StringRecord* name;
  DataSourceOpen open;
};
static_assert(sizeof(DataSourceRegistration) == 16);
DataSourceRegistration* gDataSources = nullptr;

int32_t PluginVersion() { return gCurrentPlugin ? gCurrentPlugin->version : 0; }

// The function of a version-1 record's export-table entry.
uint32_t ExportFunction(uint32_t index) {
  const PluginExportEntry* exports = gCurrentPlugin ? gCurrentPlugin->exports : nullptr;
  return exports ? exports[index].function : 0;
}

MORVstring Dotted(const MORVstring& outer, const char* inner) {
  GrowableBytes out;
  out.Append(outer.DataPtr(), outer.ByteLength());
  out.Append('.');
  MORVstring text = PluginText(inner);
  out.Append(text.DataPtr(), text.ByteLength());
  if (out.Failed()) return MORVstring();
  return MORVstring::FromBytes(out.Data(), static_cast<uint32_t>(out.Length()), kEncodingASCII);
}

uint32_t BaseEventCount(const RuntimeClass* cls) { return cls->base ? cls->base->events.count : 0; }

// Only the events the class itself declares can take the definition's number.
void LinkEventDefinition(PluginEventDefinition* definition, const RuntimeClass* cls) {
  PluginMethodDeclaration parsed;
  if (!ParsePluginMethodDeclaration(&parsed, PluginText(definition->declaration).Detach())) return;
  const char* name = reinterpret_cast<const char*>(RecordText(parsed.name));
  for (uint32_t i = BaseEventCount(cls); i < cls->events.count; ++i) {
    const char* eventName = cls->events.items[i].member.name;
    if (eventName && AsciiEqualIgnoringCase(eventName, name)) {
      definition->eventNumber = static_cast<int32_t>(i + 1);
      return;
    }
  }
}

void LinkEventDefinitions(const PluginRecordArray& events, int32_t version, const RuntimeClass* cls) {
  if (!events.records) return;
  uint8_t* records = static_cast<uint8_t*>(const_cast<void*>(events.records));
  for (uint32_t i = 0; i < events.count; ++i)
    LinkEventDefinition(reinterpret_cast<PluginEventDefinition*>(records + i * EventDefinitionStride(version)), cls);
}

void RegisterClassUnderName(PluginClassDefinition* definition, const MORVstring& name) {
  RegisterPluginClassEntries(definition, name);
  if (!definition) return;
  RuntimeClass* cls = PluginFindClassByName(name.RetainGet());
  if (!cls) return;
  LinkPluginClassDefinition(definition, cls);
  definition->dataOffset = cls->base ? cls->base->size : kObjectHeaderSize;
  LinkEventDefinitions(definition->eventDefinitions, definition->version, cls);
}

void RegisterControlUnderName(PluginControlDefinition* definition, const MORVstring& name) {
  EnterControlEntries(definition, name);
  if (!definition) return;
  RuntimeClass* cls = PluginFindClassByName(name.RetainGet());
  if (!cls) return;
  definition->dataOffset = kControlDataOffset;
  LinkEventDefinitions(definition->eventDefinitions, definition->version, cls);
  auto* node = new (std::nothrow) PluginControlRegistration{gControlList, definition, definition->behaviour,
                                                            gCurrentPlugin};
  if (!gControls) gControls = new (std::nothrow) StringMap();
  if (!node || !gControls) return;
  gControlList = node;
  gControls->Set(name, reinterpret_cast<uint32_t>(node));
}

// The first control layout in the current one; never freed.
PluginControlDefinition* ConvertVersion1Control(const PluginControlDefinitionV1* old) {
  auto* converted = static_cast<PluginControlDefinition*>(std::calloc(1, sizeof(PluginControlDefinition)));
  uint32_t propertyCount = old->properties.records ? old->properties.count : 0;
  uint32_t methodCount = old->methods.records ? old->methods.count : 0;
  auto* properties = static_cast<uint32_t*>(std::calloc(propertyCount ? propertyCount : 1, 48));
  auto* methods = static_cast<PluginMethodRecord*>(std::calloc(methodCount ? methodCount : 1, 24));
  if (!converted || !properties || !methods) return nullptr;
  converted->version = 13;
  std::memcpy(&converted->name, &old->words[1], 5 * sizeof(uint32_t));
  converted->unread24[0] = converted->unread24[1] = 100;
  for (uint32_t i = 0; i < propertyCount; ++i) {
    const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(old->properties.records) +
                                                         i * kV1PropertyStride);
    uint32_t* to = properties + i * 12;
    std::memcpy(to, from, 4 * sizeof(uint32_t));
    to[4] = to[5] = kNoImplementation;
    to[6] = from[4];
  }
  const auto* oldMethods = static_cast<const PluginV1MethodRecord*>(old->methods.records);
  for (uint32_t i = 0; i < methodCount; ++i) {
    PluginMethodRecord* to = reinterpret_cast<PluginMethodRecord*>(reinterpret_cast<uint8_t*>(methods) + i * 24);
    *to = {ExportFunction(oldMethods[i].exportIndex), 0, oldMethods[i].declaration};
  }
  converted->properties = {propertyCount ? properties : nullptr, propertyCount};
  converted->methods = {methodCount ? methods : nullptr, methodCount};
  converted->eventDefinitions = old->eventDefinitions;
  converted->behaviour = old->behaviour;
  return converted;
}

void RegisterModuleUnderName(const PluginModuleDefinition* definition, const MORVstring& name, int depth);

template <typename Definition, typename Register>
void RegisterNested(const PluginRecordArray& nested, const MORVstring& outer, Register reg) {
  if (!nested.records) return;
  auto* const* definitions = static_cast<Definition* const*>(nested.records);
  for (uint32_t i = 0; i < nested.count; ++i)
    if (definitions[i]) reg(definitions[i], Dotted(outer, definitions[i]->name));
}

void RegisterModuleUnderName(const PluginModuleDefinition* definition, const MORVstring& name, int depth) {
  if (!definition) {
    AssertFailedAt(kMissingModuleDefinition, "moddef");
    return;
  }
  EnterMethodEntries(definition->methods, name, definition->version);
  EnterPropertyEntries(definition->properties, name, definition->version);
  if (definition->version < 13 || depth >= kMaxModuleDepth) return;
  RegisterNested<PluginClassDefinition>(definition->classes, name, RegisterClassUnderName);
  RegisterNested<const PluginModuleDefinition>(
      definition->modules, name,
      [depth](const PluginModuleDefinition* inner, const MORVstring& innerName) {
        RegisterModuleUnderName(inner, innerName, depth + 1);
      });
  RegisterNested<PluginControlDefinition>(definition->controls, name, RegisterControlUnderName);
}

}  // namespace

PluginRecord* CurrentPluginRecord() { return gCurrentPlugin; }
void SetCurrentPluginRecord(PluginRecord* record) { gCurrentPlugin = record; }
PluginRecord* PluginListHead() { return gPluginList; }
void SetPluginListHead(PluginRecord* record) { gPluginList = record; }

const PluginControlRegistration* FindPluginControl(const MORVstring& name) {
  uint32_t node = 0;
  if (gControls) gControls->Lookup(name, &node);
  return reinterpret_cast<const PluginControlRegistration*>(node);
}

QV_EXPORT void RegisterPluginVersion(int32_t version) {
  if (gCurrentPlugin) gCurrentPlugin->version = version;
}

QV_EXPORT void RegisterPluginExports(const PluginExportEntry* table) {
  if (gCurrentPlugin) gCurrentPlugin->exports = table;
}

QV_EXPORT void PluginRegisterClass(PluginClassDefinition* definition) {
  if (!gCurrentPlugin || gCurrentPlugin->version < 3) return;
  RegisterClassUnderName(definition, PluginText(definition ? definition->name : nullptr));
}

QV_EXPORT void PluginRegisterClassExtension(PluginClassDefinition* definition) {
  if (definition && definition->name && AsciiEqualIgnoringCase(definition->name, "SystemClass"))
    definition->name = "_SystemClass";
  if (PluginVersion() >= 3) EnterClassExtensionEntries(definition);
}

QV_EXPORT void PluginRegisterControl(void* record) {
  if (!record) return;
  int32_t version = *static_cast<const int32_t*>(record);
  if (version == 1) {
    auto* old = static_cast<PluginControlDefinitionV1*>(record);
    PluginControlDefinition* converted = ConvertVersion1Control(old);
    if (!converted) return;
    RegisterControlUnderName(converted, PluginText(converted->name));
    old->dataOffset = converted->dataOffset;
  } else if (version >= 3) {
    auto* definition = static_cast<PluginControlDefinition*>(record);
    RegisterControlUnderName(definition, PluginText(definition->name));
  }
}

QV_EXPORT void PluginRegisterModule(const PluginModuleDefinition* definition) {
  if (PluginVersion() < 4) return;
  RegisterModuleUnderName(definition, PluginText(definition ? definition->name : nullptr), 0);
}

QV_EXPORT void PluginRegisterMethod(const void* record) {
  int32_t version = PluginVersion();
  if (!record || version == 2 || version < 1) return;
  if (version >= 3) {
    EnterGlobalMethodEntry(static_cast<const PluginMethodRecord*>(record));
    return;
  }
  const auto* old = static_cast<const PluginV1MethodRecord*>(record);
  auto* method = static_cast<PluginMethodRecord*>(std::calloc(1, 24));
  if (!method) return;
  *method = {ExportFunction(old->exportIndex), 0, old->declaration};
  EnterGlobalMethodEntry(method);
}

QV_EXPORT void RegisterDataSource(const char* name, DataSourceOpen open) {
  auto* node = new (std::nothrow) DataSourceRegistration{gDataSources, gCurrentPlugin, nullptr, open};
  if (!node) return;
  node->name = PluginText(name).Detach();
  gDataSources = node;
}

uint32_t OpenDataSourceFromResource(const void* data, uint32_t length, StringRecord* name) {
  MORVstring engine = MORVstring::Adopt(name);
  for (DataSourceRegistration* node = gDataSources; node; node = node->next)
    if (MORVstring(node->name).EqualsNoCase(engine)) return node->open ? node->open(data, length) : 0;
  return 0;
}
