#pragma once
// A list's rows sorted as groups: each group is a row with the rows below it
// that are deeper (its subtree), so children move with their folder and are
// sorted among themselves. Plain C++: the list pane supplies the rows.
#include <cstdint>

struct SortGroup {
  int32_t first;
  int32_t count;
};

// The rows a sort works on.
class SortedRows {
 public:
  virtual ~SortedRows() = default;
  virtual int32_t RowDepth(int32_t row) = 0;
  // -1, 0 or 1 for the head rows of two groups, already in the sort's direction.
  virtual int32_t CompareRows(int32_t row1, int32_t row2, int32_t direction) = 0;
  // Exchanges two blocks of rows, the first before the second; the rows between them shift.
  virtual void ExchangeRowBlocks(int32_t start1, int32_t count1, int32_t start2, int32_t count2) = 0;
  // Puts n groups that lie one after another (groups, in row order) into a
  // new order: order[k] is the index of the group that goes k-th. False when
  // memory ran out, the rows unchanged. This one moves group by group through
  // ExchangeRowBlocks; a store that can move rows in one pass does so.
  virtual bool ArrangeGroups(const SortGroup* groups, const int32_t* order, int32_t n);
};

// Sorts rows start..start+count-1 depth first: every folder's children before
// the level holding the folder. Direction 0 leaves the order alone. False
// when memory ran out; the rows are then in some order of their own groups.
bool SortGroups(SortedRows& rows, int32_t start, int32_t count, int32_t direction);

// Exchanges groups i and j in place; the groups between them get new first
// rows when the two lengths differ.
void SwapSortGroups(SortedRows& rows, SortGroup* groups, int32_t i, int32_t j);
