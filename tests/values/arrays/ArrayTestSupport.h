#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exceptions/Raise.h"
#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "values/arrays/ArrayElementOps.h"

// Calls a table slot with the signature the caller knows applies.
template <typename R, typename... A>
R CallSlot(ArrayProc slot, A... args) {
  return ArraySlotAs<R(A...)>(slot)(args...);
}

inline RuntimeArray* Plain(ArrayObject* array) { return reinterpret_cast<RuntimeArray*>(array); }
inline int32_t RefCount(const void* object) {
  return static_cast<const RuntimeObject*>(object)->refCount;
}
inline void Release(ArrayObject* array) { RuntimeUnlockObject(&array->header); }

// The class name of the raises since the fixture began, in order.
class RaiseLog {
 public:
  RaiseLog() { ClearLastRaisedException(); }
  uint32_t Count() const { return LastRaisedException().count; }
  std::string Last() const { return Count() ? LastRaisedException().className : ""; }
};

// Two unrelated classes and a subclass of the first, as compiled code makes them.
class TestClassSet {
 public:
  TestClassSet() {
    thing = Make("Thing", nullptr);
    special = Make("SpecialThing", thing);
    other = Make("Other", nullptr);
  }
  ~TestClassSet() {
    for (RuntimeClass* cls : {special, thing, other}) RuntimeDestroyClass(cls);
  }
  TestClassSet(const TestClassSet&) = delete;
  TestClassSet& operator=(const TestClassSet&) = delete;

  RuntimeClass* thing;
  RuntimeClass* special;
  RuntimeClass* other;

 private:
  static RuntimeClass* Make(const char* name, RuntimeClass* base) {
    RuntimeClass* cls = RuntimeNewClass(base, 0, 0, 0, 0, 0, 0);
    cls->name = name;
    cls->size = sizeof(RuntimeObject) + 8;
    return cls;
  }
};

inline StringRecord* NewString(const char* text) {
  return MORVstring(text, kEncodingUTF8).Detach();
}
