#pragma once
// The first list-pane class: the column table on a pane, its border insets
// and the header's place. The scrolling list and the list box build on it.
#include <cstdint>

#include "app/panes/SubPane.h"
#include "listbox/columns/ColumnTable.h"

class ListBoxHeaderPane;

class ListColumnPane : public SubPane, public ColumnTable {
 public:
  ListColumnPane(SubPane* parent, int32_t panelIndex, PackedPoint topLeft, PackedPoint bottomRight);

  virtual void DiscardOffscreenBuffer() {}
  virtual void SetColumnCount(int32_t count) { StoreColumnCount(count); }
  virtual void GetListRect(Rect16* rect) = 0;
  virtual void GetHeaderRect(Rect16* rect) = 0;
  virtual void UpdateScrollBars() = 0;
  virtual void InvalidateCell(int32_t row, int32_t column) = 0;
  virtual void InvalidateRow(int32_t row) = 0;
  virtual void InvalidateColumn(int32_t column) = 0;
  virtual void RowLayoutChanged(int32_t row) = 0;
  virtual void SetAllColumnsUserResizable(bool resizable);
  virtual bool ColumnUserResizable(int32_t column) { return Record(column).userResizable != 0; }
  virtual void SetColumnUserResizable(int32_t column, bool resizable) { Record(column).userResizable = resizable; }
  virtual void SortByColumn(int32_t column) {}
  virtual void HeaderPressed(int32_t column) {}
  virtual void UpdateHeader();
  virtual bool HasVerticalScrollBar() = 0;
  virtual int32_t ScrollBarWidth() = 0;

  // Pressing a column that cannot sort is ignored unless it is already the sorted one.
  void SetSortColumn(int32_t column);
  void SetColumnAlignment(int32_t column, int32_t alignment);
  void SetColumnAlignmentOffset(int32_t column, int32_t offset);
  // Column -1 sets every shown column; others outside 0-63 are ignored.
  void SetHeaderType(int32_t column, int32_t type);
  // The text height + 5, at least 20, cached for the last text size.
  int32_t HeaderHeight();
  void SetBorder(bool border);
  bool HasBorder() const { return hasBorder_; }
  bool HeaderVisible() const { return headerVisible_; }
  // Made by the first UpdateHeader; nil before.
  ListBoxHeaderPane* HeaderPane() const { return header_; }
  void StoreHeaderVisible(bool visible) { headerVisible_ = visible; }
  int32_t InsetTop() const { return insetTop_; }
  int32_t InsetLeft() const { return insetLeft_; }
  int32_t InsetBottom() const { return insetBottom_; }
  int32_t InsetRight() const { return insetRight_; }

  void SetBounds(const Rect16& rect, bool repaint) override;
  void ThemeChanged() override;
  void Close() override;

 protected:
  // The header resizes columns and tells the list of it.
  friend class ListBoxHeaderPane;

  void ListSpan(int32_t& left, int32_t& right) override;
  void PositionsChanged() override;
  void HeadingsChanged() override;

 private:
  void ApplyInsets();

  bool hasBorder_ = false;
  bool headerVisible_ = false;
  ListBoxHeaderPane* header_ = nullptr;
  int32_t insetTop_ = 0, insetLeft_ = 0, insetBottom_ = 0, insetRight_ = 0;
};
