#include <gtest/gtest.h>

#include "values/NumbersTestSupport.h"
#include "core/objects/RuntimeClass.h"
#include "support/Framework.h"
#include "values/memoryblock/MemoryBlock.h"

// The DLL as compiled code calls it: the MemoryBlock class made through its
// exports, then every shared body reached under each of its names.
namespace {

using Getter = int32_t (*)(RuntimeObject*, int32_t);
using Setter = void (*)(RuntimeObject*, int32_t, int32_t);

class MemoryBlockExports : public testing::Test {
 protected:
  void SetUp() override {
    auto newClass = DllExport<decltype(&RuntimeNewClass)>("RuntimeNewClass");
    cls_ = newClass(nullptr, 0, 0, 0, 0, 0, 0);
    cls_->name = kMemoryBlockClassName;
    cls_->size = InstanceSizeWith<MemoryBlockFields>();
    cls_->initializer = DllExport<ObjectHook>("MemoryBlockInitializer");
    cls_->finalizer = DllExport<ObjectHook>("MemoryBlockFinalizer");
    block_ = DllExport<decltype(&newMemoryBlock)>("newMemoryBlock")(16);
    ASSERT_NE(block_, nullptr);
  }
  void TearDown() override {
    DllExport<decltype(&RuntimeUnlockObject)>("RuntimeUnlockObject")(block_);
    DllExport<decltype(&RuntimeDestroyClass)>("RuntimeDestroyClass")(cls_);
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
    DllExport<Setter>(c.setter)(block_, 4, c.stored);
    EXPECT_EQ(DllExport<Getter>(c.getter)(block_, 4), c.read) << c.setter << " / " << c.getter;
  }
  auto setInt64 = DllExport<void (*)(RuntimeObject*, int32_t, int64_t)>("memorySetInt64");
  auto getCurrency = DllExport<int64_t (*)(RuntimeObject*, int32_t)>("memoryGetCurrency");
  auto setCurrency = DllExport<void (*)(RuntimeObject*, int32_t, int64_t)>("memorySetCurrency");
  auto getInt64 = DllExport<int64_t (*)(RuntimeObject*, int32_t)>("memoryGetInt64");
  setInt64(block_, 8, -15000);
  EXPECT_EQ(getCurrency(block_, 8), -15000);
  setCurrency(block_, 8, 1ll << 40);
  EXPECT_EQ(getInt64(block_, 8), 1ll << 40);
  auto size = DllExport<decltype(&memoryBlockGetSize)>("memoryBlockGetSize");
  EXPECT_EQ(size(block_), 16);
}

}  // namespace
