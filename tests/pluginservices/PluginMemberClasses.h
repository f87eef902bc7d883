/*
 * Builds class records for the property tests from short lists of property and method specs.
 * MakeMemberClass sizes a record for the inherited and the new entries together, then fills in the
 * new ones behind the inherited ones, asking HiddenAttribute for the attribute list of each
 * property and method. Address turns the fixtures' getters, setters and methods into the untyped
 * pointers the specs hold.
 */
#pragma once
#include <cstdlib>
#include <initializer_list>

#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"

// Class records with property and method entries, as compiled code lays them
// out. The plugin property cache remembers class records by address for the
// life of the process, so these records are never freed.
struct PropertySpec {
  const char* name;
  const char* type;  // signature code ("i4", "f8", "o<Window>" ...)
  void* getter;
  void* setter;
  bool hidden = false;
  uint32_t parameter = 0;
};

struct MethodSpec {
  const char* name;
  const char* signature;  // "%" return codes "%" parameter codes
  void* function;
  uint32_t attributes = 0;
  bool hidden = false;
};

// Returns the list and stores its length together, so the two agree: null with 0, or one zeroed
// entry named Hidden with 1.
inline RuntimeAttributeEntry* HiddenAttribute(bool hidden, uint32_t* count) {
  *count = hidden ? 1 : 0;
  if (!hidden) return nullptr;
  auto* entry = static_cast<RuntimeAttributeEntry*>(std::calloc(1, sizeof(RuntimeAttributeEntry)));
  entry->name = "Hidden";
  return entry;
}

inline RuntimeClass* MakeMemberClass(const char* name, RuntimeClass* base,
                                     std::initializer_list<PropertySpec> properties,
                                     std::initializer_list<MethodSpec> methods,
                                     std::initializer_list<RuntimeClass*> interfaces = {}) {
  // The counts given to RuntimeNewClass are totals: a base with 2 methods and 1 new method ask for
  // 3, and the new one goes to index 2. The inherited slots are not written here.
  uint32_t inheritedMethods = base ? base->methods.count : 0;
  uint32_t inheritedProperties = base ? base->properties.count : 0;
  uint32_t inheritedInterfaces = base ? base->interfaceCount : 0;
  RuntimeClass* cls = RuntimeNewClass(
      base, inheritedMethods + static_cast<uint32_t>(methods.size()),
      inheritedInterfaces + static_cast<uint32_t>(interfaces.size()), 0, 0,
      inheritedProperties + static_cast<uint32_t>(properties.size()), 0);
  cls->name = name;
  cls->size = sizeof(RuntimeObject) + 16;
  RuntimePropertyEntry* property = cls->properties.items + inheritedProperties;
  for (const PropertySpec& spec : properties) {
    property->member.name = spec.name;
    property->member.attributeEntries = HiddenAttribute(spec.hidden, &property->member.attributeCount);
    property->type = spec.type;
    property->getter = spec.getter;
    property->setter = spec.setter;
    property->parameter = spec.parameter;
    ++property;
  }
  RuntimeMethodEntry* method = cls->methods.items + inheritedMethods;
  for (const MethodSpec& spec : methods) {
    method->member.name = spec.name;
    method->member.attributes = spec.attributes;
    method->member.attributeEntries = HiddenAttribute(spec.hidden, &method->member.attributeCount);
    method->signature = spec.signature;
    method->function = spec.function;
    ++method;
  }
  RuntimeInterfaceEntry* entry = cls->Interfaces() + inheritedInterfaces;
  for (RuntimeClass* interface : interfaces) (entry++)->interface = interface;
  return cls;
}

// The function's type is lost here, so nothing checks that the type or signature code in the spec
// matches it.
template <typename Fn>
void* Address(Fn* function) {
  return reinterpret_cast<void*>(function);
}
