#pragma once
// The DockItem's fields, as compiled code lays them out after the object header.
#include <cstddef>
#include <cstdint>

#include "core/objects/RuntimeObject.h"

// A dock item does nothing on this platform; it only keeps what it was given.
struct DockItemFields {
  RuntimeObject header;
  RuntimeObject* object;  // one reference, or nil
  uint32_t word;
};
static_assert(offsetof(DockItemFields, object) == 24);
static_assert(offsetof(DockItemFields, word) == 28);
static_assert(sizeof(DockItemFields) == 32);
