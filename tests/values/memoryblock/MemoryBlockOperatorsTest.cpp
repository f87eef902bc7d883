#include <string>

#include "values/NumbersTestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST_F(MemoryBlockTest, ByteRangesClipToTheBlock) {
  ObjectRef block = Block({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  MemoryBlockLittleEndianSetter(block.get(), 0, false);
  ObjectRef mid(MemoryBlockMidB3(block.get(), -2, 5));
  EXPECT_EQ(Contents(mid.get()), (Bytes{0, 1, 2}));
  EXPECT_FALSE(MemoryBlockLittleEndianGetter(mid.get())) << "keeps the source's byte order";
  ObjectRef left(MemoryBlockLeftB(block.get(), 20));
  EXPECT_EQ(Contents(left.get()).size(), 10u);
  ObjectRef right(MemoryBlockRightB(block.get(), 2));
  EXPECT_EQ(Contents(right.get()), (Bytes{8, 9}));
  ObjectRef tail(MemoryBlockMidB2(block.get(), 7));
  EXPECT_EQ(Contents(tail.get()), (Bytes{7, 8, 9}));
  EXPECT_EQ(MemoryBlockMidB3(block.get(), 10, 1), nullptr);
  EXPECT_EQ(MemoryBlockLeftB(block.get(), 0), nullptr);
  ObjectRef empty(newMemoryBlock(0));
  EXPECT_EQ(MemoryBlockLeftB(empty.get(), 1), nullptr);
  EXPECT_EQ(Raised(), "");
}

TEST_F(MemoryBlockTest, StringOperators) {
  ObjectRef block = Block({'o', 0, 'k'});
  MORVstring s = MORVstring::Adopt(MemoryBlockToStringOperator(block.get()));
  EXPECT_EQ(s.ByteLength(), 3u);
  EXPECT_EQ(s.Encoding(), kEncodingUndetermined);
  EXPECT_EQ(MemoryBlockToStringOperator(nullptr), nullptr);
  ObjectRef copy(RuntimeNewObject(cls_));
  MemoryBlockFromStringOperator(copy.get(), s.Record());
  EXPECT_EQ(Contents(copy.get()), (Bytes{'o', 0, 'k'}));
  ObjectRef none(RuntimeNewObject(cls_));
  MemoryBlockFromStringOperator(none.get(), nullptr);
  EXPECT_EQ(memoryBlockGetSize(none.get()), 0);
}

TEST_F(MemoryBlockTest, AddJoinsTheBytes) {
  ObjectRef a = Block({1, 2}), b = Block({3});
  MemoryBlockLittleEndianSetter(a.get(), 0, false);
  ObjectRef sum(MemoryBlockAddOperator(a.get(), b.get()));
  EXPECT_EQ(Contents(sum.get()), (Bytes{1, 2, 3}));
  EXPECT_TRUE(MemoryBlockLittleEndianGetter(sum.get()));
  ObjectRef one(MemoryBlockAddOperator(nullptr, b.get()));
  EXPECT_EQ(Contents(one.get()), (Bytes{3}));
  ObjectRef none(MemoryBlockAddOperator(nullptr, nullptr));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(MemoryBlockFieldsOf(none.get())->data, nullptr);
}

TEST_F(MemoryBlockTest, Comparison) {
  ObjectRef a = Block({5, 1}), b = Block({3, 9});
  ObjectRef shortBlock = Block({1, 2}), longBlock = Block({1, 2, 3});
  ObjectRef empty(newMemoryBlock(0));
  uint8_t foreignBytes[2] = {1, 2};
  ObjectRef foreign(PtrToMemoryBlock(foreignBytes));
  struct Case {
    RuntimeObject* a;
    RuntimeObject* b;
    int32_t expected;
  } cases[] = {
      {a.get(), b.get(), 2},
      {b.get(), a.get(), -2},
      {shortBlock.get(), longBlock.get(), -1},
      {longBlock.get(), shortBlock.get(), 1},
      {a.get(), a.get(), 0},
      {nullptr, nullptr, 0},
      {nullptr, empty.get(), 0},
      {empty.get(), nullptr, 0},
      {foreign.get(), nullptr, 1},
      {nullptr, foreign.get(), -1},
      {foreign.get(), empty.get(), 0},
      {nullptr, a.get(), -1},
      {a.get(), nullptr, 1},
      {foreign.get(), a.get(), -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MemoryBlockCompareOperator(c.a, c.b), c.expected) << "case " << (&c - cases);
}

}  // namespace
