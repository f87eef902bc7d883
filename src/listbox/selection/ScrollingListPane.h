#pragma once
// The second list-pane class: the list's own scroll bars, the rectangle the
// rows show in, the row height and scrolling by rows.
#include <cstdint>

#include "controls/values/Scrollers.h"
#include "listbox/columns/ListColumnPane.h"

class ScrollingListPane : public ListColumnPane {
 public:
  ScrollingListPane(SubPane* parent, int32_t panelIndex, PackedPoint topLeft, PackedPoint bottomRight);

  void GetListRect(Rect16* rect) override;
  void GetHeaderRect(Rect16* rect) override;
  // The horizontal bar.
  void UpdateScrollBars() override;
  bool HasVerticalScrollBar() override;
  int32_t ScrollBarWidth() override { return scrollBarWidth_; }
  virtual int32_t TotalColumnsWidth();
  virtual int32_t RowHeight();
  // Insets on every side when applyInsets; the top below the header when belowHeader.
  virtual void InsetRect(Rect16* rect, bool applyInsets, bool belowHeader);
  virtual void InvalidateRowHeight() { rowHeightValid_ = false; }

  void SetTextSize(float size) override;
  void SetTextUnit(uint8_t unit) override;
  void SetBounds(const Rect16& rect, bool repaint) override;
  void SetVisible(bool visible) override;
  void HideUnneededBars();
  bool MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) override;
  // A drag held within a few pixels of the top or bottom scrolls by the
  // vertical bar's line step; the delegate then answers. y is the pane's own.
  bool DragOver(int32_t x, int32_t y, RuntimeObject* dragItem) override;
  // Every message of the list's window runs LoopTurned first; the list's
  // own reminder ends here.
  bool PreTranslateMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  // Rows whose whole height fits (a row height of 0 counts as 12).
  int32_t VisibleRowCount();
  int32_t LastVisibleRow();
  int32_t ScrollPosition() const { return scrollPosition_; }
  // Through the vertical bar when there is one.
  virtual void SetScrollPosition(int32_t row);
  void UpdateVerticalScrollBar();
  // After a row was added. A shown bar that stays shown only needs its range
  // set, which waits until the list paints, its message loop turns (before
  // any input reaches the bar) or the bar is asked; otherwise the bar is
  // updated now.
  void RowAddedToVerticalBar();
  void CatchUpVerticalBar();
  // LoopTurned runs at every message of the list's window; a reminder makes
  // sure one comes.
  void RemindLoop();
  virtual void LoopTurned();
  void ShowVerticalScrollBar();
  void ShowHorizontalScrollBar();
  // Clears the wish and releases the bar.
  void DropVerticalScrollBar();
  void DropHorizontalScrollBar();
  // Its range made current first.
  ScrollerPane* VerticalBar() {
    CatchUpVerticalBar();
    return verticalBar_;
  }
  ScrollerPane* HorizontalBar() const { return horizontalBar_; }
  bool AutoHide() const { return autoHide_; }
  void SetAutoHide(bool autoHide) { autoHide_ = autoHide; }
  void StoreScrollBarWidth(int32_t width) { scrollBarWidth_ = width; }
  void StoreScrollBarOffset(int32_t offset) { scrollBarOffset_ = offset; }
  void PlaceScrollBars(bool repaint);
  virtual int32_t RowCount() = 0;

 protected:
  // A scroll by rows: the listener's Scrolled with the pixels moved.
  virtual void Scrolled(int32_t pixels) {}
  virtual void SetHorizontalScroll(int32_t pixels) {}
  // Set to -1 while a scroll-bar value change is carried out.
  virtual void SetCursorRowDuringScroll(bool scrolling) {}
  // False while another scroll takes the drag's edges, so one DragOver scrolls once.
  virtual bool ScrollsAtDragEdges() { return true; }
  void StoreScrollPosition(int32_t row) { scrollPosition_ = row; }

 private:
  class BarListener : public ScrollerListener {
   public:
    explicit BarListener(ScrollingListPane* list) : ScrollerListener(nullptr), list_(list) {}
    void ValueChanged(SubPane* bar, int32_t previous, int32_t value) override;

   private:
    ScrollingListPane* list_;
  };

  bool HorizontalBarTakesRoom();
  Rect16 VerticalBarRect();
  Rect16 HorizontalBarRect();
  void BarValueChanged(SubPane* bar, int32_t previous, int32_t value);
  void ScrollAtDragEdge(int32_t y);

  BarListener listener_{this};
  bool rowHeightValid_ = false;
  int32_t textRowHeight_ = 0;
  int32_t scrollPosition_ = 0;
  bool wantsHorizontal_ = false;
  bool wantsVertical_ = false;
  bool autoHide_ = true;
  ScrollerPane* verticalBar_ = nullptr;
  bool barRangeDue_ = false;
  bool reminded_ = false;
  ScrollerPane* horizontalBar_ = nullptr;
  int32_t scrollBarWidth_;
  int32_t scrollBarOffset_ = 0;
};
