#pragma once
// The third list-pane class: the row count, the selection and the cursor row,
// turned by clicks, drags, keys and the wheel. It knows no cells; its owner
// draws and reacts through the two interfaces below.
#include <cstdint>

#include "app/standard/DoubleClickTracker.h"
#include "listbox/selection/ScrollingListPane.h"
#include "listbox/selection/SelectionRanges.h"

class GraphicsPort;
class NuListboxPane;

class NuListboxListener {
 public:
  virtual ~NuListboxListener() = default;
  virtual void DoubleClicked(NuListboxPane* sender) = 0;
  virtual void SelectionChanging(NuListboxPane* sender) = 0;
  virtual void SelectionChanged(NuListboxPane* sender) = 0;
  virtual void Scrolled(NuListboxPane* sender, int32_t pixels) = 0;
  virtual bool DragReorderRows(NuListboxPane* sender, int32_t newPosition, int32_t parentRow) = 0;
};

class NuListboxProvider {
 public:
  virtual ~NuListboxProvider() = default;
  virtual void EraseRect(GraphicsPort* port, const Rect16& rect) = 0;
  virtual void DrawRow(GraphicsPort* port, int32_t row, const Rect16& rect, bool selected) = 0;
  virtual void MouseDownOutsideRows(int32_t x, int32_t y, uint16_t modifiers) = 0;
  // True when the owner took the press (cell clicks, check boxes, drags).
  virtual bool MouseDownOnRow(int32_t row, int32_t xInRow, int32_t yInRow, uint16_t modifiers) = 0;
};

class NuListboxPane : public ScrollingListPane {
 public:
  NuListboxPane(NuListboxListener* listener, NuListboxProvider* provider, SubPane* parent, int32_t panelIndex,
                int32_t selectionType, PackedPoint topLeft, PackedPoint bottomRight);

  int32_t RowCount() override { return rowCount_; }
  virtual bool ClickTakesFocus() { return true; }
  virtual void ScrollHorizontallyTo(int32_t pixels) {}
  virtual void RowsRemoved(int32_t row, int32_t count);
  virtual void SetUseFocusRing(bool use) { useFocusRing_ = use; }
  bool UseFocusRing() const { return useFocusRing_; }

  bool HitTestRow(int32_t x, int32_t y, int32_t* row, int32_t* xInRow, int32_t* yInRow);
  // The lowest selected row; -1 for none.
  int32_t FirstSelectedRow() { return selection_.LowestBelow(rowCount_); }
  bool IsRowSelected(int32_t row) const { return selection_.Contains(row); }
  int32_t SelectedCount() const { return selection_.SelectedCount(); }
  const SelectionRanges& Selection() const { return selection_; }
  // A row outside the rows selects none.
  void NuListboxSelectRow(int32_t row, bool scrollIntoView);
  void SetRowSelected(int32_t row, bool selected);
  void SelectRange(int32_t row1, int32_t row2);
  void SelectAll();
  // Fires nothing itself.
  void NuListboxDeselectAll();
  void RowInserted(int32_t row);
  void ScrollRowIntoView(int32_t row);
  bool RowRect(int32_t row, Rect16* rect);
  // The selection without the events (RequiresSelection's first row).
  void SelectSilently(int32_t row);

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  bool KeyDown(uint32_t character, int32_t key, uint16_t modifiers) override;
  bool MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override;
  void GotFocus() override;
  void LostFocus() override;
  bool AcceptsFocus() override;
  // Enabling and disabling redraw the rows; a show passed on to the bars may
  // show one that auto-hide keeps hidden.
  bool Notify(int32_t code) override;
  bool ArrowKeysMoveFocus() override { return false; }

  int32_t SelectionType() const { return selectionType_; }
  void SetSelectionType(int32_t type) { selectionType_ = type != 0; }
  bool RequiresSelection() const { return requiresSelection_; }
  void SetRequiresSelection(bool required) { requiresSelection_ = required; }
  bool EnableDrag() const { return enableDrag_; }
  void SetEnableDrag(bool enable) { enableDrag_ = enable; }
  bool EnableDragReorder() const { return enableDragReorder_; }
  void SetEnableDragReorder(bool enable) { enableDragReorder_ = enable; }
  int32_t CursorRow() const { return cursorRow_; }
  void SetCursorRow(int32_t row) { cursorRow_ = row; }
  // After a row drag the next click on the row is no double click.
  void NoteRowDragged() { movedSinceMouseDown_ = true; }
  bool HasFocus() const { return hasFocus_; }
  void StoreHasFocus(bool focus) { hasFocus_ = focus; }
  uint16_t& SelectionChangeDepth() { return selectionChangeDepth_; }
  uint16_t& SuppressRedraw() { return suppressRedraw_; }
  NuListboxListener* Listener() const { return listener_; }

 protected:
  void Scrolled(int32_t pixels) override;
  void SetCursorRowDuringScroll(bool scrolling) override;
  void Changing();
  void Changed();

 private:
  bool Multiple() const { return selectionType_ != 0; }
  void SelectOnRow(int32_t row, uint16_t modifiers);
  void DragToRow(int32_t target);
  void DragOffRows();
  void DragAbove();
  void CarryOut(const KeyPlan& plan);
  void EndPress();

  SelectionRanges selection_;
  bool clickDeselected_ = false;
  DoubleClickTracker clickTracker_{};
  int32_t rowCount_ = 0;
  NuListboxProvider* provider_;
  int32_t cursorRow_ = 0;
  bool hasFocus_ = false;
  bool movedSinceMouseDown_ = false;
  int32_t selectionType_;
  int32_t lastClickRow_ = -1;
  int32_t anchorRow_ = -1;
  bool useFocusRing_ = true;
  bool enableDrag_ = false;
  bool enableDragReorder_ = false;
  bool requiresSelection_ = false;
  bool pressHeld_ = false;
  uint16_t selectionChangeDepth_ = 0;
  uint16_t suppressRedraw_ = 0;
  NuListboxListener* listener_;
};
