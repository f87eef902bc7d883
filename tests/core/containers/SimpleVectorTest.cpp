/*
 * Tests a growable vector template with numbers and with strings. Two helpers record the
 * capacities passed through while appending and while removing from the front, which pins down the
 * growth and shrink rules. The other tests cover access by index, removal, resizing and copying,
 * with an AssertionWatcher counting the reports where an index is out of range or the vector is
 * empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/containers/SimpleVector.h"
#include "support/AssertionWatcher.h"

namespace {

std::vector<uint32_t> CapacitiesWhileAppending(uint32_t step, uint32_t count) {
  SimpleVector<uint32_t> vector(step);
  std::vector<uint32_t> capacities;
  for (uint32_t i = 0; i < count; ++i) {
    vector.Append(i);
    if (capacities.empty() || capacities.back() != vector.Capacity())
      capacities.push_back(vector.Capacity());
  }
  return capacities;
}

TEST(SimpleVector, GrowsByTheStepOrTheCapacityAndAtLeastSixteen) {
  // Growth adds the largest of the step, the current capacity and 16: step 10 goes 0 + 16, then 16
  // + 16, while step 40 goes 0 + 40, then 40 + 40.
  struct {
    uint32_t step, count;
    std::vector<uint32_t> capacities;
  } cases[] = {{0, 17, {16, 32}}, {10, 17, {16, 32}}, {0, 65, {16, 32, 64, 128}},
               {40, 60, {40, 80}}};
  for (const auto& c : cases)
    EXPECT_EQ(CapacitiesWhileAppending(c.step, c.count), c.capacities) << c.step;
}

// Pairs of (count, new capacity) while removing from the front.
std::vector<std::pair<uint32_t, uint32_t>> ShrinksWhileRemoving(uint32_t step, uint32_t count) {
  SimpleVector<uint32_t> vector(step);
  for (uint32_t i = 0; i < count; ++i) vector.Append(i);
  std::vector<std::pair<uint32_t, uint32_t>> changes;
  uint32_t capacity = vector.Capacity();
  while (vector.Count() > 0) {
    vector.RemoveAt(0);
    // Only removals that change the capacity are recorded, with the count left after the removal.
    if (vector.Capacity() != capacity)
      changes.emplace_back(vector.Count(), capacity = vector.Capacity());
  }
  return changes;
}

// With step 10, count 43 of 64 leaves 21 places empty, more than 2 * 10, and 43 rounds up to 50.
// The same happens at 50 - 29 and 30 - 9.
TEST(SimpleVector, ShrinksWhenMoreThanTwoStepsStandEmpty) {
  using Changes = std::vector<std::pair<uint32_t, uint32_t>>;
  // Step 0 from capacity 64: never below 16.
  EXPECT_EQ(ShrinksWhileRemoving(0, 64), (Changes{{21, 32}, {10, 16}}));
  // Step 10 from capacity 64 (16 + 16 + 16 + 16): to whole steps.
  EXPECT_EQ(ShrinksWhileRemoving(10, 50), (Changes{{43, 50}, {29, 30}, {9, 10}}));
}

TEST(SimpleVector, RemovingAtTheCountIsReported) {
  SimpleVector<uint32_t> vector(0);
  vector.Append(1);
  AssertionWatcher watcher;
  vector.RemoveAt(1);
  EXPECT_EQ(vector.Count(), 1u);
  EXPECT_EQ(watcher.Reports().size(), 1u);
}

TEST(SimpleVector, RemoveMovesLaterElementsDown) {
  SimpleVector<std::string> vector(0);
  for (const char* text : {"a", "b", "c"}) vector.Append(text);
  vector.RemoveAt(1);
  ASSERT_EQ(vector.Count(), 2u);
  EXPECT_EQ(vector[0], "a");
  EXPECT_EQ(vector[1], "c");
}

TEST(SimpleVector, WritingPastTheCountRaisesIt) {
  SimpleVector<uint32_t> vector(0);
  vector.Append(1);
  vector.Append(2);
  *vector.At(5) = 9;
  // At raised the count when it handed out the pointer, and the skipped elements 2 to 4 read as 0.
  EXPECT_EQ(vector.Count(), 6u);
  EXPECT_EQ(vector.Capacity(), 16u);
  EXPECT_EQ(*vector.Get(5), 9u);
  EXPECT_EQ(*vector.Get(3), 0u);
  // Get, unlike At, leaves the count alone.
  EXPECT_EQ(vector.Count(), 6u);
}

TEST(SimpleVector, AccessBeyondTheCapacityIsReportedAndStaysInBounds) {
  SimpleVector<uint32_t> vector(0);
  vector.Append(1);
  AssertionWatcher watcher;
  // One append gives capacity 16, so 16 is the first index outside it. Get then returns null,
  // while At(20) also reports but grows the vector, so its pointer can be written.
  EXPECT_EQ(vector.Get(16), nullptr);
  uint32_t* written = vector.At(20);
  ASSERT_NE(written, nullptr);
  *written = 4;
  EXPECT_EQ(vector.Count(), 21u);
  EXPECT_GE(vector.Capacity(), 21u);
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 2u);
  for (const std::string& report : reports)
    EXPECT_NE(report.find("Failure Condition: 0\n"), std::string::npos);
}

TEST(SimpleVector, PopBackGivesTheLastAndReportsAnEmptyVector) {
  SimpleVector<uint32_t> vector(0);
  vector.Append(3);
  vector.Append(4);
  EXPECT_EQ(vector.PopBack(), 4u);
  EXPECT_EQ(vector.PopBack(), 3u);
  AssertionWatcher watcher;
  // An empty vector gives a zero value along with the report.
  EXPECT_EQ(vector.PopBack(), 0u);
  EXPECT_EQ(watcher.Reports().size(), 1u);
}

TEST(SimpleVector, SetCapacityKeepsTheFirstElements) {
  SimpleVector<std::string> vector(0);
  for (const char* text : {"a", "b", "c"}) vector.Append(text);
  // A capacity below the count cuts the vector to its first elements; raising it afterwards does
  // not bring "c" back.
  vector.SetCapacity(2);
  EXPECT_EQ(vector.Count(), 2u);
  EXPECT_EQ(vector[1], "b");
  vector.SetCapacity(40);
  EXPECT_EQ(vector.Count(), 2u);
  EXPECT_EQ(vector.Capacity(), 40u);
}

TEST(SimpleVector, CopyTakesStepCapacityAndElements) {
  SimpleVector<std::string> source(7);
  for (const char* text : {"x", "y"}) source.Append(text);
  SimpleVector<std::string> copy(0);
  // The target starts with another step and an element of its own, so the assignment has to
  // replace both.
  copy.Append("old");
  copy = source;
  EXPECT_EQ(copy.GrowthStep(), 7u);
  EXPECT_EQ(copy.Capacity(), source.Capacity());
  ASSERT_EQ(copy.Count(), 2u);
  EXPECT_EQ(copy[0], "x");
  // Changing the source afterwards shows that the copy has its own elements.
  source[0] = "changed";
  EXPECT_EQ(copy[0], "x");
}

}  // namespace
