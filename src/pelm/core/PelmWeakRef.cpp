/*
 * Implements a weak reference as one slot registered with the weak reference registry, which
 * clears it when the target dies. Creation registers the slot, and both the destructor export and
 * the native destruct unregister it.
 */
#include "pelm/core/PelmWeakRef.h"

#include "core/exceptions/Raise.h"
#include "core/objects/StaticDescriptors.h"
#include "core/objects/WeakRefRegistry.h"
#include "pelm/core/PelmFrame.h"

namespace {

const PelmClass kWeakRefClass("pelm.Core.WeakRef");

void Unregister(WeakRefData* data) {
  if (data->slot) WeakRefRegistryRemove(data->slot, &data->slot);
}

// A nil slot marks an object that was never registered, so destroying one after a failed creation
// leaves the registry alone.
void ConstructWeakRef(RuntimeObject* object) { OwnNativeData<WeakRefData>(object)->slot = nullptr; }

void DestroyWeakRef(RuntimeObject* object) { Unregister(OwnNativeData<WeakRefData>(object)); }

}  // namespace

const GlueOperations kWeakRefOperations = {ConstructWeakRef, DestroyWeakRef};

QV_EXPORT RuntimeObject* WeakRef_Create(RuntimeObject* target) {
  if (!target) {
    RaiseNilObjectException();
    return nullptr;
  }
  ObjectRef weak = NewLayerObject(kWeakRefClass);
  auto* data = weak ? FrameData<WeakRefData>(kWeakRefClass, weak.Get()) : nullptr;
  if (!data) return nullptr;
  // The registry keeps the slot's address, so the slot must stay in place until it is removed.
  WeakRefRegistryAdd(target, &data->slot);
  return weak.Detach();
}

QV_EXPORT RuntimeObject* WeakRef_Value(RuntimeObject* self) {
  auto* data = FrameData<WeakRefData>(kWeakRefClass, self);
  if (!data) return nullptr;
  // The slot itself counts for nothing, so the caller's reference is added here; a dead target
  // gives nil.
  RuntimeLockObject(data->slot);
  return data->slot;
}

QV_EXPORT void WeakRef_Destructor(RuntimeObject* self) {
  if (!self) return;  // only the compiled destructor calls it, on a live object
  if (auto* data = FrameData<WeakRefData>(kWeakRefClass, self)) Unregister(data);
}

namespace {

const StaticDescriptorRow kWeakRefRows[] = {
    {36, "pelm.Core.WeakRef", nullptr, sizeof(WeakRefData), &kWeakRefOperations},
};
QV_STATIC_DESCRIPTORS(gWeakRefDescriptors, kWeakRefRows);

}  // namespace
