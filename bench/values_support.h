#pragma once
#include "core/objects/RuntimeClass.h"
#include "values/variant/VariantBoxMethods.h"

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

// The program's Int32 box with its conversion and hash, made once.
inline void MakeInt32Box() {
  static RuntimeClass* hashable = nullptr;
  if (hashable) return;
  hashable = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  hashable->name = "_Hashable";
  hashable->flags = RuntimeClass::kInterfaceFlag;
  RuntimeClass* box = RuntimeNewClass(nullptr, 1, 1, 0, 0, 0, 0);
  box->name = "_VariantInt32";
  box->size = sizeof(RuntimeObject) + 8;
  box->methods.items[0].member.name = "Operator_Convert";
  box->methods.items[0].signature = "%i4%";
  box->methods.items[0].function = reinterpret_cast<void*>(&Int32ObjectToInt32);
  static void* hash[] = {reinterpret_cast<void*>(&Int32ObjectHash)};
  box->Interfaces()[0] = {hashable, {1, hash}};
}
