/*
 * Checks the arithmetic that decides which part of a painted list can be reused and where a cell's
 * text and edges go, with no window involved. A ValidBlock holds inclusive row and column bounds.
 * BlockAfterPaint sets them to what one paint drew whole, and Shrink, RowsChangedFrom and
 * ColumnsChangedFrom then cut them down as cells or the layout change. The block is one rectangle,
 * so a cut takes whole rows or whole columns, and once either direction runs out it is empty, with
 * -1 in its bounds.
 */
#include "listbox/drawing/ValidBlock.h"

#include <gtest/gtest.h>

#include "listbox/drawing/CellGeometry.h"

namespace {

// The bounds are inclusive: Block(0, 9, 0, 3) is ten rows of four columns.
ValidBlock Block(int32_t firstRow, int32_t lastRow, int32_t firstColumn, int32_t lastColumn) {
  ValidBlock block;
  block.firstRow = firstRow, block.lastRow = lastRow, block.firstColumn = firstColumn, block.lastColumn = lastColumn;
  return block;
}

// The name goes into each message, because many table cases fail at these same lines.
void ExpectBlock(const ValidBlock& b, int32_t firstRow, int32_t lastRow, int32_t firstColumn, int32_t lastColumn,
                 const char* name) {
  EXPECT_EQ(b.firstRow, firstRow) << name;
  EXPECT_EQ(b.lastRow, lastRow) << name;
  EXPECT_EQ(b.firstColumn, firstColumn) << name;
  EXPECT_EQ(b.lastColumn, lastColumn) << name;
}

// A row or column of -1 stands for all of them: row 7 with column -1 is the whole of row 7.
struct ShrinkCase {
  const char* name;
  int32_t row, column;
  ValidBlock after;
};

// Rows 0-9 and columns 0-3 valid: the middle row is 5, the middle column 2.
TEST(ValidBlock, ShrinkingKeepsTheLargerSideOfTheCell) {
  // With both a row and a column given, rows are cut when dr times the column count is less than
  // dc times the row count. For row 4, column 0, dc = |0 - 2 + 1| = 1 and 0 * 4 < 1 * 10 holds;
  // row 4 lies above the middle row 5, so rows 0 to 4 go and 5 to 9 stay.
  const ShrinkCase cases[] = {
      {"a row below the middle cuts the bottom", 7, -1, Block(0, 6, 0, 3)},
      {"a row above the middle cuts the top", 2, -1, Block(3, 9, 0, 3)},
      {"the middle row itself cuts below", 5, -1, Block(0, 4, 0, 3)},
      {"a column right of the middle", -1, 3, Block(0, 9, 0, 2)},
      {"a column left of the middle", -1, 0, Block(0, 9, 1, 3)},
      // dr = |8 - 5 + 1| = 4, dc = |1 - 2 + 1| = 0: 4 * 4 < 0 * 10 fails, columns are cut.
      {"a cell far down cuts columns when the column is central", 8, 1, Block(0, 9, 2, 3)},
      // dr = |4 - 5 + 1| = 0 < dc: rows are cut.
      {"a central row with an outer column cuts rows", 4, 0, Block(5, 9, 0, 3)},
      {"a row outside changes nothing", 12, -1, Block(0, 9, 0, 3)},
      {"a column outside changes nothing", 3, 6, Block(0, 9, 0, 3)},
      {"every cell empties the block", -1, -1, Block(-1, -1, -1, -1)},
  };
  for (const ShrinkCase& c : cases) {
    // Shrink changes the block in place, so each case starts from a new one.
    ValidBlock block = Block(0, 9, 0, 3);
    block.Shrink(c.row, c.column);
    ExpectBlock(block, c.after.firstRow, c.after.lastRow, c.after.firstColumn, c.after.lastColumn, c.name);
  }
}

TEST(ValidBlock, CuttingTheLastRowOrColumnLeavesNoBlock) {
  ValidBlock block = Block(4, 4, 0, 3);
  block.Shrink(4, -1);
  EXPECT_TRUE(block.Empty());
  EXPECT_EQ(block.firstRow, -1);
  EXPECT_EQ(block.firstColumn, -1);
  block.Shrink(4, 1);  // an empty block stays empty
  EXPECT_TRUE(block.Empty());
}

TEST(ValidBlock, LayoutChangesDropEverythingFromTheirRowOrColumnOn) {
  ValidBlock block = Block(3, 9, 0, 3);
  // Rows before the change keep their place, so 3 to 5 survive a change from row 6. A change from
  // row 3 leaves no row in front of it.
  block.RowsChangedFrom(6);
  ExpectBlock(block, 3, 5, 0, 3, "rows from 6");
  block.RowsChangedFrom(3);
  EXPECT_TRUE(block.Empty()) << "from the first valid row";
  block = Block(0, 9, 1, 3);
  block.ColumnsChangedFrom(2);
  ExpectBlock(block, 0, 9, 1, 1, "columns from 2");
  block.ColumnsChangedFrom(0);
  EXPECT_TRUE(block.Empty());
}

TEST(ValidBlock, APaintLeavesTheWholeRowsAndColumnsInsideTheList) {
  const int32_t lefts[] = {0, 50, 120}, rights[] = {50, 120, 230};
  // 100 pixels of 16-pixel rows: rows 3 to 8 fit whole; the third column passes the right edge.
  ValidBlock block = BlockAfterPaint({3, 16, 100, 40, 0, 200, 3, lefts, rights});
  ExpectBlock(block, 3, 8, 0, 1, "rows fit, columns inside");
  block = BlockAfterPaint({3, 16, 100, 5, 0, 200, 3, lefts, rights});
  EXPECT_EQ(block.lastRow, 4) << "limited to the last row";
  const int32_t scrolledLefts[] = {-20, 30, 100}, scrolledRights[] = {30, 100, 210};
  // Column 0 starts at -20 and column 2 ends at 210, so column 1 is the only whole one.
  block = BlockAfterPaint({0, 0, 100, 40, 0, 200, 3, scrolledLefts, scrolledRights});
  ExpectBlock(block, 0, 0, 1, 1, "a row height of 0 keeps the top row; a column scrolled off is out");
}

struct PlaceCase {
  const char* name;
  TextPlacement placement;
  PlacedText placed;
};

// Centre gives (100 - 40) / 2 = 30 and right 100 - 40 = 60. A text 200 wide would start at -100
// and is held at -4. Decimal puts the end of the 14 pixels before the separator at the edge plus
// the offset: 100 - 30 - 14 = 56, and without the offset 86.
TEST(CellGeometry, TextIsPlacedByItsAlignment) {
  // A 105-pixel rectangle leaves 100 for the text.
  const PlaceCase cases[] = {
      {"default at the offset", {105, 0, 3, 40, -1, 0, 0}, {3, true}},
      {"left", {105, 1, 0, 40, -1, 0, 0}, {0, true}},
      {"centre", {105, 2, 0, 40, -1, 0, 0}, {30, true}},
      {"right", {105, 3, 0, 40, -1, 0, 0}, {60, true}},
      {"right never left of -4", {105, 3, 0, 200, -1, 0, 0}, {-4, true}},
      {"decimal puts the separator at the end", {105, 4, -30, 40, 2, 14, 7}, {56, false}},
      {"decimal past the edge keeps the ellipsis", {105, 4, 0, 40, 2, 14, 120}, {86, true}},
      {"decimal without a separator aligns right", {105, 4, 0, 40, -1, 0, 0}, {60, true}},
  };
  for (const PlaceCase& c : cases) {
    PlacedText placed = PlaceText(c.placement);
    EXPECT_EQ(placed.x, c.placed.x) << c.name;
    EXPECT_EQ(placed.ellipsis, c.placed.ellipsis) << c.name;
  }
}

TEST(CellGeometry, EdgesTakeTheLargerStyleThenTheNeighbourThenTheList) {
  // The first two calls swap the sides, since the result must not depend on which cell of the pair
  // is asked.
  EXPECT_EQ(ResolveEdge(true, 4, 3, 2), 4);
  EXPECT_EQ(ResolveEdge(true, 3, 4, 2), 4);
  EXPECT_EQ(ResolveEdge(true, 0, 0, 2), 2) << "neither set: the grid-line style";
  EXPECT_EQ(ResolveEdge(false, 5, 5, 3), 3) << "a missing cell uses the list's";
  // Half thicknesses 1 (thin, thick) and 2 (double); none still moves by 1.
  EdgeLines at = LinesOfEdges(10, 20, 30, 40, CellEdges{kBorderThin, kBorderThick, kBorderDouble, kBorderNone});
  EXPECT_EQ(at.top, 9);
  EXPECT_EQ(at.left, 19);
  EXPECT_EQ(at.bottom, 28);
  EXPECT_EQ(at.right, 39);
}

}  // namespace
