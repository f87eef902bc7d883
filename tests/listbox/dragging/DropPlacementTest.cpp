/*
 * Checks the arithmetic of dropping dragged rows, without a window: which gap the mouse points at,
 * which depths that gap allows, which one the mouse's x picks, whether the drop is allowed, and
 * where the rows end up. A drop row is the index of the row below the gap, so it runs from 0 to
 * the row count. The results feed one another in that order, and the tree cases share one five-row
 * sample.
 */
#include "listbox/dragging/DropPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Depths and folders of a small tree:
//   0 A (folder)  1 a1  2 a2 (folder)  3 a2x  4 B
struct TreeRows : DropRows {
  // Both vectors are indexed by row and must have the same length. A folder's subtree is the run
  // of deeper rows that follows it.
  std::vector<int32_t> depths{0, 1, 1, 2, 0};
  std::vector<bool> folders{true, false, true, false, false};
  int32_t Count() const override { return static_cast<int32_t>(depths.size()); }
  int32_t Depth(int32_t row) const override { return depths[row]; }
  bool IsFolder(int32_t row) const override { return folders[row]; }
};

TEST(DropPlacementTest, TheLowerHalfOfARowDropsAfterItAndNoRowDropsAtTheEnd) {
  // Half of a 17 pixel row is 8 in whole numbers, so y = 7 still drops before row 3 and y = 8
  // drops after it.
  EXPECT_EQ(DropRowAt(3, 7, 17, 5), 3);
  EXPECT_EQ(DropRowAt(3, 8, 17, 5), 4);
  EXPECT_EQ(DropRowAt(4, 16, 17, 5), 5);
  EXPECT_EQ(DropRowAt(-1, 0, 17, 5), 5);
}

TEST(DropPlacementTest, TheDepthRunsFromTheDropRowsToOneBelowAFolderAbove) {
  TreeRows rows;
  // The minimum is the depth of the row below the gap, or 0 at the end. The maximum is the depth
  // of the row above, plus one if that is a folder. Gap 4 lies between a2x at depth 2 and B at
  // depth 0, hence 0 to 2.
  const struct {
    int32_t dropRow, min, max;
  } cases[] = {{0, 0, 0}, {1, 1, 1}, {3, 2, 2}, {4, 0, 2}, {5, 0, 0}};
  for (const auto& c : cases) {
    DepthRange range = DropDepthRange(rows, c.dropRow);
    EXPECT_EQ(range.min, c.min) << c.dropRow;
    EXPECT_EQ(range.max, c.max) << c.dropRow;
  }
}

// Depth k's line starts at L + 12 k + 20; the mouse picks the nearest one.
TEST(DropPlacementTest, TheMousesXPicksTheDepthInTwelvePixelStepsWithinTheRange) {
  const int32_t left = 7;
  // The lines start at 27, 39 and 51, so the choice changes halfway between them, at 33 and 45. An
  // x beyond either end is held within the range.
  const struct {
    int32_t x, depth;
  } cases[] = {{-100, 0}, {27, 0}, {32, 0}, {33, 1}, {44, 1}, {45, 2}, {300, 2}};
  for (const auto& c : cases) EXPECT_EQ(DropDepthAt({0, 2}, left, true, c.x), c.depth) << c.x;
  EXPECT_EQ(DropDepthAt({1, 3}, left, true, left + 20 + 24), 2) << "counted from the range's minimum";
  EXPECT_EQ(DropDepthAt({0, 2}, left, false, 300), 0) << "a flat list has one line position";
  EXPECT_EQ(DropDepthAt({2, 2}, left, true, -100), 2);
}

TEST(DropPlacementTest, ARowNeitherBecomesItsOwnParentNorGoesIntoItsSubtree) {
  TreeRows rows;
  const struct {
    std::vector<int32_t> dragged;
    int32_t dropRow, depth, parent;
    bool allowed;
  } cases[] = {
      {{0}, 4, 2, 2, false},  // A under its own a2
      {{0}, 4, 1, 0, false},  // A under itself
      {{0}, 4, 0, -1, true},  // A to the top level before B
      {{2}, 4, 2, 2, false},  // a2 under itself
      {{3}, 2, 1, 0, true},   // a2x up under A
      {{4}, 2, 1, 0, true},   // B into A
      {{1, 4}, 3, 2, 2, true},
      {{0}, 6, 0, 4, false},   // past the end
      {{0}, -1, 0, -2, false},  // before any DragOver
  };
  for (const auto& c : cases) {
    // The parent is the nearest row above the gap that is less deep than the drop. It is compared
    // only for gaps that exist, so the parents given in the last two cases are never checked.
    if (c.dropRow >= 0 && c.dropRow <= rows.Count()) EXPECT_EQ(DropParent(rows, c.dropRow, c.depth), c.parent) << c.dropRow << "/" << c.depth;
    EXPECT_EQ(DropAllowed(rows, c.dropRow, c.depth, c.dragged), c.allowed) << c.dropRow << "/" << c.depth;
  }
}

TEST(DropPlacementTest, TheReportedPositionAndParentLeaveTheDraggedRowsOut) {
  TreeRows rows;
  const struct {
    std::vector<int32_t> dragged;
    int32_t dropRow, depth, position, parent;
  } cases[] = {
      {{2}, 5, 0, 4, -1},
      {{1, 3}, 5, 0, 3, -1},
      {{4}, 3, 2, 3, 2},
      {{1}, 4, 2, 3, 1},  // a2 is row 1 once a1 is out
  };
  // Dragged rows above the gap are subtracted from it: with rows 1 and 3 dragged to gap 5, the
  // position is 5 - 2 = 3. A dragged row below the gap, such as row 4 at gap 3, changes nothing.
  for (const auto& c : cases) {
    ReorderTarget target = ReorderTargetOf(rows, c.dropRow, c.depth, c.dragged);
    EXPECT_EQ(target.position, c.position) << c.dropRow;
    EXPECT_EQ(target.parent, c.parent) << c.dropRow;
  }
}

TEST(DropPlacementTest, AFlatMoveKeepsTheDraggedRowsInOrderBeforeTheDropRow) {
  const struct {
    std::vector<int32_t> dragged;
    int32_t dropRow;
    const char* after;
    int32_t first;
  } cases[] = {{{2}, 5, "ABDEC", 4}, {{1, 3}, 5, "ACEBD", 3}, {{3}, 0, "DABCE", 0}, {{1, 3}, 2, "ABDCE", 1},
               {{0, 1}, 1, "ABCDE", 0}};
  for (const auto& c : cases) {
    std::string rows = "ABCDE";
    // The move works through two callbacks, one taking a row out and one putting it back. For rows
    // 1 and 3 at gap 2, B and D leave ACE, the gap becomes 2 - 1 = 1, and the result is ABDCE with
    // 1 returned as the first moved row.
    int32_t first = MoveDraggedRows(
        c.dragged, c.dropRow,
        [&](int32_t index) {
          char taken = rows[index];
          rows.erase(index, 1);
          return taken;
        },
        [&](int32_t index, char row) { rows.insert(rows.begin() + index, row); });
    EXPECT_EQ(rows, c.after) << c.dropRow;
    EXPECT_EQ(first, c.first) << c.dropRow;
  }
}

TEST(DropPlacementTest, DraggedRowsComeAscendingWhateverTheOrderOfTheRanges) {
  SelectionRanges selection;
  selection.Add(7, true);
  selection.Add(2, true);
  selection.Add(3, true);
  selection.Add(0, true);
  EXPECT_EQ(DraggedRowsOf(selection), (std::vector<int32_t>{0, 2, 3, 7}));
}

}  // namespace
