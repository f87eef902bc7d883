#include <gtest/gtest.h>

#include "support/Framework.h"

namespace {

// Names under which compiled code finds the object model; aliases share a body.
TEST(ObjectExports, AreFoundByName) {
  struct {
    const char* name;
    const char* sameBodyAs;
  } exports[] = {
      {"RuntimeNewClass", nullptr},
      {"RuntimeDestroyClass", nullptr},
      {"RuntimeNewVtable", nullptr},
      {"RuntimeAllocateAttributeTable", nullptr},
      {"RuntimeGetClassList", nullptr},
      {"Introspection_ClassListHead", "RuntimeGetClassList"},
      {"RuntimeNewObject", nullptr},
      {"RuntimeLockObject", nullptr},
      {"RuntimeLockArray", "RuntimeLockObject"},
      {"RuntimeUnlockObject", nullptr},
      {"RuntimeObjectIsa", nullptr},
      {"RuntimeCheckCast", nullptr},
      {"RuntimeClassOf", nullptr},
      {"Introspection_ObjectClass", "RuntimeClassOf"},
      {"RuntimeLookupInterfaceVtable", nullptr},
      {"RuntimeGenericGetter", nullptr},
      {"RuntimeGenericInvoker", "RuntimeGenericGetter"},
      {"Introspection_GenericGetter", "RuntimeGenericGetter"},
      {"Introspection_GenericInvoker", "RuntimeGenericGetter"},
      {"RuntimeGenericSetter", nullptr},
      {"Introspection_GenericSetter", "RuntimeGenericSetter"},
      {"RuntimeCreateDelegate", nullptr},
      {"RuntimeDelegateIsA", nullptr},
      {"RuntimeCheckDelegateCast", nullptr},
      {"RuntimeCompareDelegates", nullptr},
      {"RegisterWeakRef", nullptr},
      {"UnregisterWeakRef", nullptr},
      {"ResolveWeakRef", nullptr},
  };
  for (const auto& e : exports) {
    auto body = Framework::Export<void (*)()>(e.name);
    EXPECT_NE(body, nullptr) << e.name;
    if (e.sameBodyAs) EXPECT_EQ(body, Framework::Export<void (*)()>(e.sameBodyAs)) << e.name;
  }
}

}  // namespace
