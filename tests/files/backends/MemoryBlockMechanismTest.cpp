/*
 * Checks the stream that reads and writes a runtime memory block in place. The block's allocated
 * size and the stream's written length are separate: writes grow the block in steps ahead of need,
 * and closing or destroying the stream trims it to the length. The stream shares ownership of the
 * block through its reference count, so the tests look at the block after the stream has let go.
 * Blocks over foreign memory have no known size and follow rules of their own.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include "values/NumbersTestSupport.h"
#include "support/AssertionWatcher.h"
#include "files/backends/MemoryBlockMechanism.h"

namespace {

using Bytes = std::vector<uint8_t>;

class MemoryBlockStream : public MemoryBlockTest {
 protected:
  // The caller owns the stream and must also keep its own reference if it wants to inspect the
  // block afterwards.
  std::unique_ptr<MemoryBlockMechanism> Open(RuntimeObject* block) {
    return std::unique_ptr<MemoryBlockMechanism>(NewMemoryBlockMechanism(block));
  }
};

TEST_F(MemoryBlockStream, SmallWritesGrowByAtLeast32AndCloseTrims) {
  ObjectRef block(newMemoryBlock(0));
  auto stream = Open(block.get());
  const char ten[] = "0123456789";
  EXPECT_TRUE(stream->Write(ten, 10));
  // Ten bytes need less than the smallest step, so the block goes from 0 to 32 while the length
  // counts only the ten written.
  EXPECT_EQ(memoryBlockGetSize(block.get()), 32);
  EXPECT_EQ(stream->Length(), 10);
  EXPECT_TRUE(stream->Close());
  EXPECT_EQ(memoryBlockGetSize(block.get()), 10);
  EXPECT_EQ(block->refCount, 1) << "the stream's reference is dropped";
  EXPECT_TRUE(stream->Close()) << "a closed back-end stays harmless";
  EXPECT_FALSE(stream->Write(ten, 1));
}

TEST_F(MemoryBlockStream, GrowthSteps) {
  // A write that reaches the block's end adds a step of 32 bytes to 1 MiB, and the count too if
  // that is still too small. So 0 + 32 = 32 can't hold 100 bytes and becomes 132, and 4 + 32 gives
  // 36. A write ending at 30 in a block of 100 changes nothing.
  struct Case {
    int32_t initialSize;
    int32_t position;
    uint32_t count;
    int32_t grownSize;
  } cases[] = {
      {0, 0, 100, 132},  // the step is not enough: it adds the count
      {4, 0, 4, 36},     // ending exactly at the end still grows
      {2 * 1024 * 1024, 2 * 1024 * 1024, 1, 3 * 1024 * 1024},  // at most 1 MiB a step
      {100, 10, 20, 100},                                      // inside the block: no growth
  };
  std::vector<uint8_t> data(200, 0x5A);
  for (const Case& c : cases) {
    ObjectRef block(newMemoryBlock(c.initialSize));
    auto stream = Open(block.get());
    ASSERT_TRUE(stream->SetPosition(c.position));
    EXPECT_TRUE(stream->Write(data.data(), c.count));
    EXPECT_EQ(memoryBlockGetSize(block.get()), c.grownSize) << c.initialSize;
  }
}

TEST_F(MemoryBlockStream, ReadsStopAtTheWrittenLength) {
  ObjectRef block = Block({1, 2, 3, 4, 5});
  auto stream = Open(block.get());
  uint8_t buffer[8] = {};
  // Starts at a value no read here returns, so a count left unset would show.
  uint32_t actual = 99;
  EXPECT_TRUE(stream->Read(buffer, 3, &actual));
  EXPECT_EQ(actual, 3u);
  EXPECT_TRUE(stream->Read(buffer, 8, &actual));
  EXPECT_EQ(actual, 2u);
  // The second read fills the buffer from its start with the last two bytes, 4 and 5.
  EXPECT_EQ(buffer[1], 5);
  EXPECT_TRUE(stream->IsEOF());
  // At the end a read of one byte fails, unlike the short read before it, while a read of zero
  // bytes still succeeds.
  EXPECT_FALSE(stream->Read(buffer, 1, &actual));
  EXPECT_EQ(actual, 0u);
  EXPECT_TRUE(stream->Read(buffer, 0, &actual));
}

TEST_F(MemoryBlockStream, ReadWithoutBufferIsReported) {
  ObjectRef block = Block({1});
  auto stream = Open(block.get());
  // Has to exist before the call, so that it receives the report.
  AssertionWatcher watcher;
  uint32_t actual = 0;
  EXPECT_FALSE(stream->Read(nullptr, 1, &actual));
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: buffer"), std::string::npos);
}

TEST_F(MemoryBlockStream, PositionsClampToTheBlock) {
  ObjectRef block(newMemoryBlock(16));
  auto stream = Open(block.get());
  EXPECT_TRUE(stream->SetPosition(-1));
  EXPECT_EQ(stream->Position(), 16) << "a negative position counts as past the end";
  EXPECT_TRUE(stream->SetPosition(4));
  EXPECT_EQ(stream->Position(), 4);
  EXPECT_TRUE(stream->SetLength(8));
  // The block shrinks at once, not at Close, and position 4 stays because it is still inside.
  EXPECT_EQ(memoryBlockGetSize(block.get()), 8);
  EXPECT_EQ(stream->Position(), 4);
  // One more than a signed 32-bit size can hold.
  EXPECT_FALSE(stream->SetLength(0x80000000ll));
  EXPECT_FALSE(stream->SetLength(-1));
  EXPECT_EQ(stream->NativeDescriptor(1), -1);
}

TEST_F(MemoryBlockStream, SetLengthZeroLeavesNoStorageAfterClose) {
  ObjectRef block = Block({1, 2, 3});
  auto stream = Open(block.get());
  EXPECT_TRUE(stream->SetLength(0));
  stream->Close();
  // An empty block ends with a null pointer, not with an allocation of zero bytes.
  EXPECT_EQ(MemoryBlockFieldsOf(block.get())->data, nullptr);
  EXPECT_EQ(memoryBlockGetSize(block.get()), 0);
}

TEST_F(MemoryBlockStream, DestructionTrimsLikeClose) {
  ObjectRef block(newMemoryBlock(0));
  {
    auto stream = Open(block.get());
    stream->Write("abc", 3);
  }
  EXPECT_EQ(Contents(block.get()), (Bytes{'a', 'b', 'c'}));
  EXPECT_EQ(block->refCount, 1);
}

TEST_F(MemoryBlockStream, ForeignMemoryHasNoEndAndKeepsItsPointer) {
  uint8_t buffer[8] = {};
  ObjectRef block(PtrToMemoryBlock(buffer));
  auto stream = Open(block.get());
  // The largest unsigned 32-bit number stands in for a length that isn't known.
  EXPECT_EQ(stream->Length(), 4294967295ll);
  EXPECT_FALSE(stream->IsEOF());
  // The stream has no bound to stop at, so the test keeps within the buffer itself: two bytes at 6
  // fill it up to index 7.
  EXPECT_TRUE(stream->SetPosition(6));
  EXPECT_TRUE(stream->Write("xy", 2));
  EXPECT_EQ(buffer[7], 'y');
  EXPECT_FALSE(stream->IsEOF());
  stream->Close();
  EXPECT_EQ(MemoryBlockFieldsOf(block.get())->data, buffer) << "not replaced by owned storage";
}

TEST_F(MemoryBlockStream, FailedGrowthWritesNothing) {
  constexpr uint32_t kEnd = 0x7FFFFFF0;
  // The case needs an allocation that fails, so it is skipped where the process can get this much
  // memory.
  void* probe = std::malloc(kEnd);
  std::free(probe);
  if (probe) GTEST_SKIP() << "this process can allocate nearly 2 GiB";
  ObjectRef block = Block({1, 2, 3, 4});
  auto stream = Open(block.get());
  EXPECT_TRUE(stream->SetPosition(4));
  uint8_t small[8] = {};
  // From position 4 the write would end at kEnd. The source has just 8 bytes, so the growth must
  // fail before copying begins; size and position then stay at 4.
  EXPECT_FALSE(stream->Write(small, kEnd - 4)) << "the buffer is never read";
  EXPECT_EQ(Raised(), "OutOfMemoryException");
  EXPECT_EQ(memoryBlockGetSize(block.get()), 4);
  EXPECT_EQ(stream->Position(), 4);
}

TEST_F(MemoryBlockStream, SwapFlagBelongsToTheBase) {
  ObjectRef block(newMemoryBlock(0));
  auto stream = Open(block.get());
  stream->SetSwapBytes();
  EXPECT_EQ(stream->swapBytes, 1u);
  stream->ClearSwapBytes();
  EXPECT_EQ(stream->swapBytes, 0u);
}

}  // namespace
