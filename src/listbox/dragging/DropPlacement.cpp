/*
 * Works out where dragged rows land, from row depths alone. The mouse gives a drop row, the rows
 * around it a depth range, and the mouse's x a depth in that range; drop row and depth together
 * then decide the parent, whether the drop is allowed and the reorder target.
 */
#include "listbox/dragging/DropPlacement.h"

#include <algorithm>

namespace {

constexpr int32_t kDepthStep = 12;
constexpr int32_t kFlatLineInset = 4;
constexpr int32_t kTreeLineInset = 20;

// The rows after d that are deeper than d.
bool InSubtree(const DropRows& rows, int32_t d, int32_t p) {
  if (p <= d) return false;
  int32_t depth = rows.Depth(d);
  // A subtree is an unbroken run of deeper rows, so one row at d's depth or above it before p ends
  // the search.
  for (int32_t r = d + 1; r <= p; ++r)
    if (rows.Depth(r) <= depth) return false;
  return true;
}

}  // namespace

int32_t DropRowAt(int32_t hitRow, int32_t yInRow, int32_t rowHeight, int32_t rowCount) {
  if (hitRow < 0) return rowCount;
  return yInRow >= rowHeight / 2 ? hitRow + 1 : hitRow;
}

DepthRange DropDepthRange(const DropRows& rows, int32_t dropRow) {
  int32_t max = 0;
  if (dropRow > 0) {
    int32_t above = dropRow - 1;
    max = rows.Depth(above) + (rows.IsFolder(above) ? 1 : 0);
  }
  int32_t min = dropRow < rows.Count() ? rows.Depth(dropRow) : 0;
  return {min, max};
}

int32_t DepthLineX(int32_t column0Left, bool hierarchical, int32_t depth) {
  return hierarchical ? column0Left + kDepthStep * depth + kTreeLineInset : column0Left + kFlatLineInset;
}

int32_t DropDepthAt(DepthRange range, int32_t column0Left, bool hierarchical, int32_t mouseX) {
  // Also covers min above max, which std::clamp must not be given.
  if (range.min >= range.max) return range.min;
  int32_t xMin = DepthLineX(column0Left, hierarchical, range.min);
  int32_t xMax = DepthLineX(column0Left, hierarchical, range.max);
  int32_t step = (xMax - xMin) / (range.max - range.min);
  // Half a step is added to round to the nearest line: for depths 1 to 3 with the column at 0, the
  // lines are at 32, 44 and 56; x 49 gives 2 and x 50 gives 3. A flat list has step 0.
  int32_t depth = step != 0 ? (step / 2 - xMin + mouseX) / step + range.min : 0;
  return std::clamp(depth, range.min, range.max);
}

int32_t DropParent(const DropRows& rows, int32_t dropRow, int32_t depth) {
  int32_t p = dropRow - 1;
  while (p >= 0 && rows.Depth(p) >= depth) --p;
  return p;
}

bool DropAllowed(const DropRows& rows, int32_t dropRow, int32_t depth, const std::vector<int32_t>& dragged) {
  if (dropRow < 0 || dropRow > rows.Count()) return false;
  int32_t p = DropParent(rows, dropRow, depth);
  for (int32_t d : dragged) {
    if (d == p || d < 0 || d >= rows.Count()) return false;
    if (p >= 0 && InSubtree(rows, d, p)) return false;
  }
  return true;
}

ReorderTarget ReorderTargetOf(const DropRows& rows, int32_t dropRow, int32_t depth,
                              const std::vector<int32_t>& dragged) {
  int32_t parent = DropParent(rows, dropRow, depth);
  int32_t above = 0, aboveParent = 0;
  for (int32_t d : dragged) {
    if (d < dropRow) ++above;
    if (d < parent) ++aboveParent;
  }
  // Dragging rows 1 and 2 to drop row 5 under parent 3 gives position 3, parent 1. Parent -1 stays
  // -1.
  return {dropRow - above, parent - aboveParent};
}

std::vector<int32_t> DraggedRowsOf(const SelectionRanges& selection) {
  std::vector<int32_t> rows;
  for (const SelectionRange& range : selection.Ranges())
    for (int32_t r = 0; r < range.count; ++r) rows.push_back(range.first + r);
  // MoveDraggedRows depends on ascending order.
  std::sort(rows.begin(), rows.end());
  return rows;
}
