#pragma once
// The rest of the library uses objects through this header; built-in classes add ClassRef.h and ObjectGlue.h.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeClass.h"

// The six-word header of every object; compiled code reads and writes these
// words directly and the compiled class's fields follow from word 6 on.
struct RuntimeObject {
  void** vtable;  // 0 for arrays and delegates
  RuntimeClass* classPtr;
  RuntimeEventEntry* eventTable;  // the class's events until a handler is added
  int32_t refCount;               // 0: not counted, never destroyed by unlocking
  uint32_t prevLink;              // ~address of the newer neighbour, all ones for none
  uint32_t nextLink;              // ~address of the older neighbour, all ones for none
};
static_assert(offsetof(RuntimeObject, vtable) == 0);
static_assert(offsetof(RuntimeObject, classPtr) == 4);
static_assert(offsetof(RuntimeObject, eventTable) == 8);
static_assert(offsetof(RuntimeObject, refCount) == 12);
static_assert(offsetof(RuntimeObject, prevLink) == 16);
static_assert(offsetof(RuntimeObject, nextLink) == 20);
static_assert(sizeof(RuntimeObject) == 24);

QV_EXPORT RuntimeObject* RuntimeNewObject(RuntimeClass* parent);
QV_EXPORT void RuntimeLockObject(RuntimeObject* object);
QV_EXPORT void RuntimeUnlockObject(RuntimeObject* object);

// A zero-filled block for objects that fill their own header and link
// themselves into the live-object list (delegates, arrays).
void* AllocateObjectMemory(RuntimeClass* cls, uint32_t size);
void LiveObjectListAdd(RuntimeObject* objToAdd);
void LiveObjectListRemove(RuntimeObject* objToRemove);
// Newest first; follow an object's older neighbour with LiveObjectNext.
RuntimeObject* LiveObjectListHead();
RuntimeObject* LiveObjectNext(const RuntimeObject* object);
RuntimeObject* LiveObjectPrevious(const RuntimeObject* object);
// Changes whenever an object joins or leaves the list.
uint32_t LiveObjectListVersion();

// For every place that drops a count to 0 by hand.
void DestroyObject(RuntimeObject* object);

// Called with every object in final destruction; the debugger link installs it.
extern ObjectHook ObjectFinalizedHook;
