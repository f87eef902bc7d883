#pragma once
#include <cstddef>
#include <cstdint>

// The engine table a database plugin registers and owns; every slot may be
// null. Only the slots the library calls so far are named.
struct DBEngineDefinition {
  uint32_t firstWord;  // never read
  uint8_t systemUse;
  uint8_t padding[3];
  void (*close)(uint32_t handle);
};
static_assert(offsetof(DBEngineDefinition, systemUse) == 4);
static_assert(offsetof(DBEngineDefinition, close) == 8);
