/*
 * Builds runtime classes by hand and fills in their event handlers, which works on a finished
 * class because slots are found by name.
 */
#pragma once
#include <cstring>
#include <initializer_list>

#include "core/objects/RuntimeClass.h"

// A program class as compiled code makes it: its own events after those it
// inherits.
inline RuntimeClass* MakeBenchClass(const char* name, RuntimeClass* base, std::initializer_list<const char*> events,
                                    uint32_t size) {
  uint32_t inherited = base ? base->events.count : 0;
  RuntimeClass* cls = RuntimeNewClass(base, 0, 0, inherited + static_cast<uint32_t>(events.size()), 0, 0, 0);
  cls->name = name;
  cls->size = size;
  // The count doubles as the write index: with 3 inherited events the new names fill slots 3, 4
  // and on.
  for (const char* event : events) cls->events.items[inherited++].member.name = event;
  return cls;
}

inline void SetBenchHandler(RuntimeClass* cls, const char* event, void* handler) {
  for (uint32_t i = 0; i < cls->events.count; ++i)
    if (std::strcmp(cls->events.items[i].member.name, event) == 0) cls->events.items[i].handler = handler;
}
