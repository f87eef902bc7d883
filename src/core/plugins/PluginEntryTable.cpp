/*
 * Turns the member arrays of plugin definitions into text keys, each mapped to a function address,
 * and answers look-ups by key. The Enter and Register functions walk the arrays and build the
 * keys, and they all store through EnterPluginEntry into one map made on first use.
 * RuntimeLookupPluginEntrypoint reads the same map, so a plugin's entries must be made before its
 * keys are asked for; a key it cannot find is reported and gives 0.
 */
#include "core/plugins/PluginEntryTable.h"

#include <cstring>
#include <new>

#include "core/exceptions/Assert.h"
#include "core/containers/StringMap.h"
#include "core/containers/GrowableBytes.h"

namespace {

// Where the plugin interface's reports say they come from.
const char kSource[] = "Common\\plugin";
// The lines those reports name, which plugin authors know them by.
enum ReportLine : int32_t {
  kEventsArrayLine = 5276,
  kPropertiesArrayLine = 5296,
  kMethodsArrayLine = 5328,
  kUnimplementedMethodLine = 5340,
  kNoClassDefinitionLine = 5367,
  kNoControlDefinitionLine = 5401,
  kNoExtensionDefinitionLine = 5434,
  kMissingEntryLine = 5503,
};

StringMap* gEntries = nullptr;

StringMap* Entries() {
  // A failed allocation leaves the pointer null, so the next call tries again.
  if (!gEntries) gEntries = new (std::nothrow) StringMap();
  return gEntries;
}

void AppendText(GrowableBytes& out, const MORVstring& s) { out.Append(s.DataPtr(), s.ByteLength()); }

// The name, then each part.
MORVstring Key(const MORVstring& name, const char* separator, const MORVstring& member,
               const char* suffix = "") {
  GrowableBytes out;
  AppendText(out, name);
  out.Append(separator);
  AppendText(out, member);
  out.Append(suffix);
  // A key cut short by lack of memory could name another member, so an empty one is returned
  // instead.
  if (out.Failed()) return MORVstring();
  return MORVstring::FromBytes(out.Data(), static_cast<uint32_t>(out.Length()), kEncodingUTF8);
}

// A null array with members is reported and read as empty.
bool CheckArray(const PluginRecordArray& array, int32_t line, const char* condition) {
  // Records with any count pass; null with count 0 is skipped silently; null with a count above 0
  // goes on to the report.
  if (array.records || array.count == 0) return array.records != nullptr;
  AssertFailed(kSource, line, condition, "", "");
  return false;
}

template <typename Record>
const Record& RecordAt(const PluginRecordArray& array, uint32_t index, uint32_t stride) {
  // The stride may depend on the definition's version and differ from sizeof(Record), so plain
  // array indexing could land inside the wrong record. Index 2 with a stride of 20 starts at byte
  // 40.
  return *reinterpret_cast<const Record*>(static_cast<const uint8_t*>(array.records) + index * stride);
}

}  // namespace

MORVstring PluginText(const char* text) {
  if (!text) return MORVstring();
  // Texts that agree in their first kMaxPluginText bytes become the same string, and so the same
  // key.
  return MORVstring::FromBytes(text, static_cast<uint32_t>(strnlen(text, kMaxPluginText)), kEncodingASCII);
}

void EnterPluginEntry(const MORVstring& key, uint32_t function) {
  // Without a map the entry is dropped silently, and a later look-up reports it as not found.
  if (StringMap* entries = Entries()) entries->Set(key, function);
}

bool FindPluginEntry(const MORVstring& key, uint32_t* function) {
  // Uses gEntries directly, so that a look-up never creates the map.
  return gEntries && gEntries->Lookup(key, function);
}

void EnterEventEntries(const PluginRecordArray& events, const MORVstring& name) {
  if (!CheckArray(events, kEventsArrayLine, "events || eventCount == 0")) return;
  for (uint32_t i = 0; i < events.count; ++i) {
    const auto& event = RecordAt<PluginEventHandlerRecord>(events, i, sizeof(PluginEventHandlerRecord));
    // Event Click of class Pen is entered as "Pen.Events.Click".
    EnterPluginEntry(Key(name, ".Events.", PluginText(event.text)), event.function);
  }
}

void EnterPropertyEntries(const PluginRecordArray& properties, const MORVstring& name, int32_t version) {
  if (!CheckArray(properties, kPropertiesArrayLine, "properties || propertyCount == 0")) return;
  for (uint32_t i = 0; i < properties.count; ++i) {
    const auto& property = RecordAt<PluginPropertyRecord>(properties, i, PropertyRecordStride(version));
    MORVstring member = PluginText(property.name);
    // A property Width of Pen gives "Pen.Width.Get" and "Pen.Width.Set"; an accessor marked
    // kNoImplementation gets no key, so a look-up of it fails.
    if (property.getter != kNoImplementation) EnterPluginEntry(Key(name, ".", member, ".Get"), property.getter);
    if (property.setter != kNoImplementation) EnterPluginEntry(Key(name, ".", member, ".Set"), property.setter);
  }
}

void EnterMethodEntries(const PluginRecordArray& methods, const MORVstring& name, int32_t version) {
  if (!CheckArray(methods, kMethodsArrayLine, "methods || methodCount == 0")) return;
  for (uint32_t i = 0; i < methods.count; ++i) {
    const auto& method = RecordAt<PluginMethodRecord>(methods, i, MethodRecordStride(version));
    // The whole declaration is part of the key, parameters included, so a look-up has to spell it
    // the same way.
    MORVstring key = Key(name, ".", PluginText(method.declaration));
    // This only reports; the entry is still made, with kNoImplementation as its function.
    if (method.function == kNoImplementation)
      AssertFailed(kSource, kUnimplementedMethodLine, "method->function != (MORVproc) MORVnoImplementation", "", "");
    EnterPluginEntry(key, method.function);
    // Appends to the finished key: "Pen.Size" becomes "Pen.Size.Set".
    if (method.setter != kNoImplementation) EnterPluginEntry(Key(key, "", MORVstring(), ".Set"), method.setter);
  }
}

void EnterGlobalMethodEntry(const PluginMethodRecord* method) {
  // Global methods have no class in front; the declaration alone is the key.
  EnterPluginEntry(PluginText(method->declaration), method->function);
}

void RegisterPluginClassEntries(const PluginClassDefinition* definition, const MORVstring& name) {
  if (!definition) {
    AssertFailed(kSource, kNoClassDefinitionLine, "classdef", "", "");
    return;
  }
  int32_t version = definition->version;
  EnterPropertyEntries(definition->properties, name, version);
  EnterMethodEntries(definition->methods, name, version);
  EnterEventEntries(definition->eventHandlers, name);
  // Shared members are read only from version 9 on. Their keys have the same form as those of
  // instance members, so a shared and an instance member with the same text meet at one key.
  if (version >= 9) {
    EnterPropertyEntries(definition->sharedProperties, name, version);
    EnterMethodEntries(definition->sharedMethods, name, version);
  }
  // The empty member leaves just the name and the separator, as in "Pen.__init". Absence is a null
  // here, not kNoImplementation as for accessors.
  if (definition->constructor) EnterPluginEntry(Key(name, ".__init", MORVstring()), definition->constructor);
  if (definition->destructor) EnterPluginEntry(Key(name, ".__exit", MORVstring()), definition->destructor);
}

void EnterControlEntries(const PluginControlDefinition* definition, const MORVstring& name) {
  if (!definition) {
    AssertFailed(kSource, kNoControlDefinitionLine, "ctldef", "", "");
    return;
  }
  EnterPropertyEntries(definition->properties, name, definition->version);
  EnterMethodEntries(definition->methods, name, definition->version);
  EnterEventEntries(definition->eventHandlers, name);
}

// Enters properties and methods only, under the name in the definition itself; events, shared
// members, constructor and destructor are not read.
void EnterClassExtensionEntries(const PluginClassDefinition* definition) {
  if (!definition) {
    AssertFailed(kSource, kNoExtensionDefinitionLine, "classdef", "", "");
    return;
  }
  MORVstring name = PluginText(definition->name);
  EnterPropertyEntries(definition->properties, name, definition->version);
  EnterMethodEntries(definition->methods, name, definition->version);
}

QV_EXPORT uint32_t RuntimeLookupPluginEntrypoint(StringRecord* name) {
  // "_" as a C text: its bytes up to the first zero; a record always has
  // zeros after its text.
  const uint8_t* text = RecordText(name);
  // A lone underscore gives 0 without a report, unlike other keys that are not in the map.
  if (text[0] == '_' && text[1] == 0) return 0;
  MORVstring key(name);
  uint32_t function = 0;
  if (FindPluginEntry(key, &function)) return function;
  GrowableBytes message;
  message.Append("can't find plugin method ");
  message.Append(key.DataPtr(), key.ByteLength());
  // The report takes a C string, and the appended key brings no terminator of its own.
  message.Append(uint8_t{0});
  AssertFailed(kSource, kMissingEntryLine, "pluginEntryTable.GetEntry( entrypointName, out )",
               message.Failed() ? "" : reinterpret_cast<const char*>(message.Data()), "");
  return 0;
}

QV_EXPORT void** RuntimeAllocatePluginEntrypointsTable(uint32_t count) {
  if (count == 0) return nullptr;
  // A product that would wrap is replaced by SIZE_MAX, which makes the allocation fail and give
  // null. With 32-bit sizes, 0x40000001 entries would otherwise wrap to 4 bytes.
  size_t size = count > SIZE_MAX / sizeof(void*) ? SIZE_MAX : count * sizeof(void*);
  // The slots are uninitialised, so the caller must fill each one before reading it.
  return static_cast<void**>(operator new[](size, std::nothrow));
}
