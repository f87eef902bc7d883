#pragma once
// Where a list pane's presses, drags, moves and focus changes go: to the
// application's mouse events, the cell editor, the header, the scroll bars,
// folder boxes, check boxes, row drags or the selection. The list pane
// forwards its mouse and focus operations through this header.
#include <cstdint>
#include <memory>

enum class ListboxEvent : int32_t;
class ListBoxPane;
class SubPane;
class Tooltip;
struct ListCell;

class ListMouse {
 public:
  explicit ListMouse(ListBoxPane& list);
  ~ListMouse();
  ListMouse(const ListMouse&) = delete;
  ListMouse& operator=(const ListMouse&) = delete;

  // Window coordinates, as the pane base gives them.
  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers);
  void MouseDrag(int32_t x, int32_t y);
  void MouseUp(int32_t x, int32_t y);
  bool AdjustCursor(int32_t x, int32_t y);
  // Pane coordinates.
  void MouseMove(int32_t x, int32_t y);
  void MouseExit();

  // The selection layer's presses on a row (relative to the row) and off the rows.
  bool MouseDownOnRow(int32_t row, int32_t x, int32_t y, uint16_t modifiers);
  void MouseDownOutsideRows(int32_t x, int32_t y, uint16_t modifiers);

  // Redraws the rows whose look depends on the focus, the focus flag set
  // before a gain is drawn and cleared after a loss.
  void FocusChanged(bool gained);

  // Pane coordinates.
  void UpdateCellHelpTag(int32_t x, int32_t y);
  void HideHelpTag();

  bool MouseIsDown() const { return mouseIsDown_; }
  bool ResizeTracking() const { return resizeTracking_; }
  void SetResizeTracking(bool tracking) { resizeTracking_ = tracking; }
  Tooltip* HelpTagTooltip() const { return helpTagTooltip_.get(); }
  // Tests watch the help tags through a tooltip of their own.
  void ReplaceHelpTagTooltip(Tooltip* tooltip);

 private:
  // The event's handler with the list point; this may be gone afterwards.
  void CallUnderChainLock(ListboxEvent event, int32_t x, int32_t y);
  int32_t ListX(int32_t x) const;
  int32_t ListY(int32_t y) const;
  void RedrawFocusRows();
  bool CellClicked(int32_t row, int32_t column, int32_t x, int32_t y);
  bool CheckBoxClick(int32_t row, int32_t column, int32_t x, int32_t y);
  bool OnScrollBar(int32_t x, int32_t y, SubPane** bar);

  ListBoxPane& list_;
  bool mouseDownHandled_ = false;
  bool mouseIsDown_ = false;
  bool resizeTracking_ = false;
  const ListCell* helpTagCell_ = nullptr;  // compared, never read
  std::unique_ptr<Tooltip> helpTagTooltip_;
};
