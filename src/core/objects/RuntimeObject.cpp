/*
 * Creates, counts and destroys runtime objects and keeps a doubly linked list of live ones.
 * RuntimeNewObject allocates a block, links it, fills its header, then runs the native construct
 * and the class initialisers. When the last reference goes, DestroyObject runs the destructors at
 * once, and one of them may still keep the object; otherwise finalisation follows and frees it.
 * Objects that die during a finalisation wait in a queue that the outermost call drains.
 */
#include "core/objects/RuntimeObject.h"

#include <cstdlib>

#include "core/exceptions/Assert.h"
#include "core/objects/GlueDecl.h"
#include "core/exceptions/Raise.h"
#include "core/containers/SimpleVector.h"
#include "core/objects/WeakRefRegistry.h"
#include "core/objects/ObjectAllocator.h"

ObjectHook ObjectFinalizedHook = nullptr;

namespace {

constexpr uint32_t kNoNeighbour = 0xFFFFFFFFu;

RuntimeObject* gLiveObjectHead = nullptr;
uint32_t gLiveObjectListVersion = 0;

// Releases that happen while an object is being finalised wait here, so that
// finalisation never nests however long a chain of releases is.
bool gFinalizing = false;
SimpleVector<RuntimeObject*> gPendingFinalizationQueue(0);

// Links hold the complement of an address: an object at 0x00001000 is stored as 0xFFFFEFFF.
uint32_t Link(const RuntimeObject* object) {
  return object ? ~reinterpret_cast<uint32_t>(object) : kNoNeighbour;
}

RuntimeObject* Neighbour(uint32_t link) {
  // 0 is what a zero-filled block holds before it is linked, so it also reads as no neighbour.
  if (link == 0 || link == kNoNeighbour) return nullptr;
  return reinterpret_cast<RuntimeObject*>(~link);
}

// Instance size with the native data placed at its alignment past the fields;
// 0 when it does not fit in 32 bits.
uint32_t InstanceSize(const RuntimeClass* cls, const GlueDecl* glue) {
  if (!glue) return cls->size;
  // The sum is done in 64 bits so that an overflow shows: 30 bytes of fields, alignment 4 and 10
  // bytes of data give 32 + 10 = 42.
  uint64_t alignment = glue->mDataAlignment ? glue->mDataAlignment : 1;
  uint64_t size = (cls->size + alignment - 1) / alignment * alignment + glue->mDataSize;
  return size > UINT32_MAX ? 0 : static_cast<uint32_t>(size);
}

void RunClassInitializers(RuntimeObject* object, const RuntimeClass* cls) {
  if (!cls) return;
  // Bases go first, so a derived initialiser runs after those of the classes it builds on.
  RunClassInitializers(object, cls->base);
  if (cls->initializer) cls->initializer(object);
}

// Drops the references that a private event table holds on its delegates.
void ReleasePrivateEventTable(RuntimeObject* object) {
  RuntimeEventEntry* table = object->eventTable;
  const RuntimeClass* cls = object->classPtr;
  // The class's own table is shared by its instances and must not be freed with one of them.
  if (!table || (cls && table == cls->events.items)) return;
  uint32_t count = cls ? cls->events.count : 0;
  for (uint32_t i = 0; i < count; ++i) RuntimeUnlockObject(table[i].delegate);
  std::free(table);
}

void FinalizeObject(RuntimeObject* object) {
  if (!QV_CHECK(object)) return;
  // Registered weak slots go nil first, so no finaliser below can reach the dying object through
  // one.
  ClearWeakReferences(object);
  for (const RuntimeClass* cls = object->classPtr; cls; cls = cls->base)
    if (cls->finalizer) cls->finalizer(object);
  if (GlueDecl* glue = object->classPtr ? FindGlueDecl(object->classPtr) : nullptr)
    glue->operations->destruct(object);
  if (ObjectFinalizedHook) ObjectFinalizedHook(object);
  // A delegate released here may reach zero itself; DestroyObject then queues it, as gFinalizing
  // is set.
  ReleasePrivateEventTable(object);
  LiveObjectListRemove(object);
  TheObjectAllocator()->Free(object);
}

// Runs the destructors, most derived first; false when one of them kept the
// object by taking a reference.
bool RunDestructors(RuntimeObject* object) {
  // A count of 1 lets a destructor lock and unlock the object without starting its destruction
  // again; at 0 both calls would do nothing.
  object->refCount = 1;
  for (const RuntimeClass* cls = object->classPtr; cls; cls = cls->base) {
    if (!cls->destructor) continue;
    cls->destructor(object);
    if (object->refCount > 1) {
      // Takes back the temporary reference: a count of 3 becomes 2. The destructors run again,
      // from the most derived class, once those are released.
      --object->refCount;
      return false;
    }
  }
  object->refCount = 0;
  return true;
}

}  // namespace

void* AllocateObjectMemory(RuntimeClass* cls, uint32_t size) {
  ObjectAllocator* allocator = TheObjectAllocator();
  return allocator ? allocator->Allocate(cls, size) : nullptr;
}

void LiveObjectListAdd(RuntimeObject* objToAdd) {
  if (!QV_CHECK(objToAdd)) return;
  ++gLiveObjectListVersion;
  objToAdd->prevLink = kNoNeighbour;
  if (gLiveObjectHead) gLiveObjectHead->prevLink = Link(objToAdd);
  objToAdd->nextLink = Link(gLiveObjectHead);
  gLiveObjectHead = objToAdd;
}

void LiveObjectListRemove(RuntimeObject* objToRemove) {
  if (!QV_CHECK(objToRemove)) return;
  ++gLiveObjectListVersion;
  RuntimeObject* previous = Neighbour(objToRemove->prevLink);
  RuntimeObject* next = Neighbour(objToRemove->nextLink);
  if (previous) previous->nextLink = Link(next);
  if (next) next->prevLink = Link(previous);
  if (!previous) gLiveObjectHead = next;
}

RuntimeObject* LiveObjectListHead() { return gLiveObjectHead; }

RuntimeObject* LiveObjectNext(const RuntimeObject* object) { return Neighbour(object->nextLink); }
RuntimeObject* LiveObjectPrevious(const RuntimeObject* object) { return Neighbour(object->prevLink); }
uint32_t LiveObjectListVersion() { return gLiveObjectListVersion; }

QV_EXPORT RuntimeObject* RuntimeNewObject(RuntimeClass* parent) {
  if (!parent) {
    RaiseNilObjectException();
    return nullptr;
  }
  QV_CHECK(!(parent->flags & RuntimeClass::kInterfaceFlag));
  GlueDecl* glue = FindGlueDecl(parent);
  uint32_t size = InstanceSize(parent, glue);
  auto* object = size ? static_cast<RuntimeObject*>(AllocateObjectMemory(parent, size)) : nullptr;
  if (!object) {
    RaiseNilObjectException();
    return nullptr;
  }
  LiveObjectListAdd(object);
  object->classPtr = parent;
  object->vtable = parent->vtable;
  object->eventTable = parent->events.items;
  // Counted before construct or initialiser code runs, so a balanced lock and unlock there cannot
  // destroy the object.
  object->refCount = 1;
  if (glue) glue->operations->construct(object);
  RunClassInitializers(object, parent);
  return object;
}

QV_EXPORT void RuntimeLockObject(RuntimeObject* object) {
  if (object && object->refCount != 0) ++object->refCount;
}

QV_EXPORT void RuntimeUnlockObject(RuntimeObject* object) {
  if (!object || object->refCount <= 0) return;
  if (--object->refCount == 0) DestroyObject(object);
}

void DestroyObject(RuntimeObject* object) {
  if (!RunDestructors(object)) return;
  if (gFinalizing) {
    // If the queue cannot grow, the object is finalised nested rather than lost.
    if (!gPendingFinalizationQueue.Append(object)) FinalizeObject(object);
    return;
  }
  // The flag stays set until the queue is empty, so objects released by queued ones are drained by
  // the same loop, last in first out.
  gFinalizing = true;
  FinalizeObject(object);
  while (gPendingFinalizationQueue.Count() > 0) FinalizeObject(gPendingFinalizationQueue.PopBack());
  gPendingFinalizationQueue.SetCapacity(0);
  gFinalizing = false;
}
