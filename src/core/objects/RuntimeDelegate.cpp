/*
 * Builds delegates, objects that pair a method with a target, and offers weak references over the
 * same registry. A strong delegate locks its target and the finalizer unlocks it. A weak one
 * registers the address of its target field instead, and that registration must be removed before
 * the field's memory goes. Signatures are copied per delegate and compared as text for type checks
 * and casts.
 */
#include "core/objects/RuntimeDelegate.h"

#include <cstdlib>
#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/objects/ObjectTypes.h"
#include "core/exceptions/Raise.h"
#include "core/objects/WeakRefRegistry.h"

namespace {

void DelegateFinalize(RuntimeObject* it);

// Built statically and not by RuntimeNewClass, so it is absent from the class list and a search by
// name does not find it.
RuntimeClass gDelegateClass = [] {
  RuntimeClass cls{};
  cls.name = "Delegate";
  cls.size = sizeof(RuntimeDelegate);
  cls.finalizer = DelegateFinalize;
  return cls;
}();

RuntimeDelegate* AsDelegate(RuntimeObject* object) {
  return reinterpret_cast<RuntimeDelegate*>(object);
}

void DelegateFinalize(RuntimeObject* it) {
  if (!QV_CHECK(it)) return;
  RuntimeDelegate* delegate = AsDelegate(it);
  // A weak delegate with a nil target has nothing to unregister, and it never unlocks, since it
  // took no lock.
  if (delegate->weak && delegate->target)
    WeakRefRegistryRemove(delegate->target, &delegate->target);
  else if (!delegate->weak)
    RuntimeUnlockObject(delegate->target);
  std::free(delegate->signature);
}

char* CopyOf(const char* text) {
  // A null signature becomes an empty copy, so strcmp in RuntimeDelegateIsA has a string to read.
  size_t length = text ? std::strlen(text) : 0;
  char* copy = static_cast<char*>(std::malloc(length + 1));
  if (copy) std::memcpy(copy, text ? text : "", length + 1);
  return copy;
}

RuntimeObject** WeakSlot(RuntimeObject* weakRef) {
  return &reinterpret_cast<RuntimeWeakRef*>(weakRef)->slot;
}

}  // namespace

RuntimeClass* DelegateClass() { return &gDelegateClass; }

QV_EXPORT RuntimeObject* RuntimeCreateDelegate(void* invoker, void* method, RuntimeObject* target,
                                               const char* signature, uint8_t weak) {
  if (!invoker || !method) {
    RaiseNilObjectException();
    return nullptr;
  }
  // Copied first, so a failure of either allocation leaves at most this block to free.
  char* copy = CopyOf(signature);
  auto* delegate = copy ? static_cast<RuntimeDelegate*>(
                              AllocateObjectMemory(&gDelegateClass, sizeof(RuntimeDelegate)))
                        : nullptr;
  if (!delegate) {
    std::free(copy);
    RaiseNilObjectException();
    return nullptr;
  }
  delegate->header.classPtr = &gDelegateClass;
  delegate->header.refCount = 1;
  delegate->invoker = invoker;
  delegate->method = method;
  delegate->signature = copy;
  delegate->weak = weak ? 1 : 0;
  if (weak)
    WeakRefRegistryAdd(target, &delegate->target);  // a nil target is reported and stays nil
  else
    RuntimeLockObject(delegate->target = target);
  // Listed last, once the fields are filled in, so the list receives a complete object.
  LiveObjectListAdd(&delegate->header);
  return &delegate->header;
}

QV_EXPORT bool RuntimeDelegateIsA(RuntimeObject* delegate, const char* signature) {
  if (!RuntimeObjectIsa(delegate, &gDelegateClass)) return false;
  return signature && std::strcmp(AsDelegate(delegate)->signature, signature) == 0;
}

QV_EXPORT RuntimeObject* RuntimeCheckDelegateCast(RuntimeObject* object, const char* signature) {
  if (!object) return nullptr;
  if (!RuntimeDelegateIsA(object, signature)) {
    RaiseIllegalCastException();
    return nullptr;
  }
  RuntimeLockObject(object);
  return object;
}

QV_EXPORT bool RuntimeCompareDelegates(RuntimeObject* a, RuntimeObject* b) {
  if (!a || !b) return a == b;
  // Invoker, signature and strength play no part: a weak and a strong delegate to one method and
  // target are equal.
  return AsDelegate(a)->method == AsDelegate(b)->method &&
         AsDelegate(a)->target == AsDelegate(b)->target;
}

QV_EXPORT void RegisterWeakRef(RuntimeObject* weakRef, RuntimeObject* target) {
  if (!weakRef) return RaiseNilObjectException();
  if (target) WeakRefRegistryAdd(target, WeakSlot(weakRef));
}

QV_EXPORT void UnregisterWeakRef(RuntimeObject* weakRef) {
  if (!weakRef) return RaiseNilObjectException();
  RuntimeObject** slot = WeakSlot(weakRef);
  // An empty slot was never registered or no longer has a target, so there is no entry to look
  // for.
  if (*slot) WeakRefRegistryRemove(*slot, slot);
}

QV_EXPORT RuntimeObject* ResolveWeakRef(RuntimeObject* weakRef) {
  if (!weakRef) {
    RaiseNilObjectException();
    return nullptr;
  }
  RuntimeObject* target = *WeakSlot(weakRef);
  // The lock gives the caller a reference of its own, so the target stays alive while the caller
  // uses it.
  RuntimeLockObject(target);
  return target;
}
