#include <gtest/gtest.h>

#include "core/objects/ObjectAllocator.h"

namespace {

TEST(ObjectAllocator, IsMadeOnceAndGivesZeroedBlocks) {
  ObjectAllocator* allocator = TheObjectAllocator();
  ASSERT_NE(allocator, nullptr);
  EXPECT_EQ(TheObjectAllocator(), allocator);
  for (uint32_t size : {1u, 24u, 4096u}) {
    auto* block = static_cast<uint8_t*>(allocator->Allocate(reinterpret_cast<RuntimeClass*>(8), size));
    ASSERT_NE(block, nullptr);
    for (uint32_t i = 0; i < size; ++i) ASSERT_EQ(block[i], 0) << size << ":" << i;
    allocator->Free(block);
  }
}

}  // namespace
