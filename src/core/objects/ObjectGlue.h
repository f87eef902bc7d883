#pragma once
#include <cstdint>

#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"

// The process-wide descriptor list, newest first.
GlueDecl* GlueDeclListHead();
// Links a descriptor at the head of the list, unbound.
void LinkGlueDecl(GlueDecl* decl);
// The first descriptor of the list whose name matches without regard to ASCII
// case, or null.
GlueDecl* FindGlueDeclNamed(const char* name);

// Binds every descriptor to the program's class of the same name (ignoring
// ASCII case); only the first call does anything.
void BindGlueDeclarations();
// The binding step over a given descriptor list and class list (newest first).
void BindGlueDeclList(GlueDecl* descriptors, RuntimeClass* classes);

// A new object of the descriptor's class stored in `slot` with its one
// reference; nil (after NilObjectException) when the descriptor is unbound.
RuntimeObject** GlueNewObject(GlueDecl* decl, RuntimeObject** slot);
// Where the descriptor's native data lies in the object; null after a report
// when the object is nil, of another class, or the descriptor is unbound.
void* ObjectGlueDataOf(GlueDecl* decl, RuntimeObject* object);
// The native data of an object whose class carries `decl` (or a descendant).
void* NativeDataAddress(RuntimeObject* object, const GlueDecl* decl);
// The native data of the descriptor of the object's own class, for the
// descriptor operations, which are handed only the object.
template <typename T>
T* OwnNativeData(RuntimeObject* object) {
  return static_cast<T*>(NativeDataAddress(object, FindGlueDecl(object->classPtr)));
}

template <typename T>
T* GlueDataOf(GlueDecl* decl, RuntimeObject* object) {
  return static_cast<T*>(ObjectGlueDataOf(decl, object));
}

// An owning reference slot: AdoptReference and StoreReferencePointer put a
// pointer into it without adding a reference.
inline RuntimeObject** AdoptReference(RuntimeObject** slot, RuntimeObject* object) {
  *slot = object;
  return slot;
}
inline RuntimeObject** StoreReferencePointer(RuntimeObject** slot, RuntimeObject* object) {
  return AdoptReference(slot, object);
}
