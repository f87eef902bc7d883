/*
 * Answers type questions from class records: base chains for classes, the interface table for
 * interfaces. RuntimeCheckCast builds on RuntimeObjectIsa and adds one exception for automation
 * objects. A nil object passes a cast as nil but fails a type test, and a refused cast or
 * interface lookup raises an exception and then returns nil.
 */
#include "core/objects/ObjectTypes.h"

#include <cstdio>

#include "core/AsciiCase.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"

namespace {

bool OnBaseChain(const RuntimeClass* from, const RuntimeClass* wanted) {
  for (; from; from = from->base)
    if (from == wanted) return true;
  return false;
}

// An interface that extends another has the other as its base.
bool ImplementsInterface(const RuntimeClass* cls, const RuntimeClass* interface) {
  // The bases of cls are not searched, because RuntimeNewClass copies a base's interface entries
  // into the derived record.
  for (uint32_t i = 0; i < cls->interfaceCount; ++i)
    if (OnBaseChain(cls->Interfaces()[i].interface, interface)) return true;
  return false;
}

// An automation object may be taken as any class derived directly from OLEObject.
bool IsAutomationCast(const RuntimeClass* from, const RuntimeClass* to) {
  return to->base && from->name && AsciiEqualIgnoringCase(from->name, "OLEObject") &&
         to->base->name && AsciiEqualIgnoringCase(to->base->name, "OLEObject");
}

const char* NameOf(const RuntimeClass* cls) { return cls->name ? cls->name : ""; }

void RaiseIllegalCast(const char* format, const RuntimeClass* from, const RuntimeClass* to) {
  char reason[512];
  // snprintf cuts a long message to 511 characters plus the terminator.
  std::snprintf(reason, sizeof reason, format, NameOf(from), NameOf(to));
  RaiseExceptionNamed("IllegalCastException", 0, reason);
}

}  // namespace

QV_EXPORT bool RuntimeObjectIsa(RuntimeObject* object, RuntimeClass* classrec) {
  if (!object) return false;
  if (!QV_CHECK(classrec)) return false;
  // Interfaces sit in a separate table, not on an object's base chain, so the flag picks the
  // search that can succeed.
  if (classrec->flags & RuntimeClass::kInterfaceFlag)
    return ImplementsInterface(object->classPtr, classrec);
  return OnBaseChain(object->classPtr, classrec);
}

QV_EXPORT RuntimeObject* RuntimeCheckCast(RuntimeObject* object, RuntimeClass* classrec) {
  if (!object) return nullptr;
  if (!classrec) return object;
  if (RuntimeObjectIsa(object, classrec) || IsAutomationCast(object->classPtr, classrec)) {
    // A successful checked cast hands the caller a reference of its own to release.
    RuntimeLockObject(object);
    return object;
  }
  RaiseIllegalCast("%s cannot be cast to %s", object->classPtr, classrec);
  return nullptr;
}

QV_EXPORT RuntimeClass* RuntimeClassOf(RuntimeObject* object) {
  return object ? object->classPtr : nullptr;
}

QV_EXPORT void** RuntimeLookupInterfaceVtable(RuntimeObject* object, RuntimeClass* interface) {
  if (!object || !interface) {
    RaiseNilObjectException();
    return nullptr;
  }
  if (!(interface->flags & RuntimeClass::kInterfaceFlag)) {
    RaiseIllegalCastException();
    return nullptr;
  }
  const RuntimeClass* cls = object->classPtr;
  // Matches the interface itself, without the base-chain search that RuntimeObjectIsa makes for
  // interfaces.
  for (uint32_t i = 0; i < cls->interfaceCount; ++i)
    if (cls->Interfaces()[i].interface == interface) return cls->Interfaces()[i].methods.table;
  RaiseIllegalCast("%s does not implement the %s interface", cls, interface);
  return nullptr;
}
