#pragma once
// A list's row drags: dragging the selected rows out, and reordering them
// inside the list with an insertion line, a depth picked by the mouse's x in
// a hierarchical list, refused drops into a row's own subtree, scrolling at
// the edges and the move of a flat list. The list pane reaches it here.
#include <cstdint>
#include <vector>

#include "core/objects/RuntimeObject.h"

class GraphicsPort;
class ListBoxPane;

class RowReorder {
 public:
  explicit RowReorder(ListBoxPane& list) : list_(list) {}
  RowReorder(const RowReorder&) = delete;
  RowReorder& operator=(const RowReorder&) = delete;

  // A press on a row: a drag when the list drags rows and neither Shift nor
  // Control is held; true when the drag took the press.
  bool PressOnRow(int32_t row, uint16_t modifiers);
  // The row becomes the selection unless it is in it, then the drag runs;
  // false when the mouse did not move far enough to drag.
  bool BeginRowDrag(int32_t row);

  // The reorder state of a drag of that item (borrowed until Finish):
  // active when the list reorders, with the selected rows as dragged rows.
  void Start(RuntimeObject* item);
  void Finish();

  // x and y relative to the list pane.
  void DragOver(int32_t x, int32_t y);
  void DrawDropIndicator(GraphicsPort* port);
  bool IsDropAllowed() const;
  // False when the drop is refused: then nothing else may happen.
  bool DropObject(RuntimeObject* item);
  void DragExit();

  bool Active() const { return active_; }
  int32_t DropRow() const { return dropRow_; }
  int32_t DropDepth() const { return dropDepth_; }
  const std::vector<int32_t>& DraggedRows() const { return dragged_; }

 private:
  enum class DragOutcome { kNone, kDragged, kClosed };
  DragOutcome RunDrag(int32_t row);
  RuntimeObject* NewRowDragItem(int32_t row);
  bool AllowDrag(RuntimeObject* item, int32_t row);
  void AutoScroll(int32_t y);
  void DrawIndicatorNow();
  void MoveDraggedRows(int32_t count);

  ListBoxPane& list_;
  bool active_ = false;
  int32_t dropRow_ = -1;
  int32_t dropDepth_ = 0;
  std::vector<int32_t> dragged_;
  RuntimeObject* item_ = nullptr;
};
