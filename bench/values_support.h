#pragma once
#include "core/objects/RuntimeClass.h"

// A built-in class record as the compiled program makes it, for benchmarks
// that create the library's objects.
inline RuntimeClass* BenchClassNamed(const char* name, uint32_t size, ObjectHook initializer,
                                     ObjectHook finalizer) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = name;
  cls->size = size;
  cls->initializer = initializer;
  cls->finalizer = finalizer;
  return cls;
}
