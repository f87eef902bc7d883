/*
 * Exercises a map from blocks to owners, where owner 0 means free. The fixture loads a two-entry
 * record into map_, and the tests then search, change, reload or clear it, watching the free and
 * change counts along with the entries. Serialized turns the map back into bytes so that whole
 * records can be compared. The last test builds its maps with Append instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/containers/BlockMap.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The tag and a count of 2 take 8 bytes, then come 12 bytes per entry for block, owner and mark:
// (5, 0, 0) and (6, 7, 0), 32 bytes in all.
const Bytes kTwoEntries = {'B', 'M', 'a', 'p', 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 0,
                           0,   0,   0,   0,   0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0, 0};

// Serialize allocates the record and the caller owns it, so the bytes are copied out before the
// free.
Bytes Serialized(const BlockMap& map) {
  uint8_t* record = nullptr;
  uint32_t length = map.Serialize(&record);
  Bytes bytes(record, record + length);
  std::free(record);
  return bytes;
}

class BlockMapTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(map_.Deserialize(kTwoEntries.data(), kTwoEntries.size())); }
  BlockMap map_;
};

TEST_F(BlockMapTest, LoadsAndStoresTheBigEndianRecord) {
  EXPECT_EQ(map_.Count(), 2u);
  EXPECT_EQ(map_.FreeCount(), 1u);
  EXPECT_EQ(map_.ChangeCount(), 0u);
  EXPECT_EQ(Serialized(map_), kTwoEntries);
}

TEST_F(BlockMapTest, LoadingAppendsToTheEntriesPresent) {
  ASSERT_TRUE(map_.Deserialize(kTwoEntries.data(), kTwoEntries.size()));
  EXPECT_EQ(map_.Count(), 4u);
  EXPECT_EQ(map_.FreeCount(), 2u);
  EXPECT_EQ(map_.At(2).block, 5u);
}

TEST_F(BlockMapTest, FindsFreeEntriesFromTheStart) {
  uint32_t block = 0;
  EXPECT_EQ(map_.Find(0, &block, 0), 0);
  EXPECT_EQ(block, 5u);
  // The last argument is the index to start from: the free entry is at 0, so a search from 1 fails
  // and sets block to 0xFFFFFFFF.
  EXPECT_EQ(map_.Find(0, &block, 1), -1);
  EXPECT_EQ(block, 0xFFFFFFFFu);
  EXPECT_EQ(map_.Find(7, &block, 0), 1);
  map_.SetEntry(6, 7, 3);
  EXPECT_EQ(map_.Find(7, &block, 0), -1) << "marked entries are not found";
}

TEST_F(BlockMapTest, SetEntryCountsOnlyRealTransitions) {
  // The steps share one map, so each row's counts build on the rows before it and their order
  // matters.
  struct {
    uint32_t block, owner, mark;
    uint32_t freeCount, changeCount, markAfter;
  } steps[] = {
      {5, 0, 0xFFFFFFFFu, 1, 1, 0},  // free to free: counted once only
      {6, 0, 4, 2, 2, 4},            // used to free
      {6, 0, 0xFFFFFFFFu, 2, 3, 4},  // the mark stays
      {5, 9, 0, 1, 4, 0},            // free to used
      {8, 0, 0, 1, 4, 0},            // not in the map: no change
  };
  for (const auto& s : steps) {
    map_.SetEntry(s.block, s.owner, s.mark);
    EXPECT_EQ(map_.FreeCount(), s.freeCount) << s.block << "," << s.owner;
    EXPECT_EQ(map_.ChangeCount(), s.changeCount) << s.block << "," << s.owner;
  }
  // Entry 1 is block 6: the second step set its mark to 4, and 0xFFFFFFFF in the third left it as
  // it was.
  EXPECT_EQ(map_.At(1).mark, 4u);
}

TEST_F(BlockMapTest, RejectsBadRecordsAndLeavesTheMapAlone) {
  Bytes wrongTag = kTwoEntries;
  wrongTag[3] = 'q';
  Bytes tooMany = kTwoEntries;
  // Three entries would need 8 + 3 * 12 = 44 bytes, but the record has 32.
  tooMany[7] = 3;
  Bytes hugeCount = kTwoEntries;
  hugeCount[4] = 0xFF;
  // One change beforehand makes the change count 1, so a failed load that reset the count would
  // show.
  map_.SetEntry(6, 8, 0xFFFFFFFFu);
  const Bytes cases[] = {wrongTag, tooMany, hugeCount, Bytes(kTwoEntries.begin(), kTwoEntries.end() - 1),
                         Bytes(kTwoEntries.begin(), kTwoEntries.begin() + 7)};
  for (const Bytes& record : cases) EXPECT_FALSE(map_.Deserialize(record.data(), record.size()));
  EXPECT_FALSE(map_.Deserialize(nullptr, 100));
  EXPECT_EQ(map_.Count(), 2u);
  EXPECT_EQ(map_.FreeCount(), 1u);
  EXPECT_EQ(map_.ChangeCount(), 1u);
}

TEST_F(BlockMapTest, EmptyRecordAndLongerBufferAreAccepted) {
  BlockMap empty;
  const Bytes record = {'B', 'M', 'a', 'p', 0, 0, 0, 0, 0xEE};
  EXPECT_TRUE(empty.Deserialize(record.data(), record.size()));
  EXPECT_EQ(empty.Count(), 0u);
  EXPECT_EQ(Serialized(empty), Bytes(record.begin(), record.begin() + 8));
}

TEST_F(BlockMapTest, ClearEmptiesTheMap) {
  map_.Clear();
  EXPECT_EQ(map_.Count(), 0u);
  EXPECT_EQ(map_.FreeCount(), 0u);
  EXPECT_EQ(Serialized(map_).size(), 8u);
}

// Blocks are found by position whether or not they come in rising order.
TEST(BlockMapIndex, AppendedEntriesAreFoundByTheirBlock) {
  for (bool rising : {true, false}) {
    BlockMap map;
    for (uint32_t i = 0; i < 100; ++i) ASSERT_TRUE(map.Append(rising ? 8 + 1024 * i : 100000 - 1024 * i, i % 3, 0));
    // Owner i % 3 is 0 for i = 0, 3, ... 99, which gives 34 free entries. Entry 58 has owner 1, so
    // freeing it below makes 35.
    EXPECT_EQ(map.FreeCount(), 34u);
    uint32_t block = rising ? 8 + 1024 * 58 : 100000 - 1024 * 58;
    EXPECT_EQ(map.IndexOf(block), 58);
    EXPECT_EQ(map.IndexOf(block + 1), -1);
    map.SetEntry(block, 0, 0);
    EXPECT_EQ(map.At(58).owner, 0u);
    EXPECT_EQ(map.FreeCount(), 35u);
  }
}

}  // namespace
