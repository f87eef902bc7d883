#pragma once
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The library's handle on a framework class it creates, tests or fires events
// on: found by name in the program's class list on first use, then kept.
struct ClassRef {
  MORVstring name;
  RuntimeClass* cls = nullptr;
};

// Name and class both nil.
void ClassRefInit(ClassRef* ref);
// The reference, given its name on first use; a named one keeps its name.
ClassRef* NamedClassRef(ClassRef* ref, const char* name);
// The class record, or nil while the program has no class of that name (the
// search is then made again next time).
RuntimeClass* ResolveClassRef(ClassRef* ref);
// A new object with one reference; nil after NilObjectException when the class
// cannot be resolved.
RuntimeObject* ClassRefNewObject(ClassRef* ref);
bool ClassRefIsa(RuntimeObject* object, ClassRef* ref);
