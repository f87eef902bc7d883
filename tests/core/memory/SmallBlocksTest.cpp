#include <gtest/gtest.h>

#include <cstring>

#include "core/memory/SmallBlocks.h"

namespace {

TEST(SmallBlocks, AFreedBlockServesTheNextRequestOfItsClass) {
  void* first = SmallBlockAlloc(40);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SmallBlockCapacity(first), 48u);
  SmallBlockFree(first);
  void* again = SmallBlockAlloc(33);
  EXPECT_EQ(again, first);
  void* other = SmallBlockAlloc(20);
  EXPECT_NE(other, first);
  SmallBlockFree(other);
  SmallBlockFree(again);
}

TEST(SmallBlocks, ZeroedBlocksAreZeroEvenWhenReused) {
  for (size_t size : {1u, 48u, 512u, 513u, 70000u}) {
    auto* dirty = static_cast<uint8_t*>(SmallBlockAlloc(size));
    ASSERT_NE(dirty, nullptr);
    std::memset(dirty, 0xA5, size);
    SmallBlockFree(dirty);
    auto* block = static_cast<uint8_t*>(SmallBlockAllocZeroed(size));
    ASSERT_NE(block, nullptr);
    for (size_t i = 0; i < size; ++i) ASSERT_EQ(block[i], 0) << size << ":" << i;
    SmallBlockFree(block);
  }
}

TEST(SmallBlocks, ReallocationKeepsTheBytesAcrossClassesAndTheHeap) {
  auto* block = static_cast<uint8_t*>(SmallBlockAlloc(10));
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 10; ++i) block[i] = uint8_t(i + 1);
  void* same = SmallBlockRealloc(block, 16);
  EXPECT_EQ(same, block);
  for (size_t size : {100u, 4000u, 300000u, 64u, 10u}) {
    block = static_cast<uint8_t*>(SmallBlockRealloc(block, size));
    ASSERT_NE(block, nullptr) << size;
    EXPECT_GE(SmallBlockCapacity(block), size);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(block[i], i + 1) << size;
  }
  SmallBlockFree(block);
}

// Growing where the block lies is the heap's choice: either the block holds the
// new size with its bytes, or it is left exactly as it was.
TEST(SmallBlocks, GrowingInPlaceKeepsTheBytesOrLeavesTheBlock) {
  auto* small = static_cast<uint8_t*>(SmallBlockAlloc(20));
  ASSERT_NE(small, nullptr);
  EXPECT_TRUE(SmallBlockGrowInPlace(small, 32));  // within its class
  EXPECT_FALSE(SmallBlockGrowInPlace(small, 33));
  EXPECT_EQ(SmallBlockCapacity(small), 32u);
  SmallBlockFree(small);
  EXPECT_FALSE(SmallBlockGrowInPlace(nullptr, 8));

  size_t size = 600;
  auto* block = static_cast<uint8_t*>(SmallBlockAlloc(size));
  ASSERT_NE(block, nullptr);
  for (size_t i = 0; i < size; ++i) block[i] = uint8_t(i * 7);
  for (size_t wanted : {700u, 4000u, 70000u, 300000u, 900000u}) {
    bool grown = SmallBlockGrowInPlace(block, wanted);
    EXPECT_EQ(SmallBlockCapacity(block), grown ? wanted : size) << wanted;
    for (size_t i = 0; i < size; ++i) ASSERT_EQ(block[i], uint8_t(i * 7)) << wanted;
    if (!grown) continue;
    for (size_t i = size; i < wanted; ++i) block[i] = uint8_t(i * 7);
    size = wanted;
  }
  SmallBlockFree(block);
}

}  // namespace
