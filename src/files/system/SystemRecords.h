#pragma once
// The registry, System and key-chain classes keep these fields after the
// object header; socket cores read a NetworkInterface's index through it.
#include <cstddef>
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

class RegKey;

struct RegistryItemFields {
  RegKey* mRegItem;  // owned; open from construction to destruction
};
static_assert(offsetof(RegistryItemFields, mRegItem) == 0);
static_assert(sizeof(RegistryItemFields) == 4);

struct NetworkInterfaceFields {
  int32_t index;  // 0 .. count - 1 among the non-loopback adapters; -1 the host's own
};
static_assert(offsetof(NetworkInterfaceFields, index) == 0);
static_assert(sizeof(NetworkInterfaceFields) == 4);

// The handle word comes first, so the shared one-word accessor reads it.
struct KeyChainItemFields {
  uint32_t handle;
  StringRecord* strings[5];  // counted
};
static_assert(offsetof(KeyChainItemFields, handle) == 0);
static_assert(offsetof(KeyChainItemFields, strings) == 4);
static_assert(sizeof(KeyChainItemFields) == 24);

template <typename Fields>
Fields* SystemFieldsOf(RuntimeObject* object) {
  return reinterpret_cast<Fields*>(object + 1);
}
