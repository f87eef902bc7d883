/*
 * Checks two parts of list selection without a window or a list object: the ranges that hold the
 * selected rows, and the plan made for a key press. The range tests change one SelectionRanges
 * step by step, so an expectation rests on the calls before it, and Rows reads the result back as
 * plain row numbers. The key tests come from a table: PlanListKey gets a key, its modifiers and
 * the list's state, and the returned plan is compared field by field.
 */
#include "listbox/selection/SelectionRanges.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/CaseName.h"

namespace {

// Asks Contains about rows 0 to upTo - 1, so a selected row at or past upTo goes unnoticed.
std::vector<int32_t> Rows(const SelectionRanges& ranges, int32_t upTo = 20) {
  std::vector<int32_t> rows;
  for (int32_t r = 0; r < upTo; ++r)
    if (ranges.Contains(r)) rows.push_back(r);
  return rows;
}

TEST(SelectionRanges, AddingNextToARangeExtendsItAndRemovingSplitsIt) {
  SelectionRanges ranges;
  // Row 5 extends 4 upwards and 3 extends 4-5 downwards, so four rows make two ranges, 3-5 and 8.
  for (int32_t row : {4, 5, 3, 8}) ranges.Add(row, true);
  EXPECT_EQ(ranges.Ranges().size(), 2u);
  EXPECT_EQ(Rows(ranges), (std::vector<int32_t>{3, 4, 5, 8}));
  ranges.Remove(4, true);
  EXPECT_EQ(Rows(ranges), (std::vector<int32_t>{3, 5, 8}));
  ranges.Remove(8, true);
  EXPECT_EQ(ranges.Ranges().size(), 2u);
  EXPECT_EQ(ranges.LowestBelow(20), 3);
  EXPECT_EQ(ranges.Highest(), 5);

  ranges.Add(9, false);  // single mode keeps the row alone
  EXPECT_EQ(Rows(ranges), (std::vector<int32_t>{9}));
  // Row 2 is not selected, yet with false the removal also clears row 9.
  ranges.Remove(2, false);
  EXPECT_TRUE(ranges.Empty());
}

TEST(SelectionRanges, InsertedAndRemovedRowsMoveAndCutRanges) {
  SelectionRanges ranges;
  ranges.SelectOnly(2, 4);  // 2-5
  ranges.Add(9, true);
  // The new row 4 lands inside 2-5 and is not selected itself: 2 and 3 stay, 4 and 5 become 5 and
  // 6, and 9 becomes 10.
  ranges.RowInserted(4);
  EXPECT_EQ(Rows(ranges), (std::vector<int32_t>{2, 3, 5, 6, 10}));

  EXPECT_FALSE(ranges.RowsRemoved(7, 2));  // rows 7 and 8 held nothing
  EXPECT_EQ(Rows(ranges), (std::vector<int32_t>{2, 3, 5, 6, 8}));
  // Rows 3 to 5 go, two of them selected: 2 stays, 6 becomes 3 and 8 becomes 5.
  EXPECT_TRUE(ranges.RowsRemoved(3, 3));  // cuts the ranges 2-3 and 5-6
  EXPECT_EQ(Rows(ranges), (std::vector<int32_t>{2, 3, 5}));
  EXPECT_EQ(ranges.SelectedCount(), 3);
}

// The fields after action are not compared when it is NotHandled, so such cases carry zeros there.
struct KeyCase {
  const char* name;
  uint32_t key, modifiers;
  KeyState state;
  KeyAction action;
  int32_t row;
  int32_t scrollTo;
  bool scrollIntoView;
  int32_t cursor;
};

class ListKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(ListKeys, PlanTheSelectionAndScroll) {
  const KeyCase& c = GetParam();
  KeyPlan plan = PlanListKey(c.key, c.modifiers, c.state);
  EXPECT_EQ(plan.action, c.action);
  if (c.action == KeyAction::NotHandled) return;
  EXPECT_EQ(plan.row, c.row);
  EXPECT_EQ(plan.scrollTo, c.scrollTo);
  EXPECT_EQ(plan.scrollIntoView, c.scrollIntoView);
  EXPECT_EQ(plan.cursorRow, c.cursor);
}

//                          rows vis top cursor multi count first last
constexpr KeyState kEmpty{0, 10, 0, 5, false, 0, -1, -1};
constexpr KeyState kThreeToFive{50, 10, 0, 5, true, 3, 3, 5};
constexpr KeyState kOnRow2{50, 10, 0, 2, false, 1, 2, 2};
constexpr KeyState kOnBottom{50, 10, 0, 9, false, 1, 9, 9};

// A page step is one row less than the list shows. With ten rows visible, page down from row 9
// selects 9 + 9 = 18 and scrolls to 9, so the old bottom row becomes the top one; page up from row
// 20 goes to 11.
INSTANTIATE_TEST_SUITE_P(
    Table, ListKeys,
    testing::Values(
        KeyCase{"home on an empty list", kKeyHome, 0, kEmpty, KeyAction::SelectOnly, -1, 0, false, 0},
        KeyCase{"end", kKeyEnd, 0, kOnRow2, KeyAction::SelectOnly, 49, -1, false, 49},
        KeyCase{"up from a block keeps its first row", kKeyUp, 0, kThreeToFive, KeyAction::SelectOnly, 3, -1, true, 3},
        KeyCase{"down from a block keeps its last row", kKeyDown, 0, kThreeToFive, KeyAction::SelectOnly, 5, -1, true,
                5},
        KeyCase{"shift up adds the row above", kKeyUp, kListModifierShift, kThreeToFive, KeyAction::AddRow, 2, -1, true, 2},
        KeyCase{"shift in single mode moves", kKeyDown, kListModifierShift, kOnRow2, KeyAction::SelectOnly, 3, -1, true, 3},
        KeyCase{"down with nothing selected", kKeyDown, 0, {5, 10, 0, 0, false, 0, -1, -1}, KeyAction::SelectOnly, 0,
                -1, true, 0},
        KeyCase{"page down above the bottom moves to it", kKeyPageDown, 0, kOnRow2, KeyAction::SelectOnly, 9, -1,
                false, 9},
        KeyCase{"page down at the bottom scrolls a page", kKeyPageDown, 0, kOnBottom, KeyAction::SelectOnly, 18, 9,
                true, 18},
        KeyCase{"page up below the top moves to it", kKeyPageUp, 0, {50, 10, 20, 25, false, 1, 25, 25},
                KeyAction::SelectOnly, 20, -1, false, 20},
        KeyCase{"page up at the top scrolls a page", kKeyPageUp, 0, {50, 10, 20, 20, false, 1, 20, 20},
                KeyAction::SelectOnly, 11, 11, true, 11},
        KeyCase{"left is taken and ignored", kKeyLeft, 0, kOnRow2, KeyAction::Nothing, -1, -1, false, 2},
        KeyCase{"command keys are not the list's", kKeyDown, kListModifierCommand, kOnRow2, KeyAction::NotHandled, 0, 0,
                false, 0},
        KeyCase{"letters are not the list's", 'a', 0, kOnRow2, KeyAction::NotHandled, 0, 0, false, 0}),
    CaseName());

}  // namespace
