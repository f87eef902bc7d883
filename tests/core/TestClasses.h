/*
 * Builds class records and objects for tests without compiled classes. Make links a record to its
 * base and keeps it in classes_, New creates an object from such a record, and the destructor
 * hands the records back, so objects should not be used after their TestClasses is gone.
 */
#pragma once
#include <vector>

#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"

// Objects of the test classes keep two further objects and a tag in their fields.
struct TestObject {
  RuntimeObject header;
  RuntimeObject* first;
  RuntimeObject* second;
  int32_t tag;
};

// The cast relies on header being the first field.
inline TestObject* AsTest(RuntimeObject* object) { return reinterpret_cast<TestObject*>(object); }

// Class records made as compiled code makes them, destroyed with the owner.
class TestClasses {
 public:
  TestClasses() = default;
  // A copy would destroy the same records a second time.
  TestClasses(const TestClasses&) = delete;
  TestClasses& operator=(const TestClasses&) = delete;
  ~TestClasses() {
    for (RuntimeClass* cls : classes_) RuntimeDestroyClass(cls);
  }

  RuntimeClass* Make(const char* name, RuntimeClass* base = nullptr, uint32_t interfaces = 0) {
    uint32_t inherited = base ? base->interfaceCount : 0;
    RuntimeClass* cls = RuntimeNewClass(base, 0, inherited + interfaces, 0, 0, 0, 0);
    cls->name = name;
    cls->size = sizeof(TestObject);
    for (uint32_t i = 0; i < inherited; ++i) cls->Interfaces()[i].methods.table = nullptr;
    // Newest first: a base is made before its derived classes, so the destructor reaches the
    // derived ones before it.
    classes_.insert(classes_.begin(), cls);
    return cls;
  }

  RuntimeClass* MakeInterface(const char* name, RuntimeClass* base = nullptr) {
    RuntimeClass* cls = Make(name, base);
    cls->flags = RuntimeClass::kInterfaceFlag;
    return cls;
  }

  static RuntimeObject* New(RuntimeClass* cls, int32_t tag = 0) {
    RuntimeObject* object = RuntimeNewObject(cls);
    AsTest(object)->tag = tag;
    return object;
  }

 private:
  std::vector<RuntimeClass*> classes_;
};
