#pragma once
// Where rows dragged inside a list would land: the drop row under the mouse,
// the depths allowed there and the one the mouse's x picks, the parent the
// drop gives them, whether the drop is allowed, and the move of a flat list.
// Plain arithmetic over the rows' depths, apart from any window.
#include <cstdint>
#include <vector>

#include "listbox/selection/SelectionRanges.h"

// The rows as a drop reads them.
class DropRows {
 public:
  virtual ~DropRows() = default;
  virtual int32_t Count() const = 0;
  virtual int32_t Depth(int32_t row) const = 0;
  virtual bool IsFolder(int32_t row) const = 0;
};

struct DepthRange {
  int32_t min;
  int32_t max;
};

// The row the dragged rows would go before: the next one from the lower half
// of a row; the row count when no row is under the mouse (hitRow -1).
int32_t DropRowAt(int32_t hitRow, int32_t yInRow, int32_t rowHeight, int32_t rowCount);
// From the depth of the drop row (0 at the end) to one below the row above
// when that is a folder, else its depth.
DepthRange DropDepthRange(const DropRows& rows, int32_t dropRow);
// Where the insertion line of a depth starts, in the coordinates of column0Left.
int32_t DepthLineX(int32_t column0Left, bool hierarchical, int32_t depth);
// The depth in the range nearest the mouse's x, one step per depth.
int32_t DropDepthAt(DepthRange range, int32_t column0Left, bool hierarchical, int32_t mouseX);
// The row that would become the dropped rows' parent; -1 for the top level.
int32_t DropParent(const DropRows& rows, int32_t dropRow, int32_t depth);
// False for a drop row outside the rows, or when a dragged row would become
// its own parent or go inside its own subtree.
bool DropAllowed(const DropRows& rows, int32_t dropRow, int32_t depth, const std::vector<int32_t>& dragged);

// The position and parent that DragReorderRows is told, both counted in the
// list as it stands once the dragged rows are taken out.
struct ReorderTarget {
  int32_t position;
  int32_t parent;
};
ReorderTarget ReorderTargetOf(const DropRows& rows, int32_t dropRow, int32_t depth,
                              const std::vector<int32_t>& dragged);

// The selected rows, ascending.
std::vector<int32_t> DraggedRowsOf(const SelectionRanges& selection);

// Moves the dragged rows (ascending) before dropRow, keeping their order:
// take(index) removes an element and returns it, put(index, element) inserts
// one. Answers the index of the first moved row.
template <class Take, class Put>
int32_t MoveDraggedRows(const std::vector<int32_t>& dragged, int32_t dropRow, Take take, Put put) {
  std::vector<decltype(take(0))> kept;
  kept.reserve(dragged.size());
  for (size_t i = 0; i < dragged.size(); ++i) {
    int32_t index = dragged[i] - static_cast<int32_t>(i);
    kept.push_back(take(index));
    if (index < dropRow) --dropRow;
  }
  for (size_t i = 0; i < kept.size(); ++i) put(dropRow + static_cast<int32_t>(i), kept[i]);
  return dropRow;
}
