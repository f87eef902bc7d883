#pragma once
#include <cstddef>
#include <cstdint>

#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeClass.h"

// One event that native code fires, found by name once: the hook is the
// event's position in the class's events plus 1, and 0 while it is unbound or
// when the class declares no event of that name.
struct EventNameBinding {
  const char* name;
  int32_t hook;
};
static_assert(offsetof(EventNameBinding, name) == 0);
static_assert(offsetof(EventNameBinding, hook) == 4);
static_assert(sizeof(EventNameBinding) == 8);

// Binds a framework class's event names against the events that the class
// itself declares (not those it inherits); nothing when the reference does not
// resolve.
void BindClassEvents(ClassRef* ref, EventNameBinding* pairs, int32_t count);
// The same for a native-data descriptor's names, when the descriptor is bound
// to its class.
void BindEventNames(RuntimeClass* cls, EventNameBinding* pairs, int32_t count);
