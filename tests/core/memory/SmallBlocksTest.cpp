#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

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

// Thousands of blocks of one class span many chunks; none overlaps another,
// and blocks freed in between serve the next ones without disturbing the rest.
TEST(SmallBlocks, BlocksOfManyChunksStayApart) {
  auto fill = [](uint8_t* block, size_t size, size_t index) {
    for (size_t i = 0; i < size; ++i) block[i] = uint8_t(index * 31 + i);
  };
  auto intact = [](const uint8_t* block, size_t size, size_t index) {
    for (size_t i = 0; i < size; ++i)
      if (block[i] != uint8_t(index * 31 + i)) return false;
    return true;
  };
  for (size_t size : {1u, 16u, 17u, 48u, 256u, 512u}) {
    std::vector<uint8_t*> blocks(3000);
    for (size_t n = 0; n < blocks.size(); ++n) {
      blocks[n] = static_cast<uint8_t*>(SmallBlockAlloc(size));
      ASSERT_NE(blocks[n], nullptr) << size;
      ASSERT_EQ(reinterpret_cast<uintptr_t>(blocks[n]) % 8, 0u) << size;
      fill(blocks[n], size, n);
    }
    for (size_t n = 0; n < blocks.size(); n += 2) SmallBlockFree(blocks[n]);
    for (size_t n = 0; n < blocks.size(); n += 2) {
      blocks[n] = static_cast<uint8_t*>(SmallBlockAlloc(size));
      ASSERT_NE(blocks[n], nullptr) << size;
      fill(blocks[n], size, n);
    }
    for (size_t n = 0; n < blocks.size(); ++n) {
      ASSERT_TRUE(intact(blocks[n], size, n)) << size << ":" << n;
      EXPECT_EQ(SmallBlockCapacity(blocks[n]), (size + 15) / 16 * 16);
    }
    for (uint8_t* block : blocks) SmallBlockFree(block);
  }
}

// Once a burst of blocks is freed, its chunks go back to the system but for a
// few spares and the last one of the class.
TEST(SmallBlocks, AFreedBurstGoesBackToTheSystem) {
  std::vector<void*> blocks(40000);
  std::set<uintptr_t> chunks;
  for (void*& block : blocks) {
    block = SmallBlockAlloc(200);
    ASSERT_NE(block, nullptr);
    chunks.insert(reinterpret_cast<uintptr_t>(block) & ~uintptr_t(0xFFFF));
  }
  ASSERT_GT(chunks.size(), 100u);
  for (void* block : blocks) SmallBlockFree(block);
  size_t held = 0;
  for (uintptr_t chunk : chunks) {
    MEMORY_BASIC_INFORMATION info{};
    ASSERT_NE(VirtualQuery(reinterpret_cast<void*>(chunk), &info, sizeof info), 0u);
    if (info.State == MEM_COMMIT) ++held;
  }
  EXPECT_LE(held, 17u) << "of " << chunks.size();
}

}  // namespace
