#include <gtest/gtest.h>

#include "core/RuntimeClass.h"
#include "support/Framework.h"
#include "values/MemoryBlock.h"

// The DLL as compiled code calls it: the MemoryBlock class made through its
// exports, then every shared body reached under each of its names.
namespace {

template <typename Fn>
Fn Export(const char* name) {
  Fn fn = Framework::Export<Fn>(name);
  EXPECT_NE(fn, nullptr) << name;
  return fn;
}

using Getter = int32_t (*)(RuntimeObject*, int32_t);
using Setter = void (*)(RuntimeObject*, int32_t, int32_t);

class MemoryBlockExports : public testing::Test {
 protected:
  void SetUp() override {
    auto newClass = Export<decltype(&RuntimeNewClass)>("RuntimeNewClass");
    cls_ = newClass(nullptr, 0, 0, 0, 0, 0, 0);
    cls_->name = kMemoryBlockClassName;
    cls_->size = InstanceSizeWith<MemoryBlockFields>();
    cls_->initializer = Export<ObjectHook>("MemoryBlockInitializer");
    cls_->finalizer = Export<ObjectHook>("MemoryBlockFinalizer");
    block_ = Export<decltype(&newMemoryBlock)>("newMemoryBlock")(16);
    ASSERT_NE(block_, nullptr);
  }
  void TearDown() override {
    Export<decltype(&RuntimeUnlockObject)>("RuntimeUnlockObject")(block_);
    Export<decltype(&RuntimeDestroyClass)>("RuntimeDestroyClass")(cls_);
  }

  RuntimeClass* cls_ = nullptr;
  RuntimeObject* block_ = nullptr;
};

TEST_F(MemoryBlockExports, EveryNameReachesItsBody) {
  struct Case {
    const char* setter;
    const char* getter;
    int32_t stored;
    int32_t read;
  } cases[] = {
      {"memorySetByte", "memoryGetByte", -1, 255},
      {"memorySetInt8", "memoryGetInt8", 255, -1},
      {"memorySetUInt8", "memoryGetUInt8", -2, 254},
      {"memorySetShort", "memoryGetShort", 0xFFFF, -1},
      {"memorySetInt16", "memoryGetUShort", -1, 65535},
      {"memorySetUInt16", "memoryGetInt16", 0x8000, -32768},
      {"memorySetUInt16", "memoryGetUInt16", -1, 65535},
      {"memorySetLong", "memoryGetUInt32", -5, -5},
      {"memorySetUInt32", "memoryGetLong", 7, 7},
  };
  for (const Case& c : cases) {
    Export<Setter>(c.setter)(block_, 4, c.stored);
    EXPECT_EQ(Export<Getter>(c.getter)(block_, 4), c.read) << c.setter << " / " << c.getter;
  }
  auto setInt64 = Export<void (*)(RuntimeObject*, int32_t, int64_t)>("memorySetInt64");
  auto getCurrency = Export<int64_t (*)(RuntimeObject*, int32_t)>("memoryGetCurrency");
  auto setCurrency = Export<void (*)(RuntimeObject*, int32_t, int64_t)>("memorySetCurrency");
  auto getInt64 = Export<int64_t (*)(RuntimeObject*, int32_t)>("memoryGetInt64");
  setInt64(block_, 8, -15000);
  EXPECT_EQ(getCurrency(block_, 8), -15000);
  setCurrency(block_, 8, 1ll << 40);
  EXPECT_EQ(getInt64(block_, 8), 1ll << 40);
  auto size = Export<decltype(&memoryBlockGetSize)>("memoryBlockGetSize");
  EXPECT_EQ(size(block_), 16);
}

}  // namespace
