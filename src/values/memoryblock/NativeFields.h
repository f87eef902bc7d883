#pragma once
#include <cstdint>

#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"

// How the built-in classes of this folder find their runtime class and their
// fields inside an object. The fields follow the object header; the class is
// the compiled program's class of that name. Kept in one place so that binding
// through native-data descriptors can take it over.
template <typename Fields>
Fields* NativeFieldsOf(RuntimeObject* object) {
  return reinterpret_cast<Fields*>(object + 1);
}

template <typename Fields>
constexpr uint32_t InstanceSizeWith() {
  return sizeof(RuntimeObject) + sizeof(Fields);
}

// The class of that name on the global class list, compared without regard to
// case; null when the program has none.
RuntimeClass* BuiltinClassNamed(const char* name);
