/*
 * Walks the runtime's class list and returns the first match, skipping unnamed classes.
 */
#include "values/memoryblock/NativeFields.h"

#include <cstring>

RuntimeClass* BuiltinClassNamed(const char* name) {
  for (RuntimeClass* cls = RuntimeGetClassList(); cls; cls = cls->next)
    if (cls->name && _stricmp(cls->name, name) == 0) return cls;
  return nullptr;
}
