#pragma once
// The list pane paints its rows through this header: an off-screen image
// kept between paints, of which only the cells outside its valid block are
// drawn again, then copied to the window with the focus ring and frame.
#include <cstdint>

#include "graphics/port/Rect16.h"
#include "listbox/drawing/ValidBlock.h"

class Drawable;
class GraphicsPort;
class ListBoxPane;
class ListCell;
class ListRow;

// Cells drawn since the counts were last cleared, for tests of the block.
struct ListDrawCounts {
  int32_t rows = 0;   // rows of which at least one cell was drawn
  int32_t cells = 0;  // cells of real columns, empty ones included
};

class ListPainter {
 public:
  explicit ListPainter(ListBoxPane& list) : list_(list) {}
  ~ListPainter() { Discard(); }
  ListPainter(const ListPainter&) = delete;
  ListPainter& operator=(const ListPainter&) = delete;

  void Paint(GraphicsPort* port);
  // Drawn on the shown pane at once, not at the next paint: the focus ring
  // (drawn inverted, so a second drawing takes it away) and a cell's check
  // box.
  void DrawFocusRingNow();
  void DrawCheckBoxNow(int32_t row, int32_t column);
  // One row into the port, every cell of it.
  void DrawRow(GraphicsPort* port, int32_t row, const Rect16& band, bool selected);
  void EraseRect(GraphicsPort* port, const Rect16& rect);
  // The text rectangle of a cell that exists, laid out as drawing lays it
  // out (after the folder indent, check box and picture) and kept in the
  // cell; the cell editor lies over it.
  bool CellTextBounds(int32_t row, int32_t column, Rect16* bounds);

  // The block loses the cell; the next paint draws what lies outside it.
  void Shrink(int32_t row, int32_t column) {
    if (surface_) block_.Shrink(row, column);
  }
  void RowsChangedFrom(int32_t row) { block_.RowsChangedFrom(row); }
  void ColumnsChangedFrom(int32_t column) { block_.ColumnsChangedFrom(column); }
  void MarkStale() { stale_ = true; }
  // The window was asked to repaint the whole list rectangle, so changes
  // inside it need no invalidation of their own until the list paints.
  void ListInvalidated(const Rect16& list) {
    invalidList_ = list;
    listInvalid_ = true;
  }
  bool ListInvalidAt(const Rect16& list) const { return listInvalid_ && invalidList_ == list; }
  // The window painted, or may have lost what it was asked to repaint.
  void ForgetInvalidList() { listInvalid_ = false; }
  // Releases the image; the next paint draws everything.
  void Discard();
  bool UsesOffscreen() const { return useOffscreen_; }
  void SetUseOffscreen(bool use);

  const ValidBlock& Block() const { return block_; }
  ListDrawCounts& Counts() { return counts_; }
  // 0 without an image.
  int32_t ImageDepth() const;

 private:
  // What the image was drawn for besides rows and scrolling; a change
  // voids the block.
  struct Layout {
    Rect16 list;
    int32_t rowHeight;
    int32_t columnCount;
    int32_t widthsHash;
    bool enabled;
    bool operator==(const Layout&) const = default;
  };

  GraphicsPort* OffscreenPort(const Rect16& area);
  Layout CurrentLayout();
  void DrawRows(GraphicsPort* port);
  bool ReuseImage(GraphicsPort* port, const Rect16& list, int32_t rowHeight);
  void EraseOutsideBlock(GraphicsPort* port, const Rect16& list, int32_t rowHeight);
  void DrawBand(GraphicsPort* port, int32_t row, const Rect16& band);
  void DrawRowCells(GraphicsPort* port, int32_t row, const Rect16& band, bool selected, bool skipValid);
  void DrawCell(GraphicsPort* port, const Rect16& rect, ListRow* record, int32_t row, int32_t column,
                bool selected);
  bool PaintCellBackground(GraphicsPort* port, const Rect16& rect, int32_t row, int32_t column);
  void DrawEmptyCell(GraphicsPort* port, const Rect16& rect, int32_t row, int32_t column, bool selected);
  void DrawRowBackground(GraphicsPort* port, const Rect16& rect, bool selected);
  void DrawCheckBox(GraphicsPort* port, const Rect16& rect, ListRow* record, ListCell* cell, int32_t column);
  Rect16 LayOutContents(GraphicsPort* port, const Rect16& rect, ListRow* record, ListCell* cell, int32_t row,
                        int32_t column, bool selected, bool draw);
  void DrawText(GraphicsPort* port, const Rect16& rect, ListCell* cell, int32_t row, int32_t column,
                bool selected, bool handledBackground);
  void DrawSelectedText(GraphicsPort* port, const Rect16& rect, ListCell* cell, bool highlight, int32_t x);
  void DrawCellBorders(GraphicsPort* port, const Rect16& rect, int32_t row, int32_t column);
  void DrawEdgeLine(GraphicsPort* port, int32_t style, bool horizontal, int32_t x1, int32_t y1, int32_t x2,
                    int32_t y2);
  int32_t CellBorder(int32_t side, int32_t row, int32_t column);
  uint32_t TextColor(int32_t column, bool selected);
  void DrawFocusRing(GraphicsPort* port);
  void FillBarCorner(GraphicsPort* port);
  void DrawBorder(GraphicsPort* port);
  bool DrawThemedBorder(GraphicsPort* port);

  ListBoxPane& list_;
  ValidBlock block_;
  int32_t imageTopRow_ = 0;
  int32_t imageScrollX_ = 0;
  bool imageRowsShifted_ = false;
  bool imageColumnsShifted_ = false;
  bool stale_ = true;
  bool listInvalid_ = false;
  Rect16 invalidList_{};
  bool useOffscreen_ = true;
  Drawable* surface_ = nullptr;
  GraphicsPort* surfacePort_ = nullptr;
  Layout layout_{};
  bool backgroundHandled_ = false;
  ListDrawCounts counts_;
};
