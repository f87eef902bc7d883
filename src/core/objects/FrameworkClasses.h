#pragma once
// Framework classes that native code creates, tests or fires events on get their class references through this header.
#include <cstdint>

#include "core/events/EventBinding.h"
#include "core/objects/ClassRef.h"

// A class reference whose event names are bound once its class resolves; the
// getters of the framework classes are built on it.
ClassRef* BindFrameworkClassRef(ClassRef* ref, const char* name, EventNameBinding* events,
                                int32_t count);
template <int32_t N>
ClassRef* BindFrameworkClassRef(ClassRef* ref, const char* name, EventNameBinding (&events)[N]) {
  return BindFrameworkClassRef(ref, name, events, N);
}

// A framework class that start-up binds by name, registered from the folder
// that builds it, beside its getter:
//   FrameworkClassRow gCanvasRow{"Canvas", CanvasClassRef};
// Rows live for the whole process, and no two name the same class.
class FrameworkClassRow {
 public:
  FrameworkClassRow(const char* name, ClassRef* (*getter)());
  FrameworkClassRow(const FrameworkClassRow&) = delete;
  FrameworkClassRow& operator=(const FrameworkClassRow&) = delete;

  const char* const name;
  ClassRef* (*const getter)();
  FrameworkClassRow* const next;
};

// Binds every framework class, so each event index is known before any event
// fires.
void BindFrameworkClasses();
// The reference of one of those classes by name (ASCII case ignored), or nil.
ClassRef* FrameworkClassRefNamed(const char* name);
// The class a framework reference names, or nil after reporting once, by
// name, that the program defines no such class: the caller goes on without
// the object it would have made.
RuntimeClass* RequireFrameworkClass(ClassRef* ref);
// Calls visit with the name of each of them.
void ForEachFrameworkClassName(void (*visit)(const char* name, void* context), void* context);
