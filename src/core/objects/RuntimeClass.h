/*
 * Describes class records as fixed 32-bit layouts checked at compile time. A RuntimeClass head is
 * followed by its entry arrays. Method, event and property entries begin with a common member
 * head, so attributes can be attached without knowing which kind of entry holds them. Derived
 * records carry copies of their base's entries in front of their own. The offset and size
 * assertions stop the build when a field is moved or resized.
 */
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Export.h"

// Class records are shared with compiled code, which reads and writes their
// words directly: every word position below is fixed.
static_assert(sizeof(void*) == 4, "records are described as 32-bit words");

struct RuntimeObject;
struct RuntimeClass;
struct GlueDecl;

using ObjectHook = void (*)(RuntimeObject* object);

struct RuntimeAttributeEntry {
  const char* name;
  uint32_t unread[2];
};
static_assert(sizeof(RuntimeAttributeEntry) == 12);

// The head shared by method, event and property entries.
struct RuntimeClassMember {
  // Bits that combine: 3 means public and shared.
  enum Attributes : uint32_t { kPublic = 1, kShared = 2, kAssigns = 4, kParamArray = 8 };
  const char* name;
  uint32_t attributes;
  uint32_t attributeCount;
  // A malloc block set by RuntimeAllocateAttributeTable. An entry copied into a derived class
  // points at the base's block and does not own it.
  RuntimeAttributeEntry* attributeEntries;
};
static_assert(offsetof(RuntimeClassMember, name) == 0);
static_assert(offsetof(RuntimeClassMember, attributes) == 4);
static_assert(offsetof(RuntimeClassMember, attributeCount) == 8);
static_assert(offsetof(RuntimeClassMember, attributeEntries) == 12);
static_assert(sizeof(RuntimeClassMember) == 16);

struct RuntimeMethodEntry {
  RuntimeClassMember member;
  const char* signature;
  void* function;
  uint32_t compiledWord;
};
static_assert(offsetof(RuntimeMethodEntry, signature) == 16);
static_assert(offsetof(RuntimeMethodEntry, function) == 20);
static_assert(offsetof(RuntimeMethodEntry, compiledWord) == 24);
static_assert(sizeof(RuntimeMethodEntry) == 28);

struct RuntimeEventEntry {
  RuntimeClassMember member;
  void* handler;
  RuntimeObject* delegate;  // holds a reference only in an object's private table
};
static_assert(offsetof(RuntimeEventEntry, handler) == 16);
static_assert(offsetof(RuntimeEventEntry, delegate) == 20);
static_assert(sizeof(RuntimeEventEntry) == 24);

struct RuntimePropertyEntry {
  RuntimeClassMember member;
  const char* type;
  uint32_t parameter;
  void* getter;
  void* setter;
  uint32_t compiledWords[2];
};
static_assert(offsetof(RuntimePropertyEntry, type) == 16);
static_assert(offsetof(RuntimePropertyEntry, parameter) == 20);
static_assert(offsetof(RuntimePropertyEntry, getter) == 24);
static_assert(offsetof(RuntimePropertyEntry, setter) == 28);
static_assert(offsetof(RuntimePropertyEntry, compiledWords) == 32);
static_assert(sizeof(RuntimePropertyEntry) == 40);

struct RuntimeExtraEntry {
  uint32_t words[3];
};
static_assert(sizeof(RuntimeExtraEntry) == 12);

struct RuntimeInterfaceEntry {
  RuntimeClass* interface;
  struct {
    uint32_t count;
    void** table;  // owned by the class record that holds the entry
  } methods;
};
static_assert(offsetof(RuntimeInterfaceEntry, interface) == 0);
static_assert(offsetof(RuntimeInterfaceEntry, methods.count) == 4);
static_assert(offsetof(RuntimeInterfaceEntry, methods.table) == 8);
static_assert(sizeof(RuntimeInterfaceEntry) == 12);

template <typename Entry>
struct RuntimeMemberArray {
  // For methods, events and properties, a derived class holds the base's entries first and in the
  // same positions, so an index valid in the base is valid there too. Extras are not copied.
  uint32_t count;
  Entry* items;
};

// A 20-word head; the interface, method, event, property and extra entries
// follow it in the same zero-filled block.
struct RuntimeClass {
  enum Flags : uint32_t { kInterfaceFlag = 1 };
  // Links the global list, newest record first.
  RuntimeClass* next;
  // Null for a root class; otherwise the base must stay allocated while this record exists.
  RuntimeClass* base;
  // May be null, so code that compares or prints names tests it first.
  const char* name;
  // Bytes of an object before any native data; NativeDataAddress rounds this up to find where that
  // data starts.
  uint32_t size;
  uint32_t flags;
  // Null until a descriptor is bound to this very class; FindGlueDecl then looks to the bases.
  GlueDecl* cppGlueDecl;
  ObjectHook initializer;
  ObjectHook destructor;
  ObjectHook finalizer;
  uint32_t compiledWord;
  // Released with free by RuntimeDestroyClass, so it must be null or a block such as
  // RuntimeNewVtable returns.
  void** vtable;
  RuntimeMemberArray<RuntimeMethodEntry> methods;
  RuntimeMemberArray<RuntimeEventEntry> events;
  RuntimeMemberArray<RuntimePropertyEntry> properties;
  RuntimeMemberArray<RuntimeExtraEntry> extras;
  // Has no items pointer beside it because the interface entries start directly after the head.
  uint32_t interfaceCount;

  // The head is 80 bytes, so entry 0 lies at byte 80 and entry 1 at byte 92. This holds only for a
  // record allocated with room for its entries.
  RuntimeInterfaceEntry* Interfaces() { return reinterpret_cast<RuntimeInterfaceEntry*>(this + 1); }
  const RuntimeInterfaceEntry* Interfaces() const {
    return reinterpret_cast<const RuntimeInterfaceEntry*>(this + 1);
  }
};
static_assert(offsetof(RuntimeClass, next) == 0);
static_assert(offsetof(RuntimeClass, base) == 4);
static_assert(offsetof(RuntimeClass, name) == 8);
static_assert(offsetof(RuntimeClass, size) == 12);
static_assert(offsetof(RuntimeClass, flags) == 16);
static_assert(offsetof(RuntimeClass, cppGlueDecl) == 20);
static_assert(offsetof(RuntimeClass, initializer) == 24);
static_assert(offsetof(RuntimeClass, destructor) == 28);
static_assert(offsetof(RuntimeClass, finalizer) == 32);
static_assert(offsetof(RuntimeClass, compiledWord) == 36);
static_assert(offsetof(RuntimeClass, vtable) == 40);
static_assert(offsetof(RuntimeClass, methods) == 44);
static_assert(offsetof(RuntimeClass, events) == 52);
static_assert(offsetof(RuntimeClass, properties) == 60);
static_assert(offsetof(RuntimeClass, extras) == 68);
static_assert(offsetof(RuntimeClass, interfaceCount) == 76);
static_assert(sizeof(RuntimeClass) == 80);

// sTableSize is expected to be 0. Counts for a derived class include the inherited entries: 3 new
// methods over a base with 5 means passing 8.
QV_EXPORT RuntimeClass* RuntimeNewClass(RuntimeClass* base, uint32_t methodCount,
                                        uint32_t interfaceCount, uint32_t eventCount,
                                        uint32_t sTableSize, uint32_t propertyCount,
                                        uint32_t extraCount);
QV_EXPORT void RuntimeDestroyClass(RuntimeClass* it);
QV_EXPORT void** RuntimeNewVtable(int32_t slotCount);
// offset is the byte distance from buffer to a member head, so one buffer can hold many entries.
QV_EXPORT RuntimeAttributeEntry* RuntimeAllocateAttributeTable(void* buffer, uint32_t offset,
                                                               uint32_t count);
QV_EXPORT RuntimeClass* RuntimeGetClassList();

// The native-data descriptor of the class or of its nearest base that has one.
GlueDecl* FindGlueDecl(const RuntimeClass* cls);
