#pragma once
#include <cstddef>
#include <cstdint>

// Definition records that plugins, built apart from the library, hand to the
// registration services. Every word position is fixed; the strides of the
// member records depend on the definition's version.

// Marks a method or accessor without implementation.
constexpr uint32_t kNoImplementation = 0xFFFFFFFF;

struct PluginMethodRecord {
  uint32_t function;
  uint32_t setter;
  const char* declaration;
};
static_assert(offsetof(PluginMethodRecord, setter) == 4);
static_assert(offsetof(PluginMethodRecord, declaration) == 8);
static_assert(sizeof(PluginMethodRecord) == 12);
inline uint32_t MethodRecordStride(int32_t version) { return version <= 6 ? 12 : version <= 9 ? 16 : 24; }

struct PluginPropertyRecord {
  uint32_t unread0;
  const char* name;
  uint32_t unread2[2];
  uint32_t getter;
  uint32_t setter;
};
static_assert(offsetof(PluginPropertyRecord, name) == 4);
static_assert(offsetof(PluginPropertyRecord, getter) == 16);
static_assert(offsetof(PluginPropertyRecord, setter) == 20);
inline uint32_t PropertyRecordStride(int32_t version) { return version <= 9 ? 40 : 48; }

struct PluginEventHandlerRecord {
  const char* text;
  uint32_t function;
};
static_assert(sizeof(PluginEventHandlerRecord) == 8);

struct PluginEventDefinition {
  const char* declaration;
  int32_t eventNumber;  // written by the registration: 1 + the event's index
};
static_assert(offsetof(PluginEventDefinition, eventNumber) == 4);
inline uint32_t EventDefinitionStride(int32_t version) { return version <= 9 ? 8 : 16; }

// A member array of a definition: the records and their count.
struct PluginRecordArray {
  const void* records;
  uint32_t count;
};
static_assert(sizeof(PluginRecordArray) == 8);

struct PluginClassDefinition {
  int32_t version;
  const char* name;
  uint32_t unread8[2];
  uint32_t dataOffset;
  uint32_t constructor;
  uint32_t destructor;
  PluginRecordArray properties;
  PluginRecordArray methods;
  PluginRecordArray eventDefinitions;
  PluginRecordArray eventHandlers;
  uint32_t unread60[6];
  PluginRecordArray sharedProperties;  // read from version 9 on
  PluginRecordArray sharedMethods;
};
static_assert(offsetof(PluginClassDefinition, dataOffset) == 16);
static_assert(offsetof(PluginClassDefinition, constructor) == 20);
static_assert(offsetof(PluginClassDefinition, destructor) == 24);
static_assert(offsetof(PluginClassDefinition, properties) == 28);
static_assert(offsetof(PluginClassDefinition, methods) == 36);
static_assert(offsetof(PluginClassDefinition, eventDefinitions) == 44);
static_assert(offsetof(PluginClassDefinition, eventHandlers) == 52);
static_assert(offsetof(PluginClassDefinition, sharedProperties) == 84);
static_assert(offsetof(PluginClassDefinition, sharedMethods) == 92);
static_assert(sizeof(PluginClassDefinition) == 100);

struct PluginControlDefinition {
  int32_t version;
  const char* name;
  uint32_t unread8;
  uint32_t flags;  // of the control's pane
  uint32_t unread16[2];
  uint32_t unread24[2];
  PluginRecordArray properties;
  PluginRecordArray methods;
  PluginRecordArray eventDefinitions;
  const void* behaviour;
  uint32_t dataOffset;
  PluginRecordArray eventHandlers;
  uint32_t unread72[5];
};
static_assert(offsetof(PluginControlDefinition, flags) == 12);
static_assert(offsetof(PluginControlDefinition, unread24) == 24);
static_assert(offsetof(PluginControlDefinition, properties) == 32);
static_assert(offsetof(PluginControlDefinition, methods) == 40);
static_assert(offsetof(PluginControlDefinition, eventDefinitions) == 48);
static_assert(offsetof(PluginControlDefinition, behaviour) == 56);
static_assert(offsetof(PluginControlDefinition, dataOffset) == 60);
static_assert(offsetof(PluginControlDefinition, eventHandlers) == 64);
static_assert(sizeof(PluginControlDefinition) == 92);

// The first control layout, converted on registration.
struct PluginControlDefinitionV1 {
  uint32_t words[6];
  PluginRecordArray properties;  // 20-byte records
  PluginRecordArray methods;     // {export index, declaration}
  PluginRecordArray eventDefinitions;
  const void* behaviour;
  uint32_t dataOffset;
};
static_assert(offsetof(PluginControlDefinitionV1, properties) == 24);
static_assert(offsetof(PluginControlDefinitionV1, methods) == 32);
static_assert(offsetof(PluginControlDefinitionV1, eventDefinitions) == 40);
static_assert(offsetof(PluginControlDefinitionV1, behaviour) == 48);
static_assert(offsetof(PluginControlDefinitionV1, dataOffset) == 52);

struct PluginV1MethodRecord {
  uint32_t exportIndex;
  const char* declaration;
};
static_assert(sizeof(PluginV1MethodRecord) == 8);
constexpr uint32_t kV1PropertyStride = 20;

struct PluginModuleDefinition {
  int32_t version;
  const char* name;
  PluginRecordArray methods;
  uint32_t unread16[2];
  PluginRecordArray properties;
  uint32_t unread32[8];
  PluginRecordArray classes;  // pointers to class definitions, from version 13 on
  uint32_t unread72[2];
  PluginRecordArray modules;
  PluginRecordArray controls;
};
static_assert(offsetof(PluginModuleDefinition, methods) == 8);
static_assert(offsetof(PluginModuleDefinition, properties) == 24);
static_assert(offsetof(PluginModuleDefinition, classes) == 64);
static_assert(offsetof(PluginModuleDefinition, modules) == 80);
static_assert(offsetof(PluginModuleDefinition, controls) == 88);
static_assert(sizeof(PluginModuleDefinition) == 96);

// An entry of a plugin's export table; version-1 records index it.
struct PluginExportEntry {
  uint32_t word0;
  uint32_t function;
  uint32_t word2;
};
static_assert(sizeof(PluginExportEntry) == 12);

// One per started plugin library; never freed.
struct PluginRecord {
  PluginRecord* next;
  const PluginExportEntry* exports;
  uint8_t usesSockets;
  int32_t version;
  void* module;
};
static_assert(offsetof(PluginRecord, exports) == 4);
static_assert(offsetof(PluginRecord, usesSockets) == 8);
static_assert(offsetof(PluginRecord, version) == 12);
static_assert(offsetof(PluginRecord, module) == 16);

// Plugin texts are read up to this many bytes at most.
constexpr uint32_t kMaxPluginText = 65536;
