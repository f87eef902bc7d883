/*
 * Sorts rows held in memory and checks the order they end in. SortGroups works on FakeRows through
 * its depth, comparison and block exchange, so the names left in rows_ show what the sort did. The
 * table runs whole sorts of flat lists and trees; the last test exchanges two groups by hand and
 * also checks the group list.
 */
#include "listbox/sorting/SortGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/CaseName.h"

namespace {

// Rows as "name:depth" words; compared by name.
class FakeRows : public SortedRows {
 public:
  explicit FakeRows(std::vector<std::pair<std::string, int32_t>> rows) : rows_(std::move(rows)) {}
  int32_t RowDepth(int32_t row) override { return rows_[row].second; }
  // Reduces the comparison to -1, 0 or 1. A direction of 0 is answered as descending, which would
  // put c first in kTree, so the unchanged order expected for direction 0 has to come from
  // SortGroups.
  int32_t CompareRows(int32_t row1, int32_t row2, int32_t direction) override {
    int32_t order = rows_[row1].first.compare(rows_[row2].first);
    order = order < 0 ? -1 : order > 0 ? 1 : 0;
    return direction > 0 ? order : -order;
  }
  // Rebuilds the rows as those before, block 2, those between, block 1, those after. Block 1 must
  // end at or before start2, or the ranges between them run backwards.
  void ExchangeRowBlocks(int32_t start1, int32_t count1, int32_t start2, int32_t count2) override {
    std::vector<std::pair<std::string, int32_t>> moved(rows_.begin(), rows_.begin() + start1);
    moved.insert(moved.end(), rows_.begin() + start2, rows_.begin() + start2 + count2);
    moved.insert(moved.end(), rows_.begin() + start1 + count1, rows_.begin() + start2);
    moved.insert(moved.end(), rows_.begin() + start1, rows_.begin() + start1 + count1);
    moved.insert(moved.end(), rows_.begin() + start2 + count2, rows_.end());
    rows_ = moved;
  }
  std::string Names() const {
    std::string names;
    for (const auto& row : rows_) names += (names.empty() ? "" : " ") + row.first;
    return names;
  }

 private:
  std::vector<std::pair<std::string, int32_t>> rows_;
};

struct GroupCase {
  const char* name;
  std::vector<std::pair<std::string, int32_t>> rows;
  int32_t direction;
  const char* sorted;
};

class SortGroupsTable : public testing::TestWithParam<GroupCase> {};

TEST_P(SortGroupsTable, SortsEveryLevelAndMovesSubtreesWithTheirHead) {
  FakeRows rows(GetParam().rows);
  EXPECT_TRUE(SortGroups(rows, 0, static_cast<int32_t>(GetParam().rows.size()), GetParam().direction));
  EXPECT_EQ(rows.Names(), GetParam().sorted);
}

// Folders b and a hold children; c is a lone row, so groups differ in length.
const std::vector<std::pair<std::string, int32_t>> kTree = {{"b", 0},  {"b2", 1}, {"b1", 1}, {"c", 0},
                                                            {"a", 0},  {"a3", 1}, {"a3y", 2}, {"a3x", 2},
                                                            {"a1", 1}};

// Descending turns each level round by itself: b still stands before b2 and b1, and a3 before a3y
// and a3x.
INSTANTIATE_TEST_SUITE_P(
    Table, SortGroupsTable,
    testing::Values(GroupCase{"flat ascending", {{"c", 0}, {"a", 0}, {"b", 0}}, 1, "a b c"},
                    GroupCase{"flat descending", {{"c", 0}, {"a", 0}, {"b", 0}}, -1, "c b a"},
                    GroupCase{"tree ascending", kTree, 1, "a a1 a3 a3x a3y b b1 b2 c"},
                    GroupCase{"tree descending", kTree, -1, "c b b2 b1 a a3 a3y a3x a1"},
                    GroupCase{"direction 0 keeps the order", kTree, 0, "b b2 b1 c a a3 a3y a3x a1"},
                    GroupCase{"one row", {{"a", 0}}, 1, "a"}),
    CaseName());

TEST(SwapSortGroups, UnequalGroupsShiftTheFirstRowsBetweenThem) {
  FakeRows rows({{"x", 0}, {"x1", 1}, {"x2", 1}, {"y", 0}, {"z", 0}, {"z1", 1}});
  SortGroup groups[] = {{0, 3}, {3, 1}, {4, 2}};
  // The blocks of x (3 rows) and z (2 rows) trade places and their counts with them. The front
  // block is now a row shorter, so y's group starts at row 2 instead of 3, and the last group at
  // 3.
  SwapSortGroups(rows, groups, 2, 0);
  EXPECT_EQ(rows.Names(), "z z1 y x x1 x2");
  EXPECT_EQ(groups[0].first, 0);
  EXPECT_EQ(groups[0].count, 2);
  EXPECT_EQ(groups[1].first, 2);
  EXPECT_EQ(groups[2].first, 3);
  EXPECT_EQ(groups[2].count, 3);
}

}  // namespace
