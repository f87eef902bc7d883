/*
 * Keeps the one rectangle of image cells that a paint can skip. BlockAfterPaint builds it from
 * whole rows and columns, and the other functions cut changed cells out of it. Since it stays a
 * rectangle, unchanged neighbours of a changed cell can be lost with it.
 */
#include "listbox/drawing/ValidBlock.h"

#include <algorithm>

namespace {

// |index - mid + 1|, the distance from the middle the cut is weighed by.
int32_t Distance(int32_t index, int32_t mid) {
  int32_t d = index - mid + 1;
  return d < 0 ? mid - index - 1 : d;
}

// The index itself goes too: in rows 0 to 9 with mid 5, cutting 5 leaves 0 to 4 and cutting 4
// leaves 5 to 9.
void Cut(int32_t index, int32_t mid, int32_t& first, int32_t& last) {
  if (index >= mid)
    last = index - 1;
  else
    first = index + 1;
}

}  // namespace

void ValidBlock::ClearIfEmpty() {
  // The lasts may keep old values, since a first of -1 is enough for Empty.
  if (lastRow < firstRow || lastColumn < firstColumn || firstRow < 0 || firstColumn < 0) firstRow = firstColumn = -1;
}

void ValidBlock::Shrink(int32_t row, int32_t column) {
  if (Empty()) return;
  if (row == -1 && column == -1) {
    Clear();
    return;
  }
  if ((row != -1 && !HoldsRow(row)) || (column != -1 && !HoldsColumn(column))) return;
  int32_t rows = lastRow - firstRow + 1, columns = lastColumn - firstColumn + 1;
  int32_t midRow = firstRow + rows / 2, midColumn = firstColumn + columns / 2;
  bool cutRows = column == -1;
  if (row != -1 && column != -1)
    cutRows = int64_t{Distance(row, midRow)} * columns < int64_t{Distance(column, midColumn)} * rows;
  if (cutRows)
    Cut(row, midRow, firstRow, lastRow);
  else
    Cut(column, midColumn, firstColumn, lastColumn);
  ClearIfEmpty();
}

// With rows 3 to 9 held, a change from 6 on leaves 3 to 5.
void ValidBlock::RowsChangedFrom(int32_t row) {
  if (row <= firstRow)
    firstRow = firstColumn = -1;
  else if (lastRow >= row)
    lastRow = row - 1;
}

void ValidBlock::ColumnsChangedFrom(int32_t column) {
  if (column <= firstColumn)
    firstRow = firstColumn = -1;
  else if (lastColumn >= column)
    lastColumn = column - 1;
}

ValidBlock BlockAfterPaint(const PaintedArea& area) {
  ValidBlock block;
  block.firstRow = area.topRow;
  // Top row 5, list height 100 and row height 18 give five whole rows, so the last is 9; a zero
  // row height must not reach the division.
  block.lastRow = area.rowHeight > 0 ? area.topRow + area.listHeight / area.rowHeight - 1 : area.topRow;
  block.lastRow = std::min(block.lastRow, area.rowCount - 1);
  for (int32_t c = 0; c < area.columnCount; ++c) {
    if (block.firstColumn < 0 && area.columnLefts[c] >= area.listLeft) block.firstColumn = c;
    if (area.columnRights[c] <= area.listRight) block.lastColumn = c;
  }
  if (block.firstColumn < 0) block.lastColumn = -1;
  return block;
}
