#pragma once
// The strip of column headings above a list's rows: it draws the headings
// with the sorted column's triangle, sorts on a press and resizes a column
// by its right divider. The list pane makes it and routes its mouse to it.
#include <windows.h>

#include <cstdint>

#include "app/panes/SubPane.h"

class ListColumnPane;

class ListBoxHeaderPane : public SubPane {
 public:
  ListBoxHeaderPane(ListColumnPane* list, int32_t panelIndex, const Rect16& bounds);

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void MouseMove(int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  void MouseExit() override;
  bool AdjustCursor(int32_t x, int32_t y) override;
  void InvalidateRect(const Rect16* rect, bool erase) override;
  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;
  virtual void SetSortedColumn(int32_t column);

  // Window coordinates. The filler right of the last column has the column count as its index.
  Rect16 ColumnHeaderRect(int32_t column);
  // A divider is 3 pixels either side of a resizable column's right edge and
  // wins over the heading; the divider may be set when no column is hit.
  bool HeaderHitTest(int32_t x, int32_t y, int32_t* column, int32_t* divider);
  // The resize cursor over a divider (by whether the width is at a limit),
  // else the list's own cursor; nil for none.
  HCURSOR HeaderCursorAt(int32_t x, int32_t y);
  void UpdateHeaderCursor(int32_t x, int32_t y);

  int32_t SortedColumn() const { return sortedColumn_; }
  int32_t HotColumn() const { return hotColumn_; }
  int32_t ActiveColumn() const { return activeColumn_; }
  bool Resizing() const { return resizing_; }
  bool Pressed() const { return pressed_; }

 private:
  // The active column's width follows a divider dragged to x.
  void ResizeTo(int32_t x, int32_t y);
  bool ThemesActive();
  bool DrawThemedHeaderItem(GraphicsPort* port, const Rect16& rect, int32_t column);
  void DrawClassicHeaderItem(GraphicsPort* port, const Rect16& rect, int32_t column);
  void DrawSortIndicator(GraphicsPort* port, const Rect16& rect, int32_t column);
  void DrawHeaderText(GraphicsPort* port, const Rect16& rect, int32_t column);
  int32_t HeadingWidth(GraphicsPort* port, int32_t column);

  int32_t sortedColumn_ = -1;
  int32_t hotColumn_ = -1;
  int32_t activeColumn_ = -1;
  bool resizing_ = false;
  bool pressed_ = false;
  ListColumnPane* list_;
};

// The three resize cursors of the library's resources (free, at the maximum,
// at the minimum), loaded once and kept; nil when one cannot be loaded.
enum HeaderCursorId : int32_t { kResizeCursor = 6601, kResizeAtMaximumCursor = 6602, kResizeAtMinimumCursor = 6603 };
HCURSOR HeaderResizeCursor(int32_t id);
