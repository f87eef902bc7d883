/*
 * Tests an array of 32-bit integers handled through free functions on a plain struct. The fixture
 * initialises array_ before a test and frees it afterwards, Fill appends 0, 1, 2 and so on, and
 * Elements copies the contents out for comparison. The tests cover how the capacity grows, element
 * order, reported index errors and the exchange of two blocks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/containers/IntArray.h"
#include "support/AssertionWatcher.h"

namespace {

class IntArrayTest : public testing::Test {
 protected:
  void SetUp() override { IntArrayInit(&array_); }
  void TearDown() override { IntArrayFree(&array_); }

  void Fill(int32_t count) {
    // Inserting at the count is valid and appends.
    for (int32_t i = 0; i < count; ++i) IntArrayInsert(&array_, array_.count, i);
  }
  std::vector<int32_t> Elements() const {
    return std::vector<int32_t>(array_.data, array_.data + array_.count);
  }

  IntArray array_;
};

TEST_F(IntArrayTest, StartsEmptyWithStepSixteen) {
  EXPECT_EQ(array_.data, nullptr);
  EXPECT_EQ(array_.count, 0);
  EXPECT_EQ(array_.capacity, 0);
  EXPECT_EQ(array_.elementSize, 4);
  EXPECT_EQ(array_.growthStep, 16);
}

TEST_F(IntArrayTest, GrowthStepDoublesAndFallsBackAfterARemoval) {
  std::vector<int32_t> capacities;
  // The steps 16, 32 and 64 fill 112 places, and insertion 113 grows by 128 to 240.
  for (int32_t i = 0; i < 16 + 32 + 64 + 1; ++i) {
    IntArrayInsert(&array_, 0, i);
    if (capacities.empty() || capacities.back() != array_.capacity)
      capacities.push_back(array_.capacity);
  }
  EXPECT_EQ(capacities, (std::vector<int32_t>{16, 48, 112, 240}));
  // A removal keeps the capacity but sets the step back to 16, so the next growth gives 240 + 16 =
  // 256 rather than 496.
  IntArrayRemove(&array_, 0);
  EXPECT_EQ(array_.capacity, 240);
  while (array_.count < array_.capacity) IntArrayInsert(&array_, 0, 0);
  IntArrayInsert(&array_, 0, 0);
  EXPECT_EQ(array_.capacity, 256);
}

TEST_F(IntArrayTest, GrowthStepStopsAt4096) {
  // The steps from 16 to 4096 add up to 8176 places. The one extra element forces another growth,
  // after which the step is still 4096.
  Fill(16 + 32 + 64 + 128 + 256 + 512 + 1024 + 2048 + 4096 + 1);
  EXPECT_EQ(array_.growthStep, 4096);
}

TEST_F(IntArrayTest, InsertRemoveGetSetKeepOrder) {
  Fill(4);
  IntArrayInsert(&array_, 2, 9);
  EXPECT_EQ(Elements(), (std::vector<int32_t>{0, 1, 9, 2, 3}));
  IntArrayRemove(&array_, 0);
  IntArraySet(&array_, 3, 7);
  EXPECT_EQ(Elements(), (std::vector<int32_t>{1, 9, 2, 7}));
  EXPECT_EQ(IntArrayGet(&array_, 1), 9);
}

TEST_F(IntArrayTest, OutOfRangeIndicesAreReportedAndChangeNothing) {
  Fill(2);
  AssertionWatcher watcher;
  EXPECT_EQ(IntArrayGet(&array_, 2), 0);
  EXPECT_EQ(IntArrayGet(&array_, -1), 0);
  IntArraySet(&array_, 2, 5);
  // Index 2 would be a valid insertion with two elements, so 3 is the first one refused.
  IntArrayInsert(&array_, 3, 5);
  IntArrayRemove(&array_, 2);
  EXPECT_EQ(Elements(), (std::vector<int32_t>{0, 1}));
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 5u);
  EXPECT_NE(reports[4].find("Failure Condition: not (idx < 0 || idx >= lCount)"),
            std::string::npos);
  EXPECT_NE(reports[0].find("Failure Condition: 0\n"), std::string::npos);
}

TEST_F(IntArrayTest, ExchangeRangesSwapsBlocksAroundTheMiddle) {
  // In the first row the blocks 0-1 and 5-7 differ in length, so the middle 2, 3, 4 moves up by
  // one. The second row names the same blocks in reverse order, and the fourth has an empty block
  // and changes nothing.
  struct {
    int32_t start1, count1, start2, count2;
    std::vector<int32_t> expected;
  } cases[] = {{0, 2, 5, 3, {5, 6, 7, 2, 3, 4, 0, 1}},
               {5, 3, 0, 2, {5, 6, 7, 2, 3, 4, 0, 1}},
               {1, 2, 5, 2, {0, 5, 6, 3, 4, 1, 2, 7}},
               {2, 1, 3, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
               {0, 1, 1, 3, {1, 2, 3, 0, 4, 5, 6, 7}}};
  for (const auto& c : cases) {
    // An exchange leaves the elements reordered, so the array is rebuilt for the next row.
    IntArrayFree(&array_);
    IntArrayInit(&array_);
    Fill(8);
    IntArrayExchangeRanges(&array_, c.start1, c.count1, c.start2, c.count2);
    EXPECT_EQ(Elements(), c.expected) << c.start1 << "," << c.count1 << "," << c.start2;
  }
}

TEST_F(IntArrayTest, OverlappingOrOutOfRangeBlocksAreReported) {
  Fill(8);
  AssertionWatcher watcher;
  // Blocks 0-2 and 2-3 share index 2. In the next call, 6-8 runs past the last index, 7.
  IntArrayExchangeRanges(&array_, 0, 3, 2, 2);
  IntArrayExchangeRanges(&array_, 6, 3, 0, 1);
  EXPECT_EQ(Elements(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(watcher.Reports().size(), 2u);
}

}  // namespace
