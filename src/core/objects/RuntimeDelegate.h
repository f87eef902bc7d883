#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

// A method together with the object it runs on; compiled code calls through
// the invoker itself.
struct RuntimeDelegate {
  RuntimeObject header;  // vtable 0, the Delegate class record
  void* invoker;
  void* method;          // two delegates name the same method when these are equal
  RuntimeObject* target;  // one reference when strong; a registered weak slot when weak
  char* signature;        // private heap copy
  uint32_t weak;
};
static_assert(offsetof(RuntimeDelegate, header) == 0);
static_assert(offsetof(RuntimeDelegate, invoker) == 24);
static_assert(offsetof(RuntimeDelegate, method) == 28);
static_assert(offsetof(RuntimeDelegate, target) == 32);
static_assert(offsetof(RuntimeDelegate, signature) == 36);
static_assert(offsetof(RuntimeDelegate, weak) == 40);
static_assert(sizeof(RuntimeDelegate) == 44);

// The classic weak-reference object: its slot is its first field.
struct RuntimeWeakRef {
  RuntimeObject header;
  RuntimeObject* slot;
};
static_assert(offsetof(RuntimeWeakRef, slot) == 24);

QV_EXPORT RuntimeObject* RuntimeCreateDelegate(void* invoker, void* method, RuntimeObject* target,
                                               const char* signature, uint8_t weak);
QV_EXPORT bool RuntimeDelegateIsA(RuntimeObject* delegate, const char* signature);
QV_EXPORT RuntimeObject* RuntimeCheckDelegateCast(RuntimeObject* object, const char* signature);
QV_EXPORT bool RuntimeCompareDelegates(RuntimeObject* a, RuntimeObject* b);
QV_EXPORT void RegisterWeakRef(RuntimeObject* weakRef, RuntimeObject* target);
QV_EXPORT void UnregisterWeakRef(RuntimeObject* weakRef);
QV_EXPORT RuntimeObject* ResolveWeakRef(RuntimeObject* weakRef);

// The class record of every delegate, kept off the class list.
RuntimeClass* DelegateClass();
