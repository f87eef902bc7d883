/*
 * Exercises a byte-buffer object through its exported functions: creation, typed access in either
 * byte order, resizing, colours, pointers, and blocks laid over memory they do not own. Tests
 * usually build a block, act on it, then compare its raw bytes through Contents, so a wrong layout
 * shows even where a read and a write would agree with each other. Failures are read back as the
 * class name of the last raised exception, with an empty name for none. Size -1 marks a block over
 * foreign memory, whose accesses are not bounds-checked. The closing tests ask Windows whether
 * owned storage is still mapped.
 */
#include <cstring>
#include <string>

#include "values/NumbersTestSupport.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST_F(MemoryBlockTest, NewMemoryBlockSizes) {
  EXPECT_EQ(newMemoryBlock(-1), nullptr);
  ObjectRef empty(newMemoryBlock(0));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(memoryBlockGetSize(empty.get()), 0);
  EXPECT_EQ(MemoryBlockFieldsOf(empty.get())->data, nullptr);
  // An empty block is a real object without storage, so even offset 0 lies outside it; the failed
  // read still returns, giving 0.
  EXPECT_EQ(memoryGetUInt8(empty.get(), 0), 0);
  EXPECT_EQ(Raised(), "OutOfBoundsException");
  ObjectRef block(newMemoryBlock(3));
  EXPECT_EQ(Contents(block.get()), (Bytes{0, 0, 0}));
  EXPECT_TRUE(MemoryBlockLittleEndianGetter(block.get()));
}

// The object already exists when its constructor runs, so a bad size cannot be answered with Nil
// as newMemoryBlock does; -5 gives an empty block and raises nothing.
TEST_F(MemoryBlockTest, ConstructorTreatsNegativeSizeAsZero) {
  ObjectRef block(RuntimeNewObject(cls_));
  memoryBlockNewConstructor(block.get(), -5);
  EXPECT_EQ(memoryBlockGetSize(block.get()), 0);
  ObjectRef sized(RuntimeNewObject(cls_));
  memoryBlockNewConstructor(sized.get(), 2);
  EXPECT_EQ(Contents(sized.get()), (Bytes{0, 0}));
  EXPECT_EQ(Raised(), "");
}

TEST_F(MemoryBlockTest, ByteOrderAndBounds) {
  ObjectRef block = Block({1, 2, 3, 4});
  EXPECT_EQ(memoryGetUInt32(block.get(), 0), 0x04030201u);
  // The flag only changes how later accesses read the bytes. The stored 1, 2, 3, 4 stay in place,
  // so the same word turns from 0x04030201 into 0x01020304.
  MemoryBlockLittleEndianSetter(block.get(), 0, false);
  EXPECT_EQ(memoryGetUInt32(block.get(), 0), 0x01020304u);
  EXPECT_EQ(memoryGetUInt16(block.get(), 2), 0x0304);
  EXPECT_EQ(Raised(), "");
  // The whole width must fit: offset 1 is inside the block, but 1 + 4 = 5 passes its size of 4.
  EXPECT_EQ(memoryGetUInt32(block.get(), 1), 0u);
  EXPECT_EQ(Raised(), "OutOfBoundsException");
  // Without this the next check could be met by the exception from the read above.
  ClearLastRaisedException();
  memorySetUInt32(block.get(), -1, 7);
  EXPECT_EQ(Raised(), "OutOfBoundsException");
  EXPECT_EQ(Contents(block.get()), (Bytes{1, 2, 3, 4})) << "nothing written";
}

TEST_F(MemoryBlockTest, WritesEveryWidthInBothOrders) {
  ObjectRef little(newMemoryBlock(8)), big(newMemoryBlock(8));
  MemoryBlockLittleEndianSetter(big.get(), 0, false);
  for (RuntimeObject* block : {little.get(), big.get()}) {
    memorySetUInt64(block, 0, 0x0102030405060708ull);
    EXPECT_EQ(memoryGetUInt64(block, 0), 0x0102030405060708ull);
    memorySetDouble(block, 0, -2.5);
    EXPECT_EQ(memoryGetDouble(block, 0), -2.5);
    memorySetSingle(block, 4, 0.1);
    EXPECT_EQ(memoryGetSingle(block, 4), 0.1f) << "stored as the nearest Single";
  }
  // The round trips above would pass in any consistent order, so the first raw byte is checked
  // too: 0xAB is the high byte of 0xABCD, 0xCD the low one.
  memorySetUInt16(big.get(), 0, 0xABCD);
  memorySetUInt16(little.get(), 0, 0xABCD);
  EXPECT_EQ(Contents(big.get())[0], 0xAB);
  EXPECT_EQ(Contents(little.get())[0], 0xCD);
}

TEST_F(MemoryBlockTest, SignedAndUnsignedReadsAndBooleans) {
  ObjectRef block = Block({0xFF, 0xFF, 0, 0});
  EXPECT_EQ(memoryGetInt8(block.get(), 0), -1);
  EXPECT_EQ(memoryGetUInt8(block.get(), 0), 255);
  EXPECT_EQ(memoryGetInt16(block.get(), 0), -1);
  EXPECT_EQ(memoryGetUInt16(block.get(), 0), 65535);
  memorySetUInt8(block.get(), 2, 0x1FE);
  EXPECT_EQ(Contents(block.get())[2], 0xFE) << "keeps the low byte";
  // A nonzero byte such as 0xFE reads as true, while writing true stores exactly 1.
  EXPECT_TRUE(memoryGetBoolean(block.get(), 2));
  EXPECT_FALSE(memoryGetBoolean(block.get(), 3));
  memorySetBoolean(block.get(), 3, true);
  EXPECT_EQ(Contents(block.get())[3], 1);
}

TEST_F(MemoryBlockTest, NilBlockRaisesNilObject) {
  EXPECT_EQ(memoryGetUInt32(nullptr, 0), 0u);
  EXPECT_EQ(Raised(), "NilObjectException");
}

TEST_F(MemoryBlockTest, ResizingKeepsAndZeroFills) {
  ObjectRef block = Block({1, 2, 3, 4});
  memoryBlockSetSize(block.get(), 0, 6);
  EXPECT_EQ(Contents(block.get()), (Bytes{1, 2, 3, 4, 0, 0}));
  memoryBlockSetSize(block.get(), 0, 2);
  EXPECT_EQ(Contents(block.get()), (Bytes{1, 2}));
  // A negative size is refused before anything changes, so the block still holds its 2 bytes; size
  // 0 is valid and leaves no storage.
  memoryBlockSetSize(block.get(), 0, -1);
  EXPECT_EQ(Raised(), "OutOfBoundsException");
  EXPECT_EQ(memoryBlockGetSize(block.get()), 2);
  memoryBlockSetSize(block.get(), 0, 0);
  EXPECT_EQ(MemoryBlockFieldsOf(block.get())->data, nullptr);
  EXPECT_EQ(memoryBlockGetSize(block.get()), 0);
}

// With size -1 there is no end to check against, so the caller must keep offsets inside the
// buffer: here 12 + 4 = 16 uses its last word. The buffer is declared before the block and so
// outlives it.
TEST_F(MemoryBlockTest, ForeignMemoryIsUncheckedAndNeverFreed) {
  uint8_t buffer[16] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
  ObjectRef block(PtrToMemoryBlock(buffer));
  EXPECT_EQ(memoryBlockGetSize(block.get()), -1);
  EXPECT_EQ(memoryGetUInt8(block.get(), 8), 1);
  memorySetUInt32(block.get(), 12, 0xAABBCCDD);
  EXPECT_EQ(buffer[12], 0xDD);
  EXPECT_EQ(Raised(), "");
  // Taking bytes from the right, or from an offset to the end, needs a known length, so both give
  // Nil. LeftB only needs the count it is given.
  EXPECT_EQ(MemoryBlockRightB(block.get(), 2), nullptr);
  EXPECT_EQ(MemoryBlockMidB2(block.get(), 1), nullptr);
  ObjectRef left(MemoryBlockLeftB(block.get(), 3));
  EXPECT_EQ(Contents(left.get()), (Bytes{9, 8, 7})) << "not clipped";
  memoryBlockSetSize(block.get(), 0, 0);
  EXPECT_EQ(memoryBlockGetSize(block.get()), -1) << "size 0 is its own size";
  memoryBlockSetSize(block.get(), 0, 3);
  EXPECT_EQ(Contents(block.get()), (Bytes{0, 0, 0})) << "becomes owned and zero-filled";
  EXPECT_EQ(buffer[0], 9);
}

TEST_F(MemoryBlockTest, ConvertPtrToMemoryBlock) {
  ObjectRef block = Block({1, 2});
  uint8_t buffer[2] = {5, 6};
  ConvertPtrToMemoryBlock(block.get(), buffer);
  EXPECT_EQ(memoryBlockGetSize(block.get()), -1);
  EXPECT_EQ(memoryGetUInt8(block.get(), 1), 6);
  // The watcher has to exist before the failing call to collect its report. A null block is
  // reported here as a failed assertion, not as a raised exception.
  AssertionWatcher watcher;
  ConvertPtrToMemoryBlock(nullptr, buffer);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: self"), std::string::npos);
  EXPECT_NE(watcher.Reports()[0].find("MemoryBlock"), std::string::npos);
}

// `stored` is the expected memory and `readBack` the colour read from it. They are kept apart
// because a layout may drop bits of the colour, or store a top byte that reading leaves out.
struct ColorCase {
  const char* name;
  int32_t bits;
  bool littleEndian;
  uint32_t color;
  Bytes stored;
  uint32_t readBack;
};

class MemoryBlockColor : public MemoryBlockTest, public testing::WithParamInterface<ColorCase> {};

TEST_P(MemoryBlockColor, StoresAndReads) {
  const ColorCase& c = GetParam();
  ObjectRef block(newMemoryBlock(4));
  MemoryBlockLittleEndianSetter(block.get(), 0, c.littleEndian);
  memorySetColor(block.get(), 0, c.bits, c.color);
  EXPECT_EQ(Contents(block.get()), c.stored);
  EXPECT_EQ(memoryGetColor(block.get(), 0, c.bits), c.readBack);
}

// Sixteen-bit colours keep the top 5 bits of each channel. For 0x00FF08 green is 0xFF >> 3 = 31
// and blue 0x08 >> 3 = 1, so the word is 31 << 5 | 1 = 0x03E1, stored as E1 03; shifting back
// gives 0x00F808. Twenty-four bits write three bytes and leave the fourth alone, 32 bits also
// store the top byte 0xAA, and an unsupported width writes nothing and reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MemoryBlockColor,
    testing::Values(
        ColorCase{"FifteenBitsWhite", 16, true, 0xFFFFFF, {0xFF, 0x7F, 0, 0}, 0xF8F8F8},
        ColorCase{"FifteenBitsDropsLowBits", 16, true, 0x00FF08, {0xE1, 0x03, 0, 0}, 0x00F808},
        ColorCase{
            "TwentyFourBitsLittleEndian", 24, true, 0x112233, {0x33, 0x22, 0x11, 0}, 0x112233},
        ColorCase{
            "TwentyFourBitsBigEndian", 24, false, 0xAA112233, {0x11, 0x22, 0x33, 0}, 0x112233},
        ColorCase{
            "ThirtyTwoBitsLittleEndian", 32, true, 0xAA112233, {0x33, 0x22, 0x11, 0xAA}, 0x112233},
        ColorCase{
            "ThirtyTwoBitsBigEndian", 32, false, 0xAA112233, {0xAA, 0x11, 0x22, 0x33}, 0x112233},
        ColorCase{"EightBitsUnsupported", 8, true, 0x112233, {0, 0, 0, 0}, 0}),
    CaseName());

TEST_F(MemoryBlockTest, PointersRoundTripAsForeignBlocks) {
  ObjectRef target = Block({42, 43});
  ObjectRef holder(newMemoryBlock(8));
  // What is stored is the address of the target's data, not of the target object. A pointer takes
  // 4 bytes here, so offset 4 is the last that fits in 8.
  memorySetPtr(holder.get(), 4, target.get());
  EXPECT_EQ(memoryGetUInt32(holder.get(), 4),
            reinterpret_cast<uint32_t>(MemoryBlockFieldsOf(target.get())->data));
  ObjectRef view(memoryGetPtr(holder.get(), 4));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(memoryBlockGetSize(view.get()), -1);
  EXPECT_EQ(memoryGetUInt8(view.get(), 1), 43);
  // Four zero bytes read as a null pointer, which gives Nil and not a block over address 0.
  EXPECT_EQ(memoryGetPtr(holder.get(), 0), nullptr);
  memorySetPtr(holder.get(), 4, nullptr);
  EXPECT_EQ(memoryGetUInt32(holder.get(), 4), 0u);
}

}  // namespace

namespace {

// Nearly 2 GiB cannot be had in a 32-bit process beside the test itself.
constexpr int32_t kUnobtainable = 0x7FFFFFF0;

// Each way of asking for storage reports failure differently: newMemoryBlock only returns Nil, a
// resize raises and keeps the old bytes, and the constructor raises and leaves an empty block.
TEST_F(MemoryBlockTest, StorageThatCannotBeHad) {
  EXPECT_EQ(newMemoryBlock(kUnobtainable), nullptr);
  EXPECT_EQ(Raised(), "") << "newMemoryBlock answers Nil without raising";
  ObjectRef block = Block({1, 2});
  memoryBlockSetSize(block.get(), 0, kUnobtainable);
  EXPECT_EQ(Raised(), "OutOfMemoryException");
  EXPECT_EQ(Contents(block.get()), (std::vector<uint8_t>{1, 2})) << "the block is unchanged";
  ClearLastRaisedException();
  ObjectRef constructed(RuntimeNewObject(cls_));
  memoryBlockNewConstructor(constructed.get(), kUnobtainable);
  EXPECT_EQ(Raised(), "OutOfMemoryException");
  EXPECT_EQ(memoryBlockGetSize(constructed.get()), 0);
}

}  // namespace

#include <windows.h>

namespace {

// Heaps map blocks this large on their own and unmap them when freed.
bool IsCommitted(const void* address) {
  MEMORY_BASIC_INFORMATION info = {};
  // VirtualQuery returns 0 when it fails, which counts as not committed. The address is only
  // looked up and never read, so it may already be unmapped.
  return VirtualQuery(address, &info, sizeof info) && info.State == MEM_COMMIT;
}

TEST_F(MemoryBlockTest, ConvertingToForeignMemoryFreesOwnedStorage) {
  ObjectRef block(newMemoryBlock(64 * 1024 * 1024));
  // The address is saved first, because after the conversion the block points at the foreign
  // buffer.
  const uint8_t* owned = MemoryBlockFieldsOf(block.get())->data;
  ASSERT_TRUE(IsCommitted(owned));
  uint8_t foreign[4] = {};
  ConvertPtrToMemoryBlock(block.get(), foreign);
  EXPECT_FALSE(IsCommitted(owned));
}

TEST_F(MemoryBlockTest, TheLastReleaseFreesOwnedStorage) {
  // A raw pointer, because the test gives up the only reference itself; an ObjectRef would release
  // it a second time. After the unlock `block` must not be used.
  RuntimeObject* block = newMemoryBlock(64 * 1024 * 1024);
  const uint8_t* owned = MemoryBlockFieldsOf(block)->data;
  ASSERT_TRUE(IsCommitted(owned));
  RuntimeUnlockObject(block);
  EXPECT_FALSE(IsCommitted(owned));
}

}  // namespace
