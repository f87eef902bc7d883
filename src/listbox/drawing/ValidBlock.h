#pragma once
// The list's drawing keeps which cells of its off-screen image are still
// right through this header: plain arithmetic, tested on its own.
#include <cstdint>

// Rows and columns of the image drawn last that need no drawing; -1 for
// none. An empty block in either direction is stored as -1 in both firsts.
struct ValidBlock {
  int32_t firstRow = -1;
  int32_t lastRow = -1;
  int32_t firstColumn = -1;
  int32_t lastColumn = -1;

  bool HasRows() const { return firstRow >= 0 && lastRow >= firstRow; }
  bool HasColumns() const { return firstColumn >= 0 && lastColumn >= firstColumn; }
  bool Empty() const { return !HasRows() || !HasColumns(); }
  bool HoldsRow(int32_t row) const { return HasRows() && row >= firstRow && row <= lastRow; }
  bool HoldsColumn(int32_t column) const { return HasColumns() && column >= firstColumn && column <= lastColumn; }
  void Clear() { firstRow = lastRow = firstColumn = lastColumn = -1; }

  // Cuts the cell (-1 meaning every row or every column) out of the block,
  // keeping the larger side of it.
  void Shrink(int32_t row, int32_t column);
  // Rows from `row` on moved or changed height.
  void RowsChangedFrom(int32_t row);
  void ColumnsChangedFrom(int32_t column);

 private:
  void ClearIfEmpty();
};

// The block a paint leaves: the rows that fit whole from the top row, up to
// the last row, and the columns whose edges lie inside the list's span.
struct PaintedArea {
  int32_t topRow;
  int32_t rowHeight;
  int32_t listHeight;
  int32_t rowCount;
  int32_t listLeft;
  int32_t listRight;
  int32_t columnCount;
  const int32_t* columnLefts;  // columnCount of each
  const int32_t* columnRights;
};
ValidBlock BlockAfterPaint(const PaintedArea& area);
