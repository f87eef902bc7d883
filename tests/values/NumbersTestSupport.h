#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/exceptions/Raise.h"
#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"
#include "support/Framework.h"
#include "values/memoryblock/MemoryBlock.h"
#include "values/memoryblock/NativeFields.h"

// An export of the DLL as compiled code finds it; a missing one fails the test.
template <typename Fn>
Fn DllExport(const char* name) {
  Fn fn = Framework::Export<Fn>(name);
  EXPECT_NE(fn, nullptr) << name;
  return fn;
}

// A built-in class record made as compiled code makes it: the class's name,
// room for its fields after the header, and its hooks.
template <typename Fields>
RuntimeClass* MakeBuiltinClass(const char* name, ObjectHook initializer, ObjectHook finalizer) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = name;
  cls->size = InstanceSizeWith<Fields>();
  cls->initializer = initializer;
  cls->finalizer = finalizer;
  return cls;
}

struct ObjectUnlocker {
  void operator()(RuntimeObject* object) const { RuntimeUnlockObject(object); }
};
using ObjectRef = std::unique_ptr<RuntimeObject, ObjectUnlocker>;

// Tests that make MemoryBlocks: the program's MemoryBlock class exists for the
// test's length, and the last raise starts cleared.
class MemoryBlockTest : public testing::Test {
 protected:
  void SetUp() override {
    cls_ = MakeBuiltinClass<MemoryBlockFields>(kMemoryBlockClassName, MemoryBlockInitializer,
                                               MemoryBlockFinalizer);
    ClearLastRaisedException();
  }
  void TearDown() override { RuntimeDestroyClass(cls_); }

  static ObjectRef Block(std::initializer_list<uint8_t> bytes) {
    std::vector<uint8_t> copy(bytes);
    return ObjectRef(NewMemoryBlockWithBytes(copy.data(), static_cast<int32_t>(copy.size()), true));
  }
  static std::vector<uint8_t> Contents(RuntimeObject* block) {
    MemoryBlockFields* fields = MemoryBlockFieldsOf(block);
    return std::vector<uint8_t>(fields->data, fields->data + fields->size);
  }
  static std::string Raised() {
    return LastRaisedException().count ? LastRaisedException().className : "";
  }

  RuntimeClass* cls_ = nullptr;
};

#include "values/arrays/ArrayElementOps.h"
#include "values/arrays/RuntimeArray.h"

struct ArrayUnlocker {
  void operator()(ArrayObject* array) const { RuntimeUnlockObject(&array->header); }
};
using ArrayRef = std::unique_ptr<ArrayObject, ArrayUnlocker>;

// A one-dimensional ParamArray of the given element type, filled through its
// own Set as compiled code fills it.
template <typename T>
ArrayRef ParamArray(int32_t typeCode, std::initializer_list<T> values) {
  ArrayRef array(RuntimeArrayCreateSingleDimBoundedArray(typeCode, int32_t(values.size()) - 1));
  auto set = ArraySlotAs<void(ArrayObject*, T, int32_t)>(array->ops->set);
  int32_t index = 0;
  for (T value : values) set(array.get(), value, index++);
  return array;
}
